/*
 * Exercises the table of finished runs from a run history through to its text. Each test fills a
 * RunHistory with AddExactRun, turns it into rows with BuildRunTable, then checks the numbers in
 * the rows or the cells, note and tab-separated text made from them. Each row refers by index to a
 * reference row in the same tube, and both ratio columns are taken against that row. The remaining
 * tests check the rounding of a half-life with its error, and the units and names in the key under
 * the plot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ExactRun.h"
#include "vindeka/diagram/RunTable.h"

namespace vindeka {
namespace {

using testing::AddExactRun;

TEST(RunTable, RatiosAgainstTheFirstRunInTheSameTubeAndGrahamsLaw) {
    RunHistory history;
    AddExactRun(history, {2, 0.5, 10, 200}, 1000);  // Koldioxid
    AddExactRun(history, {1, 0.5, 10, 200}, 301.6); // Helium, same tube
    AddExactRun(history, {1, 0.5, 5, 200}, 1206);   // Helium, narrower tube: a reference too
    AddExactRun(history, {2, 0.5, 5, 200}, 4000);   // Koldioxid in the narrower tube
    const auto rows = BuildRunTable(history);
    // The checks below index rows and dereference optionals, so a wrong row count has to stop the
    // test here.
    ASSERT_EQ(rows.size(), 4u);

    EXPECT_EQ(rows[0].reference, 0u);
    EXPECT_DOUBLE_EQ(*rows[0].halfLifeRatio, 1.0);
    EXPECT_DOUBLE_EQ(*rows[0].grahamRatio, 1.0);
    EXPECT_EQ(rows[1].reference, 0u);
    // 301.6 s over the reference's 1000 s gives 0.3016. Graham's column uses molar masses alone,
    // √(4.003 / 44.01) ≈ 0.3016, so the two columns agree only because the run was given a
    // half-life that follows the law.
    EXPECT_NEAR(*rows[1].halfLifeRatio, 0.3016, 1e-9);
    EXPECT_NEAR(*rows[1].grahamRatio, std::sqrt(4.003 / 44.01), 1e-12);
    EXPECT_EQ(rows[2].reference, 2u) << "another tube has its own reference";
    EXPECT_DOUBLE_EQ(*rows[2].halfLifeRatio, 1.0);
    EXPECT_EQ(rows[3].reference, 2u);
    // Divided by row 2 (1206 s), not by the Koldioxid run of row 0: 4000 / 1206 ≈ 3.317. Here the
    // reference is the lighter gas, so both ratios exceed 1.
    EXPECT_NEAR(*rows[3].halfLifeRatio, 4000 / 1206.0, 1e-9);
    EXPECT_NEAR(*rows[3].grahamRatio, std::sqrt(44.01 / 4.003), 1e-12);

    // 80 molecules: an error of about 16 % of the half-life, and the half-life rounded to it.
    EXPECT_EQ(RunRowCells(rows[1], ",", Language::Swedish),
              (RunTableCells{"Helium", "4,003", "10", "200", "302", "47", "0,302", "0,302"}));
    // The error, 630, has its second digit in the tens, so the half-life is written to the tens as
    // well: 4000. The ratios keep three decimals whatever the error.
    EXPECT_EQ(RunRowCells(rows[3], ",", Language::Swedish),
              (RunTableCells{"Koldioxid", "44,01", "5", "200", "4000", "630", "3,317", "3,316"}));
    // Only the part from "Reference" on is compared, which skips the explanation before it. Row
    // numbers in the note count from 1, so reference index 2 is written as row 3.
    const std::string note = RunTableNote(rows, ",", Language::English);
    EXPECT_EQ(note.substr(note.find("Reference")), "Reference for d = 10 mm, L = 200 mm: row 1. "
                                                   "Reference for d = 5 mm, L = 200 mm: row 3.");
}

// The start-up run, shorter than a half-life, gets no half-life; in its tube it stays the
// reference for Graham's column, and the next tube's reference is its first run with one.
TEST(RunTable, RunWithoutHalfLifeLeavesItsCellsEmptyAndIsNoReference) {
    RunHistory history;
    AddExactRun(history, {2, 0.5, 8, 100}, 1000, 40); // down to 0.58 only
    AddExactRun(history, {2, 0.5, 10, 200}, 900, 40);
    AddExactRun(history, {1, 0.5, 10, 200}, 300);
    AddExactRun(history, {2, 0.5, 10, 200}, 1000);
    const auto rows = BuildRunTable(history);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[0].fit.has_value());
    EXPECT_FALSE(rows[1].fit.has_value());
    EXPECT_EQ(rows[0].reference, 0u);
    EXPECT_DOUBLE_EQ(*rows[0].grahamRatio, 1.0);
    // Row 1 comes first in this tube but has no fit, so even this earlier row points forward to
    // row 2. A reference index can therefore be greater than the row's own.
    for (const std::size_t r : {1u, 2u, 3u}) {
        EXPECT_EQ(rows[r].reference, 2u) << "row " << r + 1;
    }
    EXPECT_FALSE(rows[1].halfLifeRatio.has_value());
    // Graham's ratio needs only the two gases, so it is present even though the run has no
    // half-life to compare.
    EXPECT_NEAR(*rows[1].grahamRatio, std::sqrt(44.01 / 4.003), 1e-12);
    EXPECT_NEAR(*rows[3].halfLifeRatio, 1000 / 300.0, 1e-9);
    EXPECT_NEAR(*rows[3].grahamRatio, std::sqrt(44.01 / 4.003), 1e-12);
    const RunTableCells cells = RunRowCells(rows[0], ".", Language::Swedish);
    // Cells 4 to 6 are the half-life, its error and the half-life ratio. They are empty strings,
    // not zeros.
    EXPECT_EQ(cells[4], "");
    EXPECT_EQ(cells[5], "");
    EXPECT_EQ(cells[6], "");
    EXPECT_EQ(RunTableNote(rows, ",", Language::Swedish),
              "t½ passas till punkterna med molbråk mellan 0,9 och 0,1 och visas när molbråket "
              "har nått 0,5; till dess står –. Grahams lag: t½ / t½₁ = √(M / M₁), där index 1 "
              "är referensraden i samma rör. Referens för d = 8 mm, L = 100 mm: rad 1. "
              "Referens för d = 10 mm, L = 200 mm: rad 3.");
}

TEST(RunTable, TabSeparatedTextForSpreadsheets) {
    RunHistory history;
    AddExactRun(history, {2, 0.5, 10, 200}, 1000);
    AddExactRun(history, {1, 0.5, 10, 200}, 301.6);
    // One heading line, then a line per run. Tabs stand between cells and not after the last one,
    // and the final row ends in a newline too.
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

// The error is rounded to two significant digits, and the half-life is then rounded to the same
// decimal place.
TEST_P(HalfLifeTexts, RoundedToTheErrorsSecondDigit) {
    HalfLifeFit fit;
    fit.halfLifeSeconds = GetParam().halfLife;
    fit.standardErrorSeconds = GetParam().error;
    EXPECT_EQ(HalfLifeText(fit, ",", Language::Swedish), GetParam().text);
}

// For 27844.3 ± 4547 the error becomes 4500, so the half-life is cut to hundreds: 27800. For
// 3.8612 ± 0.0523 it becomes 0.052, which gives three decimals: 3.861. An error of 1.0 keeps its
// zero as the second digit, and an error of 0, which has no such digit, leaves whole seconds.
INSTANTIATE_TEST_SUITE_P(Table, HalfLifeTexts,
                         ::testing::Values(HalfLifeTextCase{27844.3, 4547, "27800 ± 4500 s"},
                                           HalfLifeTextCase{3.8612, 0.0523, "3,861 ± 0,052 s"},
                                           HalfLifeTextCase{12.3, 1.0, "12,3 ± 1,0 s"},
                                           HalfLifeTextCase{8402, 0, "8402 ± 0 s"}));

TEST(RunTable, LabelNamesGasAndTube) {
    EXPECT_EQ(RunLabel({1, 0.5, 2.5, 200}, ",", Language::Swedish),
              "Helium, d = 2,5 mm, L = 200 mm");
}

// The key under the plot writes its units as the table's headings do in every language
// ("مم" and "ث" in Arabic, not "mm" and "s"): the unit after " / " in the headings of d and t½.
TEST(RunTable, KeyWritesTheUnitsAsTheHeadingsDo) {
    HalfLifeFit fit;
    fit.halfLifeSeconds = 302;
    fit.standardErrorSeconds = 47;
    for (const Language language : kLanguages) {
        const RunTableCells heading = RunTableHeading(language);
        // Takes what follows the last " / ", so "d / mm" gives "mm". It relies on the heading
        // having that separator, spaces included.
        const auto unit = [](const std::string& cell) {
            return cell.substr(cell.rfind(" / ") + 3);
        };
        const std::string label = RunLabel({1, 0.5, 2.5, 200}, ".", language);
        const std::string halfLife = HalfLifeText(fit, ".", language);
        EXPECT_NE(label.find(unit(heading[2])), std::string::npos) << label;
        EXPECT_NE(halfLife.find(unit(heading[4])), std::string::npos) << halfLife;
        // Where the heading itself says "mm" the label must contain it, so its absence can be
        // required only in the other languages.
        if (unit(heading[2]) != "mm") {
            EXPECT_EQ(label.find("mm"), std::string::npos) << label;
        }
    }
}

} // namespace
} // namespace vindeka
