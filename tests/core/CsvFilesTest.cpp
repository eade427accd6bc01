#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExactRun.h"
#include "vindeka/diagram/RunsCsv.h"
#include "vindeka/series/SeriesCsv.h"

// The files "Spara …" saves from the diagram's two pages, whole, in both languages: the
// byte-order mark, the language's separators, the headings with their units and every
// number as the program writes it.

namespace vindeka {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct Expected {
    Language language;
    std::string text;
};

// One run of Koldioxid too short for a half-life: a line per census, each with the run's
// number and row of the table (its half-life and ratio empty) beside the time and fraction as
// the main window writes them (single precision, 7 digits).
TEST(CsvFiles, RunsPageInBothLanguages) {
    RunHistory history;
    history.SetApparatus({2, 0.5, 10, 200});
    history.StartRun();
    history.AddCensus({0.5, 1.0, 80, 80});
    history.AddCensus({1.25, 0.9875, 79, 80});
    history.AddCensus({123456.7, 1.0 / 3, 20, 60});
    const Expected expected[] = {
        {Language::Swedish,
         std::string(kBom) +
             "Körning;Gas;M / (g/mol);d / mm;L / mm;t½ / s;Medelfel / s;t½ / t½₁;√(M / M₁);"
             "Tid / s;Molbråk\r\n"
             "1;Koldioxid;44,01;10;200;;;;1,000;0,5;1\r\n"
             "1;Koldioxid;44,01;10;200;;;;1,000;1,25;0,9875\r\n"
             "1;Koldioxid;44,01;10;200;;;;1,000;123456,7;0,3333333\r\n"},
        {Language::English,
         std::string(kBom) +
             "Run,Gas,M / (g/mol),d / mm,L / mm,t½ / s,Std. error / s,t½ / t½₁,√(M / M₁),"
             "Time / s,Mole fraction\r\n"
             "1,Carbon dioxide,44.01,10,200,,,,1.000,0.5,1\r\n"
             "1,Carbon dioxide,44.01,10,200,,,,1.000,1.25,0.9875\r\n"
             "1,Carbon dioxide,44.01,10,200,,,,1.000,123456.7,0.3333333\r\n"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(RunsCsv(history, e.language), e.text);
    }
}

// Two fitted runs: every census under its run's number and with its run's half-life and its
// ratio to the first, the runs one after the other, no empty line between them.
TEST(CsvFiles, RunsPageNumbersEachRunAndItsCensuses) {
    RunHistory history;
    testing::AddExactRun(history, {2, 0.5, 10, 200}, 1000, 60);
    testing::AddExactRun(history, {1, 0.5, 10, 200}, 301.6, 60);
    const std::string text = RunsCsv(history, Language::Swedish);
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos);
    const std::string first = "\r\n1;Koldioxid;44,01;10;200;1000;180;1,000;1,000;0;1\r\n"
                              "1;Koldioxid;44,01;10;200;1000;180;1,000;1,000;20;0,9862327\r\n";
    const std::string last = "\r\n2;Helium;4,003;10;200;302;55;0,302;0,302;355,888;0,4413515\r\n";
    EXPECT_NE(text.find(first), std::string::npos) << text.substr(0, 400);
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// A series of Koldioxid and Helium: a line per finished run (a run still going is left out, a
// run without a half-life has an empty cell), each with its gas's figures of the series table.
TEST(CsvFiles, SeriesPageInBothLanguages) {
    SeriesPlan plan;
    plan.gases = {2, 1};
    std::vector<SeriesRunRecord> records = {
        {.gas = 2, .run = 0, .seed = 7, .finished = true, .fit = HalfLifeFit{1234.56, 50, 20}},
        {.gas = 1, .run = 0, .seed = 8, .finished = true, .fit = HalfLifeFit{345.67, 20, 20}},
        {.gas = 1, .run = 1, .seed = 9, .finished = false, .fit = std::nullopt},
        {.gas = 1, .run = 2, .seed = 4294967295U, .finished = true, .fit = std::nullopt},
    };
    const std::vector<GasSummary> summaries = SummariseSeries(plan, records);
    const Expected expected[] = {
        {Language::Swedish, std::string(kBom) +
                                "Gas;Körning;Frö;Halveringstid (s);n;t½ medel / s;Medelfel / s;"
                                "Standardavvikelse / s;Kvot;Medelfel kvot;√(M / M₁)\r\n"
                                "Koldioxid;1;7;1234,6;1;1235;;;1,000;;1,000\r\n"
                                "Helium;1;8;345,7;1;346;;;0,280;;0,302\r\n"
                                "Helium;3;4294967295;;1;346;;;0,280;;0,302\r\n"},
        {Language::English, std::string(kBom) +
                                "Gas,Run,Seed,Half-life (s),n,Mean t½ / s,Std. error / s,"
                                "Std. deviation / s,Ratio,Std. error of ratio,√(M / M₁)\r\n"
                                "Carbon dioxide,1,7,1234.6,1,1235,,,1.000,,1.000\r\n"
                                "Helium,1,8,345.7,1,346,,,0.280,,0.302\r\n"
                                "Helium,3,4294967295,,1,346,,,0.280,,0.302\r\n"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(SeriesCsv(records, summaries, e.language), e.text);
    }
}

} // namespace
} // namespace vindeka
