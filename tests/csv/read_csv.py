#!/usr/bin/env python3
"""Reads the files "Spara ..." saves with Python's csv module, as a spreadsheet of the file's
language would: fields separated by ";" in Swedish and "," in English, numbers with "," and
"." as decimal sign. Each file must be one table, every row as wide as its heading, so that a
spreadsheet's filter and chart take it as it opens. Every row must be the one the core's
tables give (the .expected.tsv beside each file), cell for cell and digit for digit, and every
number must read as a number with the language's decimal sign and no other.

Usage: read_csv.py FOLDER   (as csv_samples wrote it)
"""
import csv
import re
import sys
from pathlib import Path

LANGUAGES = {"sv": (";", ","), "en": (",", ".")}
FILES = ("vindeka-korningar.csv", "vindeka-serie.csv")
BOM = b"\xef\xbb\xbf"


def expected_rows(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") if line != "\n" else [] for line in f]


def check(folder, code, name):
    delimiter, decimal = LANGUAGES[code]
    path = folder / code / name
    raw = path.read_bytes()
    faults = []
    if not raw.startswith(BOM):
        faults.append("does not begin with the byte-order mark")
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter=delimiter, strict=True))
    expected = expected_rows(folder / code / (name + ".expected.tsv"))
    if len(rows) != len(expected):
        faults.append(f"{len(rows)} rows, expected {len(expected)}")
    width = len(rows[0]) if rows else 0
    for i, row in enumerate(rows, 1):
        if len(row) != width:
            faults.append(f"row {i}: {len(row)} cells, the heading has {width}")
    numbers = 0
    number = re.compile(r"-?\d+(" + re.escape(decimal) + r"\d+)?")
    other = "." if decimal == "," else ","
    for i, (row, want) in enumerate(zip(rows, expected), 1):
        if row != want:
            faults.append(f"row {i}: {row} is not {want}")
            continue
        for cell in row:
            if number.fullmatch(cell):
                float(cell.replace(decimal, "."))
                numbers += 1
            elif re.fullmatch(r"[-\d.,]+", cell):
                faults.append(f"row {i}: {cell!r} reads as no number in {code}")
        if any(re.fullmatch(r"\d+" + re.escape(other) + r"\d+", c) for c in row):
            faults.append(f"row {i}: a number with the other language's decimal sign")
    for fault in faults[:10]:
        print(f"{code}/{name}: {fault}")
    print(f"{code}/{name}: {len(rows)} rows of {width} cells, {numbers} numbers read"
          f"{'' if faults else ', as the core wrote them'}")
    return not faults


def main():
    folder = Path(sys.argv[1])
    ok = all([check(folder, code, name) for code in LANGUAGES for name in FILES])
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
