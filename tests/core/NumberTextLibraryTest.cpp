// The program's own number texts against the standard library's conversions, a second
// method, on many random values. Built where the library has floating-point to_chars and
// from_chars (the desktop's); the browser's build checks its texts against the same tables.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "vindeka/text/NumberText.h"

namespace vindeka {
namespace {

// The library's text in the program's notation: "E" and the given separator.
template <typename T> std::string Library(T value, std::chars_format format, int precision) {
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    std::string text;
    for (const char* c = buffer.data(); c != result.ptr; ++c) {
        text += *c == '.' ? ',' : (*c == 'e' ? 'E' : *c);
    }
    return text;
}

double RandomDouble(std::mt19937_64& random) {
    for (;;) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value != 0) {
            return value;
        }
    }
}

TEST(NumberTextAgainstTheLibrary, GeneralAndFixedTextsOfRandomValues) {
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 100000; ++i) {
        const double d = RandomDouble(random);
        ASSERT_EQ(DoubleText(d, ","), Library(d, std::chars_format::general, 15)) << d;
        const auto f =
            static_cast<float>(std::ldexp(std::fmod(d, 1.0), static_cast<int>(random() % 80) - 40));
        if (f != 0) {
            ASSERT_EQ(SingleText(f, ","), Library(f, std::chars_format::general, 7)) << f;
        }
        const double moderate = std::ldexp(std::fmod(d, 1.0), static_cast<int>(random() % 60) - 20);
        const int decimals = static_cast<int>(random() % 8);
        std::string expected = Library(moderate, std::chars_format::fixed, decimals);
        if (expected.find_first_of("123456789") == std::string::npos && expected[0] == '-') {
            expected.erase(0, 1); // a value that rounds to zero is written without a sign
        }
        ASSERT_EQ(FixedText(moderate, decimals, ","), expected) << moderate << " " << decimals;
    }
}

TEST(NumberTextAgainstTheLibrary, ParsingRandomTextsGivesTheNearestDouble) {
    std::mt19937_64 random(1213);
    for (int i = 0; i < 100000; ++i) {
        // Random digits around a random exponent, and the text of a random double.
        std::string text = std::to_string(random() % 1000000000000000000ULL);
        text.insert(random() % text.size(), ".");
        text += "e" + std::to_string(static_cast<int>(random() % 640) - 320);
        if (i % 2 == 1) {
            std::array<char, 64> buffer{};
            const double d = std::fabs(RandomDouble(random));
            text = std::string(buffer.data(), std::to_chars(buffer.data(), buffer.data() + 64, d,
                                                            std::chars_format::scientific,
                                                            static_cast<int>(random() % 20))
                                                  .ptr);
        }
        double expected = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
        const ParsedNumber parsed = ParseNumber(text, ".");
        if (result.ec == std::errc::result_out_of_range) {
            // Beyond the doubles, or below the smallest; the library also calls some
            // subnormal results out of range, which the program takes as they are.
            if (parsed.ok()) {
                ASSERT_LT(std::fabs(parsed.value), 2.3e-308) << text;
            }
            continue;
        }
        ASSERT_EQ(result.ec, std::errc()) << text;
        ASSERT_TRUE(parsed.ok()) << text;
        ASSERT_EQ(parsed.value, expected) << text;
    }
}

} // namespace
} // namespace vindeka
