#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vindeka {

// Number-to-text: decimal with the given separator, no grouping, no plus sign, no leading
// blank, "0" before the separator below 1, trailing zeros dropped, and -0 written as "0".
// The digits are those of the exact value rounded half to even, worked out with whole numbers
// only, so every build of the program writes the same text.
// Exponent form ("1.234568E+07", "1E-05") below 1e-4 and from 10^digits upwards.
std::string SingleText(float value, std::string_view separator);  // 7 significant digits
std::string DoubleText(double value, std::string_view separator); // 15 significant digits
std::string WholeText(int value);

// A finite value with a fixed number of decimals (0..15), the given separator, no grouping;
// a value that rounds to zero is written without a minus sign. For tables, not for the outputs
// of the simulation.
std::string FixedText(double value, int decimals, std::string_view separator);

// Whether a double can be rounded to single precision: finite and within single range.
bool FitsInSingle(double value);

// A double that is shown after rounding to single precision: written by the single rule when
// it lies within single range, otherwise by the double rule (infinity as "∞").
std::string RoundedToSingleText(double value, std::string_view separator);

// Text-to-number: optional blanks, sign, digits with at most one separator, and an optional
// exponent ("E" or "e"), read as the nearest double (ties to even). Refuses empty and
// unreadable texts, infinity, NaN, numbers beyond the range of a double and numbers other than
// zero that are too small for one (OutOfRange).
enum class ParseError { None, Empty, Unreadable, OutOfRange };
struct ParsedNumber {
    double value = 0;
    ParseError error = ParseError::None;
    bool ok() const { return error == ParseError::None; }
};
ParsedNumber ParseNumber(std::string_view text, std::string_view separator);

// A whole number written in plain digits (blanks around it allowed, no sign, no separator)
// within [low, high], or nothing.
std::optional<long long> ParseWholeNumber(std::string_view text, long long low, long long high);

// A seed of the random source, as the series dialog or a link gives it: a whole number from 0
// to 4294967295 in plain digits, blanks around it allowed; nothing otherwise.
std::optional<std::uint32_t> ParseSeed(std::string_view text);

// The text without white space at either end.
std::string_view TrimmedText(std::string_view text);

// A number of a link, which a teacher wrote for browsers of any language: read with either
// decimal separator (without digit grouping, "0,5" and "0.5" can only mean one number) and
// written again with `separator`, as the dialog's field would hold it. A text that is no
// number either way is kept as it is, for the dialog to refuse.
std::string LinkNumberText(std::string_view text, std::string_view separator);

} // namespace vindeka
