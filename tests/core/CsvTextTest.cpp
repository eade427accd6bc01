#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vindeka/text/CsvText.h"

namespace vindeka {
namespace {

// Each language's separators: a spreadsheet of that language reads the numbers as numbers
// only when the fields are not separated by its decimal sign.
TEST(CsvText, FieldSeparatorIsNotTheLanguagesDecimalSign) {
    struct Case {
        Language language;
        std::string_view decimal;
        std::string_view field;
    };
    for (const Case& c : {Case{Language::Swedish, ",", ";"}, Case{Language::English, ".", ","}}) {
        SCOPED_TRACE(std::string(LanguageCode(c.language)));
        EXPECT_EQ(DecimalSeparator(c.language), c.decimal);
        EXPECT_EQ(CsvFieldSeparator(c.language), c.field);
    }
}

// A field is quoted only where a reader would otherwise split it, end it or trim it.
TEST(CsvText, QuotesOnlyWhatAReaderWouldMisread) {
    struct Case {
        std::string_view text;
        std::string_view separator;
        std::string_view written;
    };
    const Case cases[] = {
        {"0,995", ";", "0,995"},                     // a Swedish number among ";"
        {"0,995", ",", "\"0,995\""},                 // the same text among ","
        {"a;b", ";", "\"a;b\""},                     // the separator
        {"a;b", ",", "a;b"},                         // another language's separator is a letter
        {"t½ \"mätt\"", ";", "\"t½ \"\"mätt\"\"\""}, // quotes doubled
        {"två\nrader", ",", "\"två\nrader\""},       // a line break
        {"cr\r", ",", "\"cr\r\""},                   // a carriage return
        {" kant", ";", "\" kant\""},                 // a blank a reader may trim
        {"kant ", ";", "\"kant \""},
        {"Koldioxid", ";", "Koldioxid"},
        {"√(M / M₁)", ",", "√(M / M₁)"}, // letters beyond ASCII pass as they are
        {"", ";", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.text, c.separator), c.written) << c.text;
    }
}

TEST(CsvText, LinesEndWithCrLf) {
    std::string text;
    AppendCsvLine(text, std::vector<std::string>{"Gas", "1,5", ""}, ";");
    AppendCsvLine(text, std::vector<std::string>{"x;y"}, ";");
    EXPECT_EQ(text, "Gas;1,5;\r\n\"x;y\"\r\n");
}

} // namespace
} // namespace vindeka
