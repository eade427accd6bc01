/*
 * Checks the conversions between numbers and decimal text, in both directions and with point or
 * comma as separator. Most groups are a table of rows fed to one parameterised test, so a new case
 * is a new row. The writing tests pin the exact string, with its rounding, exponent and sign; the
 * reading tests pin the value or the refusal. One test joins the two by reading back what was
 * written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "vindeka/text/NumberText.h"

namespace vindeka {
namespace {

struct SingleCase {
    float value;
    const char* point; // with "." as separator
    const char* comma; // with ","
};

class SingleTexts : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SingleTexts, SevenSignificantDigits) {
    EXPECT_EQ(SingleText(GetParam().value, "."), GetParam().point);
    EXPECT_EQ(SingleText(GetParam().value, ","), GetParam().comma);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, SingleTexts,
    ::testing::Values(
        SingleCase{0.375f, "0.375", "0,375"}, SingleCase{1.0f / 3, "0.3333333", "0,3333333"},
        SingleCase{2.0f / 3, "0.6666667", "0,6666667"},
        SingleCase{0.3049605f, "0.3049605", "0,3049605"},
        SingleCase{-0.4971799f, "-0.4971799", "-0,4971799"}, SingleCase{1.0f, "1", "1"},
        SingleCase{0.0f, "0", "0"}, SingleCase{-0.0f, "0", "0"}, SingleCase{18.0f, "18", "18"},
        SingleCase{12.8f, "12.8", "12,8"}, SingleCase{1234567.0f, "1234567", "1234567"},
        SingleCase{12345678.0f, "1.234568E+07", "1,234568E+07"},
        SingleCase{0.0001f, "0.0001", "0,0001"}, SingleCase{0.00001f, "1E-05", "1E-05"},
        SingleCase{-2.5e-20f, "-2.5E-20", "-2,5E-20"}, SingleCase{3e38f, "3E+38", "3E+38"}));

struct DoubleCase {
    double value;
    const char* point;
};

class DoubleTexts : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleTexts, FifteenSignificantDigits) {
    EXPECT_EQ(DoubleText(GetParam().value, "."), GetParam().point);
}

// Fifteen digits hide the noise of binary arithmetic: 0.3049604999999999 has sixteen, rounds up to
// 0.304960500000000 and drops its zeros. 123456789012345 just fits and stays plain; with one digit
// more, the last is rounded away and an exponent appears.
INSTANTIATE_TEST_SUITE_P(Rule, DoubleTexts,
                         ::testing::Values(DoubleCase{0.5, "0.5"}, DoubleCase{10, "10"},
                                           DoubleCase{0.3049604999999999, "0.3049605"},
                                           DoubleCase{12.800000000000002, "12.8"},
                                           DoubleCase{123456789012345.0, "123456789012345"},
                                           DoubleCase{1234567890123456.0, "1.23456789012346E+15"},
                                           DoubleCase{-1e300, "-1E+300"}, DoubleCase{-0.0, "0"}));

struct FixedCase {
    double value;
    int decimals;
    const char* comma; // with "," as separator
};

class FixedTexts : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTexts, FixedDecimalsWithoutGrouping) {
    EXPECT_EQ(FixedText(GetParam().value, GetParam().decimals, ","), GetParam().comma);
}

// Decimals are kept even when they are zeros, so 5 with two gives 5,00. -12.25 is exact in binary
// and thus a true tie at one decimal; it goes to the even digit, -12,2. -0.0001 rounds to zero at
// two decimals and must not show as -0,00.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedTexts,
    ::testing::Values(FixedCase{0.30159, 3, "0,302"}, FixedCase{3.316, 3, "3,316"},
                      FixedCase{27800, 0, "27800"}, FixedCase{1234567.4, 0, "1234567"},
                      FixedCase{-12.25, 1, "-12,2"}, FixedCase{-0.0001, 2, "0,00"},
                      FixedCase{-0.0, 0, "0"}, FixedCase{5, 2, "5,00"}));

TEST(NumberText, WholeNumbersAndValuesBeyondSingleRange) {
    EXPECT_EQ(WholeText(200), "200");
    EXPECT_EQ(WholeText(-3), "-3");
    EXPECT_EQ(RoundedToSingleText(18.000000000000004, "."), "18");
    // The largest float is about 3.4E+38, so a plain cast would lose 1e39 to infinity; the text
    // must still show the finite number. The infinity sign is for values already infinite as
    // doubles.
    EXPECT_EQ(RoundedToSingleText(1e39, ","), "1E+39");
    EXPECT_EQ(RoundedToSingleText(-2.5e100, ","), "-2,5E+100");
    EXPECT_EQ(RoundedToSingleText(std::numeric_limits<double>::infinity(), "."), "∞");
    EXPECT_EQ(RoundedToSingleText(-std::numeric_limits<double>::infinity(), "."), "-∞");
}

struct ParseCase {
    const char* text;
    const char* separator;
    ParseError error;
    double value;
};

class Parsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parsing, AcceptsPlainDecimalsAndRefusesTheRest) {
    const ParseCase& c = GetParam();
    const ParsedNumber parsed = ParseNumber(c.text, c.separator);
    EXPECT_EQ(parsed.error, c.error) << "'" << c.text << "'";
    // A refused row's value is not compared, so its 0 promises nothing about what parsed.value
    // then holds.
    if (c.error == ParseError::None) {
        EXPECT_EQ(parsed.value, c.value) << "'" << c.text << "'";
    }
}

// Spaces at the ends are dropped, but one inside, as in 1 000, is refused. The separator is
// strict: 0.5 is unreadable where a comma is expected. Blank text has its own error, Empty, and
// 1E+400 is OutOfRange because the largest double is about 1.8E+308. C's strtod accepts inf, nan
// and 0x10; here they are unreadable.
INSTANTIATE_TEST_SUITE_P(Rule, Parsing,
                         ::testing::Values(ParseCase{"0.5", ".", ParseError::None, 0.5},
                                           ParseCase{"0,5", ",", ParseError::None, 0.5},
                                           ParseCase{"  12  ", ".", ParseError::None, 12},
                                           ParseCase{"-3", ".", ParseError::None, -3},
                                           ParseCase{"+4", ",", ParseError::None, 4},
                                           ParseCase{",25", ",", ParseError::None, 0.25},
                                           ParseCase{"5.", ".", ParseError::None, 5},
                                           ParseCase{"1E+3", ".", ParseError::None, 1000},
                                           ParseCase{"1e3", ",", ParseError::None, 1000},
                                           ParseCase{"2,5E-1", ",", ParseError::None, 0.25},
                                           ParseCase{"1E+300", ".", ParseError::None, 1e300},
                                           ParseCase{"", ".", ParseError::Empty, 0},
                                           ParseCase{"   ", ",", ParseError::Empty, 0},
                                           ParseCase{"abc", ".", ParseError::Unreadable, 0},
                                           ParseCase{"1,2,3", ",", ParseError::Unreadable, 0},
                                           ParseCase{"1.2.3", ".", ParseError::Unreadable, 0},
                                           ParseCase{"0.5", ",", ParseError::Unreadable, 0},
                                           ParseCase{"0,5", ".", ParseError::Unreadable, 0},
                                           ParseCase{"1 000", ".", ParseError::Unreadable, 0},
                                           ParseCase{"inf", ".", ParseError::Unreadable, 0},
                                           ParseCase{"nan", ",", ParseError::Unreadable, 0},
                                           ParseCase{"-Infinity", ".", ParseError::Unreadable, 0},
                                           ParseCase{"0x10", ".", ParseError::Unreadable, 0},
                                           ParseCase{"1E", ".", ParseError::Unreadable, 0},
                                           ParseCase{"-", ".", ParseError::Unreadable, 0},
                                           ParseCase{".", ".", ParseError::Unreadable, 0},
                                           ParseCase{"1E+400", ".", ParseError::OutOfRange, 0},
                                           ParseCase{"-1E+400", ",", ParseError::OutOfRange, 0}));

TEST(NumberText, EveryWrittenNumberReadsBack) {
    for (const char* sep : {".", ","}) {
        for (double v : {0.5, 10.0, 200.0, -0.125, 12.8, 3.860353542173938, 1e-7, 6.02e23}) {
            const ParsedNumber back = ParseNumber(DoubleText(v, sep), sep);
            ASSERT_TRUE(back.ok()) << DoubleText(v, sep);
            // Equality would be too strict: 3.860353542173938 has sixteen digits and is written as
            // 3.86035354217394, off by 2E-15. Rounding to fifteen digits changes a number by at
            // most 5E-15 of its size, which the relative tolerance of 1E-14 covers.
            EXPECT_NEAR(back.value, v, std::fabs(v) * 1e-14) << DoubleText(v, sep);
        }
    }
}

TEST(ParseWholeNumber, DigitsWithinTheRangeOnly) {
    EXPECT_EQ(ParseWholeNumber("20", 1, 1000), 20);
    EXPECT_EQ(ParseWholeNumber("  7 ", 1, 1000), 7);
    EXPECT_EQ(ParseWholeNumber("4294967295", 0, 4294967295LL), 4294967295LL);
    // Stricter than ParseNumber: +5 and 1e3 are refused although 5 and 1000 lie within the bounds.
    // 0 and 1001 fall just outside them, and the row of nines is too long for 64 bits and must not
    // wrap into the range.
    for (const char* bad : {"", "   ", "0", "1001", "-1", "+5", "2.5", "2,5", "1e3", "abc", "1 2",
                            "9999999999999999999999"}) {
        EXPECT_FALSE(ParseWholeNumber(bad, 1, 1000).has_value()) << bad;
    }
}

// A seed fits 32 bits whole: one beyond them is no seed, not the seed it would wrap to.
TEST(ParseSeed, AWholeNumberOfThirtyTwoBitsOnly) {
    EXPECT_EQ(ParseSeed("0"), 0u);
    EXPECT_EQ(ParseSeed(" 7 "), 7u);
    EXPECT_EQ(ParseSeed("4294967295"), 4294967295u);
    // Cut to 32 bits, 4294967296 would become 0 and 4294967303 would become 7, both of them valid
    // seeds.
    for (const char* bad : {"", "4294967296", "4294967303", "-1", "7a", "1.5"}) {
        EXPECT_FALSE(ParseSeed(bad).has_value()) << bad;
    }
}

struct LinkCase {
    const char* text;
    const char* separator; // the browser's
    const char* field;     // what the dialog's field then holds
};

class LinkNumbers : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkNumbers, ReadWithEitherSeparatorAndWrittenWithTheBrowsers) {
    EXPECT_EQ(LinkNumberText(GetParam().text, GetParam().separator), GetParam().field);
}

// The link's separator need not be the browser's: 0.5 and 0,5 both end as 0,5 where the browser
// writes commas, and surrounding spaces go. 1,000.5 holds both marks, so neither reading fits.
INSTANTIATE_TEST_SUITE_P(
    Table, LinkNumbers,
    ::testing::Values(LinkCase{"0,5", ",", "0,5"}, LinkCase{"0.5", ",", "0,5"},
                      LinkCase{"0,5", ".", "0.5"}, LinkCase{" 0.5 ", ",", "0,5"},
                      LinkCase{"200", ",", "200"}, LinkCase{"-0.25", ",", "-0,25"},
                      // No number either way: kept for the dialog to refuse.
                      LinkCase{"abc", ",", "abc"}, LinkCase{"1,000.5", ",", "1,000.5"},
                      LinkCase{"0x10", ".", "0x10"}, LinkCase{"", ",", ""}));

} // namespace
} // namespace vindeka
