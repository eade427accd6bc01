#!/usr/bin/env python3
"""Turns a gettext PO file of the program's texts into rows of a C++ table.

Each message is named by its role in msgctxt, which is also its name in the code (Msg::Name).
The template (Swedish, the source language) gives rows {Msg::Name, "Name", "Swedish"}; a
translation gives rows {Msg::Name, "Swedish", "translation"} for every message it translates,
leaving out empty and fuzzy ones, as msgfmt does. The quoted texts are copied as they stand:
a PO file's escapes are C++'s.

Usage: po_table.py template|translation INPUT.po OUTPUT.inc
"""
import re
import sys

KEYWORD = re.compile(r'^(msgctxt|msgid|msgstr)\s+(".*")\s*$')
CONTINUATION = re.compile(r'^(".*")\s*$')


def entries(path):
    """The file's entries as dicts of keyword -> list of quoted pieces, with their flags."""
    entry, flags, last = {}, set(), None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip():
                if entry:
                    yield entry, flags
                entry, flags, last = {}, set(), None
                continue
            if line.startswith("#,"):
                flags.update(flag.strip() for flag in line[2:].split(","))
                continue
            if line.startswith("#"):
                continue
            keyword = KEYWORD.match(line)
            continuation = CONTINUATION.match(line)
            if keyword:
                last = keyword.group(1)
                entry[last] = [keyword.group(2)]
            elif continuation and last:
                entry[last].append(continuation.group(1))
            else:
                sys.exit(f"{path}:{number}: cannot read this line: {line}")
    if entry:
        yield entry, flags


def text(pieces):
    return " ".join(pieces)


def is_empty(pieces):
    return all(piece == '""' for piece in pieces)


def main():
    kind, source, target = sys.argv[1:4]
    rows, names = [], set()
    for entry, flags in entries(source):
        if is_empty(entry.get("msgid", ['""'])):
            continue  # the header
        if "msgctxt" not in entry:
            sys.exit(f"{source}: the message {text(entry['msgid'])} has no msgctxt (its name)")
        name = text(entry["msgctxt"]).strip('"')
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9]*", name) or name in names:
            sys.exit(f"{source}: the message name {name} is not a name, or comes twice")
        names.add(name)
        if kind == "template":
            rows.append(f'{{Msg::{name}, "{name}", {text(entry["msgid"])}}},')
        elif "fuzzy" not in flags and not is_empty(entry.get("msgstr", ['""'])):
            rows.append(f'{{Msg::{name}, {text(entry["msgid"])}, {text(entry["msgstr"])}}},')
    with open(target, "w", encoding="utf-8") as f:
        f.write(f"// Made by po_table.py from {source.split('/')[-1]}; edit that file instead.\n")
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
