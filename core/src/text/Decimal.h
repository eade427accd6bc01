#pragma once

// Exact conversions between doubles and decimal digits, written out with whole-number
// arithmetic only, so that every build (the desktop's standard library and the browser's)
// writes and reads numbers alike, to the last digit.

#include <string>
#include <string_view>

namespace vindeka::decimal {

// A finite double as decimal digits: value = ±0.d1 d2 d3 ... x 10^exponent, with d1 != 0
// (digits "0" and exponent 0 for zero). Exact: a double has finitely many decimal digits.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
Digits Exact(double value);

// Rounds to `count` significant digits (count >= 1), half to even on exact ties, as printf
// does; trailing zeros are kept. May carry into a new leading digit (exponent + 1).
Digits RoundSignificant(const Digits& exact, int count);
// Rounds to `decimals` digits after the decimal point (decimals >= 0), half to even.
// The result may be "0" (exponent 0).
Digits RoundDecimals(const Digits& exact, int decimals);

// The double nearest to ±digits x 10^exponent (digits: decimal digits, leading zeros
// allowed), ties to even. `overflow` when it is beyond the largest double, `underflow` when
// a number that is not zero rounds to zero.
struct Parsed {
    double value = 0;
    bool overflow = false;
    bool underflow = false;
};
Parsed Nearest(bool negative, std::string_view digits, long long exponent);

} // namespace vindeka::decimal
