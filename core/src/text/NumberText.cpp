/*
 * Turns numbers into text and user text into numbers, with the decimal separator handed in by the
 * caller instead of taken from a locale. Writing expands the double to exact digits, rounds those
 * once and then places the separator among them. Reading goes the other way: it gathers the digits
 * and a power of ten, and leaves the rounding to decimal::Nearest. Text that can't be read is
 * reported through an error value or nullopt, and LinkNumberText hands it back as it came.
 */
#include "vindeka/text/NumberText.h"

#include "Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vindeka {

namespace {

// Writes a finite value with the given number of significant digits in the "general" form:
// plain decimal, or exponent form below 1e-4 and from 10^digits upwards, trailing zeros
// dropped; "E", a sign and at least two exponent digits; the user's decimal separator. The
// digits come from the exact decimal value, rounded half to even.
std::string GeneralText(double value, int digits, std::string_view separator) {
    if (value == 0) {
        return "0"; // also for -0
    }
    // NaN and the infinities must leave before decimal::Exact, which takes finite values only.
    if (std::isnan(value)) {
        return "?";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-∞" : "∞";
    }
    const decimal::Digits d = decimal::RoundSignificant(decimal::Exact(value), digits);
    std::string significant = d.digits;
    // The exponent still holds the magnitude, so zeros at the end can go: 1500 to seven digits is
    // "1500000" and becomes "15". At least one digit stays.
    significant.erase(std::max<std::size_t>(significant.find_last_not_of('0') + 1, 1));
    // Digits counts from 0.d1d2..., one place off the usual exponent: 1500 is 0.15 x 10^4, so this
    // is 3. It is taken after rounding, so a carry can change the form: 9999999.6 to seven digits
    // gives "1E+07".
    const int exponent = d.exponent - 1; // of the first digit
    std::string text = d.negative ? "-" : "";
    if (exponent < -4 || exponent >= digits) {
        text += significant.substr(0, 1);
        if (significant.size() > 1) {
            text += separator;
            text += significant.substr(1);
        }
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text += '0';
        text += separator;
        // The zeros between the separator and the first digit: 0.00015 has exponent -4, so three
        // zeros come before "15".
        text.append(static_cast<std::size_t>(-exponent) - 1, '0');
        text += significant;
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        // The digits may end before the units place: 1500 has "15" and whole 4, so two zeros are
        // put back.
        if (significant.size() <= whole) {
            text += significant;
            text.append(whole - significant.size(), '0');
        } else {
            text += significant.substr(0, whole);
            text += separator;
            text += significant.substr(whole);
        }
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string SingleText(float value, std::string_view separator) {
    // Seven digits hide the tail that widening a float exposes: 0.1f is about 0.10000000149 as a
    // double and is written as 0.1.
    return GeneralText(static_cast<double>(value), 7, separator);
}

std::string DoubleText(double value, std::string_view separator) {
    return GeneralText(value, 15, separator);
}

std::string WholeText(int value) {
    return std::to_string(value);
}

std::string FixedText(double value, int decimals, std::string_view separator) {
    if (!std::isfinite(value)) {
        // The digit count doesn't matter here, as GeneralText returns before using it.
        return GeneralText(value, 1, separator);
    }
    decimals = std::clamp(decimals, 0, 15);
    const decimal::Digits d = decimal::RoundDecimals(decimal::Exact(value), decimals);
    // The digit at position i of the rounded value: 0 is the first digit before the point.
    auto digitAt = [&d](int position) {
        // Positions outside the stored digits read as zero, on both sides, which pads the whole
        // part as well as the decimals.
        return position >= 0 && position < static_cast<int>(d.digits.size())
                   ? d.digits[static_cast<std::size_t>(position)]
                   : '0';
    };
    std::string text;
    if (d.exponent <= 0 || d.digits == "0") {
        text += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i) {
            text += digitAt(i);
        }
    }
    if (decimals > 0) {
        text += separator;
        // The first decimal's position is negative when zeros follow the separator: 0.005 is 0.5 x
        // 10^-2, so with three decimals positions -2, -1 and 0 give "005".
        const int start = d.digits == "0" ? 0 : d.exponent;
        for (int i = 0; i < decimals; ++i) {
            text += d.digits == "0" ? '0' : digitAt(start + i);
        }
    }
    // The sign is decided from the finished text, so -0.004 with two decimals shows as zero
    // without a minus.
    const bool nonZero = text.find_first_of("123456789") != std::string::npos;
    return (d.negative && nonZero ? "-" : "") + text;
}

bool FitsInSingle(double value) {
    // Tested as a double, before any narrowing, because converting a value beyond float's range is
    // undefined.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

std::string RoundedToSingleText(double value, std::string_view separator) {
    if (FitsInSingle(value)) {
        return SingleText(static_cast<float>(value), separator);
    }
    return DoubleText(value, separator);
}

ParsedNumber ParseNumber(std::string_view text, std::string_view separator) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return {0, ParseError::Empty};
    }
    const std::size_t last = text.find_last_not_of(' ');
    text = text.substr(begin, last - begin + 1);

    // Read the form [sign] digits [separator digits] [E [sign] digits], with at least one
    // mantissa digit, into the mantissa's digits and a power of ten.
    bool negative = false;
    std::string digits;
    long long exponent = 0;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        digits += text[pos];
    }
    // An empty separator means that no fraction is read.
    if (!separator.empty() && text.substr(pos, separator.size()) == separator) {
        pos += separator.size();
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            digits += text[pos];
            // Each decimal moves the power down by one: "12,5" becomes digits "125" with exponent
            // -1.
            --exponent;
        }
    }
    // A digit on either side of the separator is enough, so ",5" and "5," are read but "," alone
    // is not.
    if (digits.empty()) {
        return {0, ParseError::Unreadable};
    }
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        long long written = 0;
        int exponentDigits = 0;
        constexpr long long kFarBeyondAnyDouble = 1000000000;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++exponentDigits) {
            // The cap keeps a long exponent from overflowing, while the loop still consumes all
            // its digits so that the end check below holds.
            written = std::min(written * 10 + (text[pos] - '0'), kFarBeyondAnyDouble);
        }
        if (exponentDigits == 0) {
            return {0, ParseError::Unreadable};
        }
        exponent += exponentNegative ? -written : written;
    }
    // Anything left over rejects the whole text, such as the point in "1.5" when the separator is
    // a comma.
    if (pos != text.size()) {
        return {0, ParseError::Unreadable};
    }
    const decimal::Parsed parsed = decimal::Nearest(negative, digits, exponent);
    // A nonzero number too small for a double is an error too, not a zero.
    if (parsed.overflow || parsed.underflow) {
        return {0, ParseError::OutOfRange};
    }
    return {parsed.value, ParseError::None};
}

std::optional<long long> ParseWholeNumber(std::string_view text, long long low, long long high) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    constexpr std::size_t kMostDigits = 18; // fits a long long whatever the digits
    // Digits only, so a sign is refused. Checking the length first keeps the sum below from
    // overflowing; leading zeros count towards it.
    if (text.size() > kMostDigits || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
    // The upper bound is what makes the cast below lossless.
    const std::optional<long long> seed =
        ParseWholeNumber(text, 0, std::numeric_limits<std::uint32_t>::max());
    if (!seed) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*seed);
}

// Tries the text with a comma and then with a point, and swaps in the user's separator while
// keeping the digits as typed: "1.50" becomes "1,50" for a comma user. A number without a
// separator passes the first try and is only trimmed.
std::string LinkNumberText(std::string_view text, std::string_view separator) {
    for (const std::string_view written : {",", "."}) {
        if (!ParseNumber(text, written).ok()) {
            continue;
        }
        std::string out(TrimmedText(text));
        const std::size_t at = out.find(written);
        if (at != std::string::npos) {
            out.replace(at, written.size(), separator);
        }
        return out;
    }
    return std::string(text);
}

// The result is a view into `text` and lives no longer than its characters do.
std::string_view TrimmedText(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

} // namespace vindeka
