#!/usr/bin/env python3
"""Opens the files "Spara ..." saves in LibreOffice Calc, as a user of the file's language
would: soffice converts each to a workbook (xlsx) with the CSV import of that language (its
field separator, UTF-8, and the language's own number format), and every cell the core wrote
as a number must have become a number cell of that value, every other a text cell of the same
text. Each sheet must be one table that a filter or a chart takes as it opens: a heading of
text cells, no cell beyond its columns, no empty row, and in each column below it numbers
only or texts only (a cell may be empty where the run has no such value). Exits with 77
(skipped) where soffice is not installed.

Usage: spreadsheet.py FOLDER   (as csv_samples wrote it)
"""
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile
import xml.etree.ElementTree as ET
from pathlib import Path

# The CSV import's options: field separator and text delimiter as character codes, UTF-8
# (76), from line 1, standard columns, and the language whose numbers it reads.
LANGUAGES = {"sv": (";", ",", 1053), "en": (",", ".", 1033)}
FILES = ("vindeka-korningar.csv", "vindeka-serie.csv")
MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"


def column_index(reference):
    letters = re.match(r"[A-Z]+", reference).group(0)
    index = 0
    for letter in letters:
        index = index * 26 + ord(letter) - ord("A") + 1
    return index - 1


def workbook_cells(path):
    """{(row, column): (is_number, text or value)} of the first sheet, from 0."""
    with zipfile.ZipFile(path) as book:
        shared = []
        if "xl/sharedStrings.xml" in book.namelist():
            for item in ET.fromstring(book.read("xl/sharedStrings.xml")).iter(MAIN + "si"):
                shared.append("".join(t.text or "" for t in item.iter(MAIN + "t")))
        sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
    cells = {}
    for row in sheet.iter(MAIN + "row"):
        r = int(row.get("r")) - 1
        for c in row.iter(MAIN + "c"):
            kind, v = c.get("t"), c.find(MAIN + "v")
            if v is None:
                continue
            col = column_index(c.get("r"))
            if kind == "s":
                cells[(r, col)] = (False, shared[int(v.text)])
            elif kind in (None, "n"):
                cells[(r, col)] = (True, float(v.text))
            else:
                cells[(r, col)] = (False, v.text)
    return cells


def expected_rows(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") if line != "\n" else [] for line in f]


def table_faults(cells):
    """Where the sheet is not one table of the heading's width with one kind per column."""
    faults = []
    width = 1 + max((c for r, c in cells if r == 0), default=-1)
    last_row = max((r for r, _ in cells), default=-1)
    if any((0, c) not in cells or cells[(0, c)][0] for c in range(width)):
        faults.append("the heading is not a row of texts")
    for r in range(1, last_row + 1):
        if not any((r, c) in cells for c in range(width)):
            faults.append(f"row {r + 1} is empty: the table ends there for a filter")
    if any(c >= width for _, c in cells):
        faults.append(f"cells beyond the heading's {width} columns")
    for c in range(width):
        kinds = {cells[(r, c)][0] for r in range(1, last_row + 1) if (r, c) in cells}
        if len(kinds) > 1:
            faults.append(f"column {c + 1} mixes numbers and texts")
    return faults, width


def check(book, expected_path, decimal):
    cells = workbook_cells(book)
    faults, width = table_faults(cells)
    number = re.compile(r"-?\d+(" + re.escape(decimal) + r"\d+)?")
    numbers = 0
    for r, row in enumerate(expected_rows(expected_path)):
        for c, text in enumerate(row):
            got = cells.get((r, c))
            if text == "":
                if got is not None:
                    faults.append(f"row {r + 1} column {c + 1}: {got} where the file has nothing")
            elif number.fullmatch(text):
                value = float(text.replace(decimal, "."))
                if got is None or not got[0] or abs(got[1] - value) > 1e-9 * max(1, abs(value)):
                    faults.append(f"row {r + 1} column {c + 1}: {text} read as {got}")
                numbers += 1
            elif got != (False, text):
                faults.append(f"row {r + 1} column {c + 1}: {text!r} read as {got}")
    return faults, numbers, width


def main():
    soffice = shutil.which("soffice")
    if soffice is None:
        print("soffice is not installed: skipped")
        sys.exit(77)
    folder = Path(sys.argv[1])
    ok = True
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as out:
        for code, (separator, decimal, language) in LANGUAGES.items():
            options = f"CSV:{ord(separator)},34,76,1,,{language}"
            files = [str(folder / code / name) for name in FILES]
            began = time.monotonic()
            subprocess.run(
                [soffice, f"-env:UserInstallation=file://{profile}", "--headless",
                 f"--infilter={options}", "--convert-to", "xlsx", "--outdir", f"{out}/{code}",
                 *files],
                check=True, stdout=subprocess.DEVNULL, timeout=240)
            print(f"{code}: soffice converted {len(files)} files in "
                  f"{time.monotonic() - began:.1f} s")
            for name in FILES:
                book = Path(out) / code / name.replace(".csv", ".xlsx")
                faults, numbers, width = check(book, folder / code / (name + ".expected.tsv"),
                                               decimal)
                for fault in faults[:10]:
                    print(f"{code}/{name}: {fault}")
                print(f"{code}/{name}: one table of {width} columns, {numbers} numbers"
                      f"{' read as numbers of the same value' if not faults else ''}")
                ok = ok and not faults
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
