// A language that lacks a text shows it in Swedish. The program's catalogues are complete, so
// the fallback is shown with a catalogue made from them with texts left out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vindeka/text/TextCatalogue.h"

namespace vindeka {
namespace {

const Language kArabic = *LanguageFromCode("ar");
const Language kFinnish = *LanguageFromCode("fi");

// The program's catalogue with the Finnish and Arabic translations of OK and of the
// series' "Klar: …" left out, and the English and Finnish start button's made stale (its
// Swedish changed since it was translated).
std::unique_ptr<TextCatalogue> Incomplete() {
    std::vector<TranslationRow> kept;
    for (TranslationRow row : TranslatedRows()) {
        const bool missing = row.language != static_cast<int>(Language::English) &&
                             (row.msg == Msg::OkButton || row.msg == Msg::SeriesDone);
        if (missing) {
            continue;
        }
        if (row.msg == Msg::StartButton && row.language != static_cast<int>(kArabic)) {
            row.source = "Starta (förr)";
        }
        kept.push_back(row);
    }
    return std::make_unique<TextCatalogue>(SwedishRows(), kept);
}

struct FallbackCase {
    const char* name;
    Msg msg;
    Language language;
    unsigned long count; // for CountText
};

class Fallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(Fallback, AMissingOrStaleTranslationShowsTheSwedish) {
    const FallbackCase& c = GetParam();
    const auto catalogue = Incomplete();
    EXPECT_FALSE(catalogue->TranslationForm(c.msg, c.language, 0).has_value());
    EXPECT_EQ(catalogue->Text(c.msg, c.language), Text(c.msg, Language::Swedish));
    EXPECT_EQ(catalogue->CountText(c.msg, c.language, c.count),
              CountText(c.msg, Language::Swedish, c.count));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Fallback,
    ::testing::Values(FallbackCase{"MissingInArabic", Msg::OkButton, kArabic, 1},
                      FallbackCase{"MissingInFinnish", Msg::OkButton, kFinnish, 1},
                      FallbackCase{"PluralMissingOne", Msg::SeriesDone, kArabic, 1},
                      FallbackCase{"PluralMissingMany", Msg::SeriesDone, kFinnish, 20},
                      FallbackCase{"StaleInEnglish", Msg::StartButton, Language::English, 1},
                      FallbackCase{"StaleInFinnish", Msg::StartButton, kFinnish, 1}),
    [](const auto& info) { return info.param.name; });

// What was left in stands translated: the fallback is for the texts missing, not the language.
TEST(Fallback, TheTextsLeftInStayTranslated) {
    const auto catalogue = Incomplete();
    for (const Msg msg : {Msg::OkButton, Msg::SeriesDone}) {
        EXPECT_EQ(catalogue->Text(msg, Language::English), Text(msg, Language::English));
    }
    EXPECT_EQ(catalogue->Text(Msg::StartButton, kArabic), Text(Msg::StartButton, kArabic));
    EXPECT_EQ(catalogue->CountText(Msg::SeriesDone, Language::English, 20),
              CountText(Msg::SeriesDone, Language::English, 20));
    EXPECT_NE(catalogue->Text(Msg::StartButton, kArabic),
              Text(Msg::StartButton, Language::Swedish));
}

} // namespace
} // namespace vindeka
