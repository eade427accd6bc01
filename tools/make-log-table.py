#!/usr/bin/env python3
"""Writes core/include/vindeka/model/NaturalLogTable.h, the table of the program's own logarithm.

The mantissas m in [0x1.7fp-1, 0x1.7fp0) (about 0.749 to 1.498) are cut into 128 intervals of
equal width in the bits of m: 1/256 below 1 and 1/128 above, with the one interval that holds
1 running from 1 - 1/512 to 1 + 1/256. Each interval has a centre c, a short number (1 for the
interval that holds 1, the midpoint elsewhere), so that m - c is exact. For each, the row holds
c, ln c as a high part that is a multiple of 2^-42 plus a low part, and 1/c as a high part of
8 significant bits plus a low part. Worked out with 60-digit decimals, so each double is the
exact value rounded to nearest. Run it again only if the table's layout changes."""
import struct
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60
OFFSET = 0x3FE7F00000000000  # the bits of the lowest m, 0x1.7fp-1
STEP = 1 << 45  # 2^52 / 128: the bits between two interval boundaries


def double_of_bits(bits):
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


def nearest_multiple(value, step):
    return Fraction(round(Fraction(value) / step)) * step


def short(value, bits):
    """value rounded to the given number of significant bits."""
    value = Fraction(value)
    exponent = 0
    while value >= 2 ** (exponent + 1):
        exponent += 1
    while value < 2**exponent:
        exponent -= 1
    return nearest_multiple(value, Fraction(2) ** (exponent - bits + 1))


def ln(value):
    value = Fraction(value)
    return Fraction((Decimal(value.numerator) / Decimal(value.denominator)).ln())


def row(i):
    lower = Fraction(double_of_bits(OFFSET + i * STEP))
    upper = Fraction(double_of_bits(OFFSET + (i + 1) * STEP))
    c = Fraction(1) if lower < 1 < upper else (lower + upper) / 2
    log_c = ln(c)
    log_high = nearest_multiple(log_c, Fraction(1, 1 << 42))
    inverse_high = short(1 / c, 8)
    return [float(c), float(log_high), float(log_c - log_high), float(inverse_high),
            float(1 / c - inverse_high)], (float(lower), float(upper))


def main():
    out = sys.stdout
    ln2 = ln(2)
    ln2_high = nearest_multiple(ln2, Fraction(1, 1 << 42))
    out.write("#pragma once\n\n// Written by tools/make-log-table.py; do not edit by hand.\n\n")
    out.write("#include <array>\n#include <cstdint>\n\nnamespace vindeka::natural_log {\n\n")
    out.write("// ln 2 as a high part, a multiple of 2^-42 (so e * kLn2High is exact for\n")
    out.write("// |e| < 2^11), and the rest.\n")
    out.write(f"inline constexpr double kLn2High = {float(ln2_high).hex()};\n")
    out.write(f"inline constexpr double kLn2Low = {float(ln2 - ln2_high).hex()};\n\n")
    out.write("// The bits of the lowest mantissa, 0x1.7fp-1, and the bits between two intervals.\n")
    out.write(f"inline constexpr std::uint64_t kMantissaOffset = 0x{OFFSET:016X}u;\n")
    out.write("inline constexpr int kIntervalShift = 45;\n\n")
    out.write("// One row per interval of m: its centre c, ln c = logHigh + logLow with logHigh a\n")
    out.write("// multiple of 2^-42, and 1/c = inverseHigh + inverseLow with inverseHigh of 8\n")
    out.write("// significant bits.\n")
    out.write("struct Interval {\n    double centre;\n    double logHigh;\n    double logLow;\n")
    out.write("    double inverseHigh;\n    double inverseLow;\n};\n\n")
    out.write("// clang-format off\n")
    out.write("inline constexpr std::array<Interval, 128> kIntervals = {{\n")
    for i in range(128):
        values, (lower, upper) = row(i)
        out.write("    {" + ", ".join(v.hex() for v in values) + f"}}, // [{lower:.6f}, {upper:.6f})\n")
    out.write("}};\n// clang-format on\n\n} // namespace vindeka::natural_log\n")


main()
