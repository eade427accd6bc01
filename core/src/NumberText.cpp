/*
 * Converts between numbers and their text with a caller-chosen decimal separator. Both directions
 * pass through C notation: the writers let std::to_chars produce it and then swap in the
 * separator, while ParseNumber checks the typed form, rebuilds it in C notation and hands that to
 * std::from_chars. These library calls ignore the locale, so the separator argument alone decides
 * how a fraction is marked. No state is shared between calls.
 */
#include "vindeka/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vindeka {

namespace {

// Writes a finite value with the given number of significant digits in the "general" form
// (plain decimal, or exponent form below 1e-4 and from 10^digits upwards), then turns the C
// notation into ours: "E" for the exponent and the user's decimal separator.
template <typename T> std::string GeneralText(T value, int digits, std::string_view separator) {
    if (value == 0) {
        return "0"; // also for -0
    }
    // NaN and infinity are answered before to_chars, which would spell them in letters such as
    // "nan" and "inf".
    if (std::isnan(value)) {
        return "?";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-∞" : "∞";
    }
    // With at most 15 digits the longest texts, such as "-0.000123456789012345", stay far below 64
    // characters; a caller asking for many more digits would need a larger buffer.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, digits);
    std::string text;
    for (const char* c = buffer.data(); c != end; ++c) {
        // The separator is appended as a string, so it may be longer than one byte. With 7 digits
        // and ",", 12345678 comes as "1.234568e+07" and leaves as "1,234568E+07".
        if (*c == '.') {
            text += separator;
        } else if (*c == 'e') {
            text += 'E';
        } else {
            text += *c;
        }
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string SingleText(float value, std::string_view separator) {
    return GeneralText(value, 7, separator);
}

std::string DoubleText(double value, std::string_view separator) {
    return GeneralText(value, 15, separator);
}

std::string WholeText(int value) {
    return std::to_string(value);
}

std::string FixedText(double value, int decimals, std::string_view separator) {
    if (!std::isfinite(value)) {
        return GeneralText(value, 1, separator);
    }
    // The range is enforced here, so a count outside it is moved to the nearest end and the buffer
    // size holds.
    decimals = std::clamp(decimals, 0, 15);
    std::array<char, 400> buffer{}; // room for any double in fixed form
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    std::string text;
    bool nonZeroDigit = false;
    for (const char* c = buffer.data(); c != end; ++c) {
        if (*c == '.') {
            text += separator;
        } else {
            nonZeroDigit = nonZeroDigit || (*c >= '1' && *c <= '9');
            text += *c;
        }
    }
    // The sign can only be judged after rounding: -0.004 with two decimals comes as "-0.00" and
    // becomes "0.00", while -0.006 keeps its sign as "-0.01".
    if (!nonZeroDigit && !text.empty() && text.front() == '-') {
        text.erase(0, 1);
    }
    return text;
}

bool FitsInSingle(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

std::string RoundedToSingleText(double value, std::string_view separator) {
    // The range is tested before the cast, because converting a double beyond single range to
    // float is undefined behaviour.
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

    // Rebuild the number in C notation, checking its form on the way:
    // [sign] digits [separator digits] [E [sign] digits], with at least one mantissa digit.
    std::string c;
    std::size_t pos = 0;
    // A leading plus is accepted but not copied, since from_chars refuses one before the mantissa.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') {
            c += '-';
        }
        ++pos;
    }
    int mantissaDigits = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++mantissaDigits) {
        c += text[pos];
    }
    // An empty separator would match at every position and add a point, hence the first test.
    // Digits on both sides share one count, so ",5" and "5," pass with "," but a lone "," does
    // not.
    if (!separator.empty() && text.substr(pos, separator.size()) == separator) {
        c += '.';
        pos += separator.size();
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++mantissaDigits) {
            c += text[pos];
        }
    }
    if (mantissaDigits == 0) {
        return {0, ParseError::Unreadable};
    }
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        c += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            c += text[pos];
            ++pos;
        }
        int exponentDigits = 0;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++exponentDigits) {
            c += text[pos];
        }
        if (exponentDigits == 0) {
            return {0, ParseError::Unreadable};
        }
    }
    // Whatever the form did not consume, such as a second separator or an inner blank, makes the
    // whole text unreadable.
    if (pos != text.size()) {
        return {0, ParseError::Unreadable};
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
    // from_chars reports both too large and too small numbers this way, so "1e999" and "1e-999"
    // end here alike.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(value))) {
        return {0, ParseError::OutOfRange};
    }
    if (ec != std::errc() || ptr != c.data() + c.size()) {
        return {0, ParseError::Unreadable};
    }
    return {value, ParseError::None};
}

std::optional<long long> ParseWholeNumber(std::string_view text, long long low, long long high) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    constexpr std::size_t kMostDigits = 18; // fits a long long whatever the digits
    // Leading zeros count towards the length too. The digit test also turns away signs and inner
    // blanks, so the loop below meets digits only and cannot overflow.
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

} // namespace vindeka
