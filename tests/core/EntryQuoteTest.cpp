#include <gtest/gtest.h>

#include <string>

#include "vindeka/input/InputCheck.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/text/EntryQuote.h"

namespace vindeka {
namespace {

constexpr const char* kOpen = "\u2068";  // FIRST STRONG ISOLATE
constexpr const char* kClose = "\u2069"; // POP DIRECTIONAL ISOLATE

constexpr std::string_view kJoiner = "\u2060"; // WORD JOINER

std::string Isolated(const std::string& shown) {
    return kOpen + shown + kClose;
}

// The quote as it reads: without its word joiners, its no-break spaces as spaces.
std::string Read(std::string quote) {
    for (const auto& [from, to] :
         {std::pair<std::string_view, std::string_view>{kJoiner, ""}, {"\u00A0", " "}}) {
        for (std::size_t at = quote.find(from); at != std::string::npos; at = quote.find(from)) {
            quote.replace(at, from.size(), to);
        }
    }
    return quote;
}

std::string Repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// What was typed, and what the quote shows between its isolates.
struct QuoteCase {
    const char* name;
    std::string typed;
    std::string shown;
};

class Quotes : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quotes, ShowWhatWasTypedWithinAnIsolate) {
    EXPECT_EQ(Read(QuotedEntry(GetParam().typed)), Isolated(GetParam().shown));
}

std::string TwentyLines() {
    std::string paste;
    for (int line = 1; line <= 20; ++line) {
        paste += "rad " + std::to_string(line) + "\n";
    }
    return paste;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Quotes,
    ::testing::Values(
        QuoteCase{"Plain", "abc", "abc"}, QuoteCase{"Empty", "", ""},
        QuoteCase{"RightToLeftOverrideShown", "1\u202E5 abc", "1\uFFFD5 abc"},
        QuoteCase{"EveryDirectionControlShown",
                  "\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069\u200E\u200F\u061C",
                  Repeated("\uFFFD", 12)},
        QuoteCase{"LeadingTab", "\t1", "\u21E51"},
        QuoteCase{"TrailingBlanks", "1,5  ", "1,5\u2423\u2423"},
        QuoteCase{"BlanksWithinKept", " 1  5\u20026\u00A0", "\u24231  5 6\u2423"},
        QuoteCase{"LineBreaksOneSignEach", "1\r\n2\n3\r4", "1\u23CE2\u23CE3\u23CE4"},
        QuoteCase{"OtherControlsAsPictures", std::string("a\0b\x1B\x7F", 5),
                  "a\u2400b\u241B\u2421"},
        QuoteCase{"C1ControlAndBadBytes", "a\u0085b\u0090c\xFF\xC3", "a\u23CEb\uFFFDc\uFFFD\uFFFD"},
        QuoteCase{"OverlongAndSurrogateRefused", "\xC0\xAF\xED\xA0\x80", Repeated("\uFFFD", 5)},
        QuoteCase{"ArabicAndJoinersKept", "\u0661\u066B\u0665\u200D", "\u0661\u066B\u0665\u200D"},
        QuoteCase{"FortyOneCharactersWhole", Repeated("7", 41), Repeated("7", 41)},
        QuoteCase{"TenThousandShortened", "1" + Repeated("2", 9998) + "3",
                  "1" + Repeated("2", 19) + "\u2026" + Repeated("2", 19) + "3"},
        QuoteCase{"TwentyLinePaste", TwentyLines(),
                  "rad 1\u23CErad 2\u23CErad 3\u23CEra\u2026ad 18\u23CErad 19\u23CErad 20\u23CE"},
        // Four bytes a character: the cut counts characters, and every one stays whole.
        QuoteCase{"MultibyteAtTheCut", Repeated("\U0001F600", 30) + Repeated("ä", 30),
                  Repeated("\U0001F600", 20) + "\u2026" + Repeated("ä", 20)},
        QuoteCase{"ControlsCountedAsShown", Repeated("\t", 50),
                  Repeated("\u21E5", 20) + "\u2026" + Repeated("\u21E5", 20)}),
    [](const auto& info) { return info.param.name; });

// No line breaks within a quote: a word joiner wherever one could break (beside blanks, signs
// and punctuation), none between letters or digits, before a combining mark, within an emoji
// sequence or between Arabic letters, whose joining it could change.
TEST(Quotes, KeepTheirCharactersOnOneLine) {
    EXPECT_EQ(QuotedEntry("1 5-a/b"), Isolated("1\u2060\u00A0\u20605\u2060-\u2060a\u2060/\u2060b"));
    EXPECT_EQ(QuotedEntry("\tx"), Isolated("\u21E5\u2060x"));
    EXPECT_EQ(QuotedEntry(std::string(kQuotedMost + 1, 'x')),
              Isolated(std::string(kQuotedEnd, 'x') + "\u2060\u2026\u2060" +
                       std::string(kQuotedEnd, 'x')));
    for (const std::string whole : {"abc123", "e\u0301t\u00E9", "\u0633\u0644\u0627\u0645",
                                    "\U0001F469\u200D\U0001F4BB", "\U0001F44D\U0001F3FD"}) {
        EXPECT_EQ(QuotedEntry(whole), Isolated(whole));
    }
}

// The dialogs quote through it: the override can no longer turn the refusal's sentence, and
// the blank that made the number unreadable is in the message.
TEST(QuotedRefusals, IndataAndSeriesQuoteTheEntryAsShown) {
    const CheckedInput volume =
        CheckInput(2, {"1\u202E5 abc", "10", "200"}, ",", Language::Swedish);
    ASSERT_TRUE(volume.refusal.has_value());
    EXPECT_EQ(Read(volume.refusal->message),
              "”\u20681\uFFFD5 abc\u2069” i fältet för E-kolvens volym kan inte läsas som ett "
              "tal.\nSkriv ett tal med decimalkomma, till exempel 0,5.");

    const CheckedInput tab = CheckInput(2, {"0,5", "10", "\t1x"}, ",", *LanguageFromCode("ar"));
    ASSERT_TRUE(tab.refusal.has_value());
    EXPECT_NE(Read(tab.refusal->message).find("«\u2068\u21E51x\u2069»"), std::string::npos)
        << tab.refusal->message;

    const ApparatusInput apparatus{2, 0.5, 10, 200};
    GasTicks gases{};
    gases[2] = true;
    const CheckedSeries runs =
        CheckSeries({gases}, Repeated("9", 10000), "1", apparatus, Language::Swedish);
    ASSERT_TRUE(runs.refusal.has_value());
    EXPECT_EQ(Read(runs.refusal->message),
              "”\u2068" + Repeated("9", 20) + "\u2026" + Repeated("9", 20) +
                  "\u2069” kan inte användas som antal körningar.\n"
                  "Skriv ett heltal från 1 till 1000, till exempel 20.");
}

} // namespace
} // namespace vindeka
