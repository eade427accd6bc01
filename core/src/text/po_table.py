#!/usr/bin/env python3
"""Turns the program's gettext catalogues into the C++ tables of its texts and languages.

Each message is named by its role in msgctxt, which is also its name in the code (Msg::Name).
A message with a count has msgid_plural and one msgstr[i] per plural form of its language.

The template (Swedish, the program's own language) gives SourceTexts.inc, rows
{Msg::Name, "Name", "Swedish", "Swedish plural"}. Each translation gives rows of
TranslatedTexts.inc, {language, Msg::Name, "Swedish", "Swedish plural", {"form", ...}}, for
every message it translates, leaving out empty and fuzzy ones, as msgfmt does. Languages.inc
has one row per language, the template's first: its code, its own name, whether it runs
right to left, its decimal separator and its plural forms, all read from the file's header
("Language", "X-Language-Name", "X-Text-Direction", "X-Decimal-Separator", "Plural-Forms").
The quoted texts are copied as they stand (a PO file's escapes are C++'s), save that a space
within a left-to-right isolate (U+2066 ... U+2069) becomes a no-break space (U+00A0): a formula,
or a number with its unit, stays whole on one line, since a line broken inside an isolate
shows its pieces in the wrong order, on the desktop and in browsers alike.

Usage: po_table.py OUTPUT_DIR TEMPLATE.pot TRANSLATION.po ...
"""
import os
import re
import sys

KEYWORD = re.compile(r'^(msgctxt|msgid|msgid_plural|msgstr|msgstr\[\d\])\s+(".*")\s*$')
CONTINUATION = re.compile(r'^(".*")\s*$')
MOST_FORMS = 6  # TextCatalogue.h's kMostForms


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


ISOLATE_START, ISOLATE_END, NO_BREAK_SPACE = "\u2066", "\u2069", "\u00a0"


def kept_whole(pieces):
    """The quoted pieces with every space inside an isolate made a no-break space."""
    inside, kept = False, []
    for piece in pieces:
        chars = []
        for c in piece:
            if c == ISOLATE_START:
                inside = True
            elif c == ISOLATE_END:
                inside = False
            chars.append(NO_BREAK_SPACE if inside and c == " " else c)
        kept.append("".join(chars))
    return kept


def is_empty(pieces):
    return all(piece == '""' for piece in pieces)


def header(path):
    """The header's fields, name -> value."""
    for entry, _ in entries(path):
        if is_empty(entry.get("msgid", ['""'])) and "msgctxt" not in entry:
            raw = "".join(piece[1:-1] for piece in entry.get("msgstr", []))
            fields = {}
            for line in raw.split("\\n"):
                name, _, value = line.partition(":")
                if name.strip():
                    fields[name.strip()] = value.strip()
            return fields
    sys.exit(f"{path}: the file has no header")


def language_row(path, expected_code):
    fields = header(path)
    code = fields.get("Language", "")
    if expected_code is not None and code != expected_code:
        sys.exit(f"{path}: the header's Language is '{code}', the file's name says '{expected_code}'")
    name = fields.get("X-Language-Name", "")
    direction = fields.get("X-Text-Direction", "ltr")
    separator = fields.get("X-Decimal-Separator", "")
    plural = re.fullmatch(r"\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.*?)\s*;?\s*",
                          fields.get("Plural-Forms", ""))
    if not name or direction not in ("ltr", "rtl") or not separator or not plural:
        sys.exit(f"{path}: the header needs Language, X-Language-Name, X-Text-Direction (ltr or "
                 f"rtl), X-Decimal-Separator and Plural-Forms (nplurals=N; plural=EXPRESSION;)")
    forms = int(plural.group(1))
    if not 1 <= forms <= MOST_FORMS:
        sys.exit(f"{path}: nplurals must be 1 to {MOST_FORMS}")
    quoted = lambda s: '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'
    return (f'{{{quoted(code)}, {quoted(name)}, {"true" if direction == "rtl" else "false"}, '
            f'{quoted(separator)}, {forms}, {quoted(plural.group(2))}, "Sprak-{code}"}},'), forms


def messages(path):
    """The file's messages, each with its name, checked to be a name and to come once."""
    names = set()
    for entry, flags in entries(path):
        if is_empty(entry.get("msgid", ['""'])):
            continue  # the header
        if "msgctxt" not in entry:
            sys.exit(f"{path}: the message {text(entry['msgid'])} has no msgctxt (its name)")
        name = text(entry["msgctxt"]).strip('"')
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9]*", name) or name in names:
            sys.exit(f"{path}: the message name {name} is not a name, or comes twice")
        names.add(name)
        yield name, entry, flags


def main():
    target, template, translations = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(target, exist_ok=True)
    made = "// Made by po_table.py from po/; edit those files instead.\n"

    languages = [language_row(template, None)[0]]
    source = []
    for name, entry, _ in messages(template):
        plural = text(entry["msgid_plural"]) if "msgid_plural" in entry else '""'
        source.append(f'{{Msg::{name}, "{name}", {text(entry["msgid"])}, {plural}}},')

    rows = []
    for number, path in enumerate(translations, 1):
        code = os.path.basename(path)[: -len(".po")]
        row, forms = language_row(path, code)
        languages.append(row)
        for name, entry, flags in messages(path):
            if "fuzzy" in flags:
                continue
            if "msgid_plural" in entry:
                texts = [entry.get(f"msgstr[{i}]", ['""']) for i in range(forms)]
                plural = text(entry["msgid_plural"])
            else:
                texts = [entry.get("msgstr", ['""'])]
                plural = '""'
            if any(is_empty(t) for t in texts):
                continue
            listed = ", ".join(text(kept_whole(t)) for t in texts)
            rows.append(f'{{{number}, Msg::{name}, {text(entry["msgid"])}, {plural}, {{{listed}}}}},')

    for file, lines in (("SourceTexts.inc", source), ("TranslatedTexts.inc", rows),
                        ("Languages.inc", languages)):
        with open(os.path.join(target, file), "w", encoding="utf-8") as f:
            f.write(made + "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
