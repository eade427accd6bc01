#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "vindeka/text/Language.h"
#include "vindeka/text/PluralRule.h"
#include "vindeka/text/Texts.h"

namespace vindeka {
namespace {

struct ExpressionCase {
    const char* expression;
    unsigned long n;
    std::optional<unsigned long> form;
};

class PluralExpression : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(PluralExpression, ReadsAsGettextDoes) {
    EXPECT_EQ(PluralForm(GetParam().expression, GetParam().n), GetParam().form)
        << GetParam().expression << " with n = " << GetParam().n;
}

// The expressions of the common Plural-Forms headers, with the counts that tell their branches
// apart, and expressions that cannot be read.
constexpr const char* kArabic = "n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
                                "n%100>=11 ? 4 : 5";
constexpr const char* kPolish =
    "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
constexpr const char* kRussian = "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
                                 "n%100>=20) ? 1 : 2)";
INSTANTIATE_TEST_SUITE_P(
    Table, PluralExpression,
    ::testing::Values(
        ExpressionCase{"(n != 1)", 1, 0}, ExpressionCase{"(n != 1)", 0, 1},
        ExpressionCase{"n != 1", 2, 1}, ExpressionCase{"0", 7, 0}, ExpressionCase{"(n > 1)", 1, 0},
        ExpressionCase{"(n > 1)", 0, 0}, ExpressionCase{"n>1", 2, 1}, ExpressionCase{kArabic, 0, 0},
        ExpressionCase{kArabic, 1, 1}, ExpressionCase{kArabic, 2, 2}, ExpressionCase{kArabic, 3, 3},
        ExpressionCase{kArabic, 10, 3}, ExpressionCase{kArabic, 11, 4},
        ExpressionCase{kArabic, 99, 4}, ExpressionCase{kArabic, 100, 5},
        ExpressionCase{kArabic, 102, 5}, ExpressionCase{kArabic, 103, 3},
        ExpressionCase{kPolish, 1, 0}, ExpressionCase{kPolish, 3, 1},
        ExpressionCase{kPolish, 13, 2}, ExpressionCase{kPolish, 22, 1},
        ExpressionCase{kRussian, 21, 0}, ExpressionCase{kRussian, 11, 2},
        ExpressionCase{"!(n == 1) * 2 + 1 - 1", 5, 2}, ExpressionCase{"n / 10 % 3", 25, 2},
        ExpressionCase{"n <= 1 ? 0 : n >= 5 ? 2 : 1", 4, 1}, ExpressionCase{"", 1, std::nullopt},
        ExpressionCase{"n ==", 1, std::nullopt}, ExpressionCase{"(n != 1", 1, std::nullopt},
        ExpressionCase{"n ? 1", 1, std::nullopt}, ExpressionCase{"n % 0", 1, std::nullopt},
        ExpressionCase{"n != 1;", 1, std::nullopt}, ExpressionCase{"m != 1", 1, std::nullopt}));

// The table of forms: for each language the build found, the form each of the counts 0, 1, 2,
// 3, 11 and 100 takes, printed so that a translator sees which msgstr[i] each count shows;
// and each form's text is the translation's own, with the count in its place.
TEST(PluralForms, EveryLanguageShowsEveryCountInItsOwnForm) {
    constexpr unsigned long kCounts[] = {0, 1, 2, 3, 11, 100};
    std::string table = "language  0  1  2  3  11  100\n";
    for (const Language language : kLanguages) {
        std::string row = std::string(LanguageCode(language)) + "        ";
        row.resize(10, ' ');
        for (const unsigned long n : kCounts) {
            const std::size_t form = PluralFormOf(language, n);
            row += std::to_string(form) + (n >= 10 ? "   " : "  ");
            const std::string count = std::to_string(n);
            const std::string shown = FormatCount(Msg::SeriesDone, language, n, {count});
            const std::optional<std::string_view> own =
                TranslationForm(Msg::SeriesDone, language, static_cast<int>(form));
            ASSERT_TRUE(own.has_value()) << LanguageCode(language) << " form " << form;
            std::string expected(*own);
            expected.replace(expected.find("{1}"), 3, count);
            EXPECT_EQ(shown, expected) << LanguageCode(language) << " n = " << n;
        }
        table += row + "\n";
    }
    std::cout << table;
    // The forms as the languages' grammars have them.
    EXPECT_EQ(FormatCount(Msg::SeriesDone, Language::Swedish, 1, {"1"}), "Klar: 1 körning.");
    EXPECT_EQ(FormatCount(Msg::SeriesDone, Language::Swedish, 0, {"0"}), "Klar: 0 körningar.");
    EXPECT_EQ(FormatCount(Msg::SeriesDone, Language::English, 11, {"11"}), "Done: 11 runs.");
    const std::optional<Language> arabic = LanguageFromCode("ar");
    if (arabic) {
        EXPECT_EQ(PluralFormCount(*arabic), 6);
        EXPECT_EQ(PluralFormOf(*arabic, 2), 2u);
        EXPECT_EQ(PluralFormOf(*arabic, 11), 4u);
        EXPECT_EQ(PluralFormOf(*arabic, 100), 5u);
    }
}

// The separator numbers are written with: the regional settings' comma or point, else the
// language's own.
TEST(StartSeparator, RegionalCommaOrPointElseTheLanguagesOwn) {
    EXPECT_EQ(StartSeparator(Language::Swedish, ","), ",");
    EXPECT_EQ(StartSeparator(Language::Swedish, "."), ".");
    EXPECT_EQ(StartSeparator(Language::English, ","), ",");
    for (const Language language : kLanguages) {
        EXPECT_EQ(StartSeparator(language, "\u066B"), DecimalSeparator(language)); // Arabic's
        EXPECT_EQ(StartSeparator(language, ""), DecimalSeparator(language));
    }
}

} // namespace
} // namespace vindeka
