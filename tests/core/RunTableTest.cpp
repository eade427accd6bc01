/*
 * Builds run tables from histories filled with exact runs and checks the figures, then the text
 * made from them. BuildRunTable compares runs with the first one, by measured half-life and by
 * Graham's law; RunRowCells turns a row into rounded text, and RunTableText joins the rows with
 * tabs. A figure that cannot be given is an empty optional in the row and an empty cell in the
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ExactRun.h"
#include "vindeka/diagram/RunTable.h"

namespace vindeka {
namespace {

using testing::AddExactRun;

TEST(RunTable, RatiosAgainstTheFirstRunAndGrahamsLaw) {
    RunHistory history;
    AddExactRun(history, {2, 0.5, 10, 200}, 1000);  // Koldioxid
    AddExactRun(history, {1, 0.5, 10, 200}, 301.6); // Helium, same tube
    AddExactRun(history, {1, 0.5, 5, 200}, 1206);   // Helium, narrower tube
    const auto rows = BuildRunTable(history);
    ASSERT_EQ(rows.size(), 3u);

    EXPECT_DOUBLE_EQ(*rows[0].halfLifeRatio, 1.0);
    EXPECT_DOUBLE_EQ(*rows[0].grahamRatio, 1.0);
    // The measured ratio is 301.6 / 1000; the law's, from the molar masses alone, is also about
    // 0.3016.
    EXPECT_NEAR(*rows[1].halfLifeRatio, 0.3016, 1e-9);
    EXPECT_NEAR(*rows[1].grahamRatio, std::sqrt(4.003 / 44.01), 1e-12);
    EXPECT_NEAR(*rows[2].halfLifeRatio, 1.206, 1e-9);
    EXPECT_FALSE(rows[2].grahamRatio.has_value()) << "another tube does not compare";

    // 80 molecules: an error of about 16 % of the half-life, and the half-life rounded to it.
    EXPECT_EQ(RunRowCells(rows[1], ",", Language::Swedish),
              (RunTableCells{"Helium", "4,003", "10", "200", "302", "47", "0,302", "0,302"}));
    // An error of 190 has its second digit in the tens, so 1206 becomes 1210, while the ratio
    // still comes from the unrounded 1206.
    EXPECT_EQ(RunRowCells(rows[2], ",", Language::Swedish),
              (RunTableCells{"Helium", "4,003", "5", "200", "1210", "190", "1,206", ""}));
}

TEST(RunTable, RunWithoutHalfLifeLeavesItsCellsEmpty) {
    RunHistory history;
    history.SetApparatus({2, 0.5, 10, 200});
    history.StartRun();
    // One census with all 80 molecules still inside shows no decay, so no half-life can be fitted.
    history.AddCensus({18, 1.0, 80, 80});
    AddExactRun(history, {1, 0.5, 10, 200}, 300);
    const auto rows = BuildRunTable(history);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].fit.has_value());
    EXPECT_FALSE(rows[1].halfLifeRatio.has_value()) << "nothing to compare with";
    // The law needs only the two gases and the same tube, not a fit.
    EXPECT_TRUE(rows[1].grahamRatio.has_value());
    const RunTableCells cells = RunRowCells(rows[0], ".", Language::Swedish);
    EXPECT_EQ(cells[4], "");
    EXPECT_EQ(cells[5], "");
    EXPECT_EQ(cells[6], "");
}

TEST(RunTable, TabSeparatedTextForSpreadsheets) {
    RunHistory history;
    AddExactRun(history, {2, 0.5, 10, 200}, 1000);
    AddExactRun(history, {1, 0.5, 10, 200}, 301.6);
    const std::string text = RunTableText(BuildRunTable(history), ",", Language::Swedish);
    EXPECT_EQ(text, "Gas\tM / (g/mol)\td / mm\tL / mm\tt½ / s\tMedelfel / s\tt½ / t½₁\t"
                    "√(M / M₁)\n"
                    "Koldioxid\t44,01\t10\t200\t1000\t160\t1,000\t1,000\n"
                    "Helium\t4,003\t10\t200\t302\t47\t0,302\t0,302\n");
}

struct HalfLifeTextCase {
    double halfLife;
    double error;
    const char* text; // with "," as separator
};

class HalfLifeTexts : public ::testing::TestWithParam<HalfLifeTextCase> {};

// The error's second digit sets the last place of both numbers: 4547 becomes 4500, so 27844.3 is
// cut to hundreds, 27800. A zero error has no such digit, and 8402 stays whole.
TEST_P(HalfLifeTexts, RoundedToTheErrorsSecondDigit) {
    HalfLifeFit fit;
    fit.halfLifeSeconds = GetParam().halfLife;
    fit.standardErrorSeconds = GetParam().error;
    EXPECT_EQ(HalfLifeText(fit, ","), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, HalfLifeTexts,
                         ::testing::Values(HalfLifeTextCase{27844.3, 4547, "27800 ± 4500 s"},
                                           HalfLifeTextCase{3.8612, 0.0523, "3,861 ± 0,052 s"},
                                           HalfLifeTextCase{12.3, 1.0, "12,3 ± 1,0 s"},
                                           HalfLifeTextCase{8402, 0, "8402 ± 0 s"}));

TEST(RunTable, LabelNamesGasAndTube) {
    EXPECT_EQ(RunLabel({1, 0.5, 2.5, 200}, ",", Language::Swedish),
              "Helium, d = 2,5 mm, L = 200 mm");
}

} // namespace
} // namespace vindeka
