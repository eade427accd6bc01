#!/usr/bin/env python3
"""Fails when a window's or control's name is written as a string literal outside the one place
that declares it (core/include/vindeka/program/ScreenNames.h): the tables, the program's parts,
the painters and the tests use the constants, so that a misspelt name does not compile.
Reads the C++ and TypeScript of core/, ui/, app/ and web/src (comments left out); prints each
literal found with its file and line."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
declared = root / "core/include/vindeka/program/ScreenNames.h"
names = set(re.findall(r'std::string_view \w+ = "([^"]+)";', declared.read_text()))
literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
comment = re.compile(r"//.*$")
found = []
for folder in ("core", "ui", "app", "web/src"):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".cpp", ".h", ".ts") or path == declared or path.name == "core.d.ts":
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            code = comment.sub("", line) if not line.lstrip().startswith("#include") else ""
            for text in literal.findall(code):
                if text in names:
                    found.append(f"{path.relative_to(root)}:{number}: \"{text}\"")
if found:
    print("A window's or control's name written out; use its constant in ScreenNames.h:")
    print("\n".join(found))
    sys.exit(1)
