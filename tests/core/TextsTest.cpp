#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/text/Language.h"
#include "vindeka/text/Texts.h"

namespace vindeka {
namespace {

// The places {1} .. {9} a text holds and its tabs (a table heading's columns), sorted: a
// translation may put the places in another order, but must keep every one.
std::vector<std::string> Shape(std::string_view text) {
    std::vector<std::string> shape;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
            shape.emplace_back(text.substr(i, 3));
        } else if (text[i] == '\t') {
            shape.emplace_back("tab");
        }
    }
    std::sort(shape.begin(), shape.end());
    return shape;
}

// Every language the build found translates every message, each plural form with the
// Swedish's places and columns. A message a language lacks shows in Swedish; this test names
// each such language and message, so that a translator knows what is left.
TEST(Catalogue, EveryLanguageTranslatesEveryMessageWithTheSamePlaces) {
    std::string missing;
    for (const Language language : kLanguages) {
        if (language == Language::Swedish) {
            continue;
        }
        for (int i = 0; i < kMessageCount; ++i) {
            const Msg msg = MsgAt(i);
            const int forms = HasPlural(msg) ? PluralFormCount(language) : 1;
            for (int form = 0; form < forms; ++form) {
                const std::optional<std::string_view> text = TranslationForm(msg, language, form);
                if (!text) {
                    missing += "\n  " + std::string(LanguageCode(language)) + ": " +
                               std::string(MsgName(msg)) + " (\"" +
                               std::string(Text(msg, Language::Swedish)) + "\")";
                    break;
                }
                EXPECT_EQ(Shape(*text), Shape(Text(msg, Language::Swedish)))
                    << LanguageCode(language) << ": " << MsgName(msg) << ", form " << form;
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "messages shown in Swedish for want of a translation:"
                                 << missing;
}

// Each language's header gives its name in itself, its direction, its decimal separator and
// plural forms whose expression reads and gives one of its forms for every count.
TEST(Catalogue, EveryLanguageHeaderIsComplete) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        EXPECT_FALSE(LanguageName(language).empty());
        EXPECT_FALSE(DecimalSeparator(language).empty());
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
        for (unsigned long n = 0; n <= 1000; ++n) {
            ASSERT_LT(PluralFormOf(language, n),
                      static_cast<std::size_t>(PluralFormCount(language)))
                << n;
        }
    }
    EXPECT_EQ(LanguageName(Language::Swedish), "Svenska");
    EXPECT_EQ(DecimalSeparator(Language::Swedish), ",");
    EXPECT_EQ(DecimalSeparator(Language::English), ".");
    EXPECT_FALSE(RightToLeft(Language::English));
}

TEST(Catalogue, NamesAreTheRolesAndUnique) {
    EXPECT_EQ(MsgName(Msg::MainTitle), "MainTitle");
    EXPECT_EQ(MsgName(Msg::SeriesColumns), "SeriesColumns");
    std::map<std::string_view, int> seen;
    for (int i = 0; i < kMessageCount; ++i) {
        EXPECT_EQ(seen[MsgName(MsgAt(i))]++, 0) << MsgName(MsgAt(i));
    }
}

TEST(Catalogue, FormatFillsThePlacesInEitherLanguage) {
    EXPECT_EQ(FormatCount(Msg::SeriesDone, Language::Swedish, 40, {"40"}), "Klar: 40 körningar.");
    EXPECT_EQ(FormatCount(Msg::SeriesDone, Language::English, 40, {"40"}), "Done: 40 runs.");
    EXPECT_EQ(FormatCount(Msg::SeriesDone, Language::English, 1, {"1"}), "Done: 1 run.");
    EXPECT_EQ(GasName(2, Language::Swedish), "Koldioxid");
    EXPECT_EQ(GasName(2, Language::English), "Carbon dioxide");
    // The heading and the keys of "Om Vindeka" follow the language; the keys' names do not.
    const AboutContent about = About(Language::English);
    EXPECT_EQ(about.heading.rfind("Vindeka ", 0), 0u);
    ASSERT_EQ(about.keys.size(), 5u); // F1, F2, F3, Esc and Tab
    EXPECT_EQ(about.keys[0].key, "F1");
    EXPECT_EQ(about.keys[0].does, "shows this box.");
    EXPECT_EQ(about.keys[0].command, KeyCommand::About);
    EXPECT_EQ(about.keys[1].command, KeyCommand::Diagram);
    EXPECT_EQ(about.keys[2].command, KeyCommand::Compare);
    EXPECT_EQ(about.keys[3].command, KeyCommand::None); // Esc: each box's own
    // Each language is named in itself whatever the language shown; the caption is not.
    ASSERT_EQ(about.languages.size(), kLanguages.size());
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        EXPECT_EQ(about.languages[i].language, kLanguages[i]);
        EXPECT_EQ(about.languages[i].caption, LanguageName(kLanguages[i]));
        EXPECT_EQ(about.languages[i].control, "Sprak-" + std::string(LanguageCode(kLanguages[i])));
        // The page declares the buttons by this prefix alone.
        EXPECT_TRUE(about.languages[i].control.starts_with(kLanguageControlPrefix));
    }
    EXPECT_EQ(about.languages[0].caption, "Svenska");
    EXPECT_EQ(about.languages[1].caption, "English");
    EXPECT_EQ(about.languageCaption, "Language:");
}

struct TagCase {
    const char* tags;
    Language language;
};

class FirstLanguageOf : public ::testing::TestWithParam<TagCase> {};

TEST_P(FirstLanguageOf, TheFirstTagWhenTheProgramSpeaksItElseSwedish) {
    EXPECT_EQ(FirstLanguage(GetParam().tags), GetParam().language) << GetParam().tags;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstLanguageOf,
    ::testing::Values(TagCase{"en", Language::English}, TagCase{"en-GB", Language::English},
                      TagCase{"EN-us", Language::English},
                      TagCase{"en_GB.UTF-8", Language::English},
                      TagCase{"en@quot", Language::English}, TagCase{"en:sv", Language::English},
                      TagCase{"en-US,sv", Language::English}, TagCase{"sv-SE", Language::Swedish},
                      TagCase{"sv:en", Language::Swedish}, TagCase{"qq-QQ,en", Language::Swedish},
                      TagCase{"C", Language::Swedish}, TagCase{"C.UTF-8", Language::Swedish},
                      TagCase{"POSIX", Language::Swedish}, TagCase{"", Language::Swedish},
                      TagCase{"engelska", Language::Swedish},
                      TagCase{"x-made-up", Language::Swedish}));

using Environment = std::map<std::string, std::string>;

Language FromEnvironment(const Environment& environment) {
    return LanguageFromEnvironment([&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

TEST(UserLanguage, TheFirstSetVariableDecides) {
    EXPECT_EQ(FromEnvironment({}), Language::Swedish);
    EXPECT_EQ(FromEnvironment({{"LANG", "C.UTF-8"}}), Language::Swedish);
    EXPECT_EQ(FromEnvironment({{"LANG", "en_GB.UTF-8"}}), Language::English);
    EXPECT_EQ(FromEnvironment({{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "sv_SE.UTF-8"}}),
              Language::Swedish);
    EXPECT_EQ(FromEnvironment({{"LANG", "sv_SE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}),
              Language::English);
    EXPECT_EQ(FromEnvironment({{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "sv:en"}}), Language::Swedish);
    // An empty variable counts as unset.
    EXPECT_EQ(FromEnvironment({{"LANGUAGE", ""}, {"LANG", "en_GB.UTF-8"}}), Language::English);
}

TEST(UserLanguage, CodesAreTheLanguagesFilesCodesExactly) {
    EXPECT_EQ(LanguageFromCode("sv"), Language::Swedish);
    EXPECT_EQ(LanguageFromCode("en"), Language::English);
    for (const char* code : {"", "EN", "en-GB", "qq", "svenska"}) {
        EXPECT_FALSE(LanguageFromCode(code).has_value()) << code;
    }
    // A chosen language is remembered by its code and read back as itself.
    for (const Language language : kLanguages) {
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
        EXPECT_EQ(LanguageOfTag(std::string(LanguageCode(language)) + "_XX.UTF-8"), language);
    }
}

TEST(UserLanguage, APageTakesLangThenTheBrowsersFirstTag) {
    EXPECT_EQ(PageLanguage("", "en-US,sv"), Language::English);
    EXPECT_EQ(PageLanguage("sv", "en-US,sv"), Language::Swedish);
    EXPECT_EQ(PageLanguage("en", "sv-SE"), Language::English);
    // A ?lang= of no language is passed over; a tag the engine made up never stops the page.
    EXPECT_EQ(PageLanguage("fr", "en-GB"), Language::English);
    EXPECT_EQ(PageLanguage("", "C"), Language::Swedish);
    EXPECT_EQ(PageLanguage("", ""), Language::Swedish);
}

TEST(Catalogue, GasesAreFoundByNameInEitherLanguageAndAnyCase) {
    EXPECT_EQ(GasByName("Koldioxid"), 2);
    EXPECT_EQ(GasByName("carbon dioxide"), 2);
    EXPECT_EQ(GasByName("HELIUM"), 1);
    EXPECT_EQ(GasByName("Vätgas"), 5);
    EXPECT_EQ(GasByName("hydrogen"), 5);
    for (const char* name : {"", "Radon", "Koldioxid ", "carbon"}) {
        EXPECT_FALSE(GasByName(name).has_value()) << name;
    }
    // The wider table, and the choices beyond it, by any language's name.
    EXPECT_EQ(GasByName("svavelhexafluorid"), 15);
    EXPECT_EQ(GasByName("Sulfur hexafluoride"), 15);
    EXPECT_EQ(GasChoiceByName("xenon"), 14);
    EXPECT_EQ(GasChoiceByName("Egen gas"), kOwnGasChoice);
    EXPECT_EQ(GasChoiceByName("own gas"), kOwnGasChoice);
    for (const char* name : {"X", "gas x", "Okänd gas X", "unknown gas x"}) {
        EXPECT_EQ(GasChoiceByName(name), kGasXChoice) << name;
    }
    EXPECT_FALSE(GasChoiceByName("Y").has_value());
}

} // namespace
} // namespace vindeka
