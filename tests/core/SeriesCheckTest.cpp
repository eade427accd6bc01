/*
 * Checks the path from the series dialog's raw entries to a plan, and from the plan to its run
 * records and texts. CheckSeries takes ticks, typed texts and the apparatus of Indata, and gives
 * either a refusal, naming one field with a message, or a SeriesPlan. PlanRecords then lists the
 * runs of that plan, and SummariseSeries and GrahamSentences work from the two together. The
 * refusal has to be looked at before the plan is used, which is why the tests assert on it first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "vindeka/series/SeriesCheck.h"
#include "vindeka/series/SeriesSummary.h"

namespace vindeka {
namespace {

// The position in the array is the gas number: index 1 is Helium and index 2 Koldioxid.
constexpr GasTicks kHeliumAndKoldioxid = {false, true, true, false, false, false};
constexpr ApparatusInput kTube{kDefaultGasIndex, 0.5, 7.5, 150}; // Koldioxid in Indata

// What the dialog says for its entries, written out in full.
struct SeriesRefusalCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    GasTicks ticked;
    // The text as typed, blanks included, since parsing it is part of what is tested.
    const char* runs;
    const char* seed;
    SeriesField field;
    const char* message;
};

class SeriesRefusals : public ::testing::TestWithParam<SeriesRefusalCase> {};

TEST_P(SeriesRefusals, NameTheEntryAndSayWhatIsWrong) {
    const SeriesRefusalCase& c = GetParam();
    const CheckedSeries checked = CheckSeries({c.ticked}, c.runs, c.seed, kTube, Language::Swedish);
    ASSERT_TRUE(checked.refusal.has_value());
    EXPECT_EQ(checked.refusal->field, c.field);
    EXPECT_EQ(checked.refusal->message, c.message);
}

// Each case spoils one entry and leaves the others valid, so the field named can come from that
// entry alone. The limits are tried just outside: 0 and 1001 runs, seeds -1 and 4294967296 (2^32).
// In the message the typed text stands between directional isolates (U+2068, U+2069), blanks are
// shown as ␣, and word joiners (U+2060) sit between digits and the signs or blanks beside them.
// "2,5" is refused although the comma is a decimal separator in Swedish.
INSTANTIATE_TEST_SUITE_P(
    Table, SeriesRefusals,
    ::testing::Values(
        SeriesRefusalCase{"NoGas", {}, "20", "1", SeriesField::Gases, "Välj minst en gas."},
        SeriesRefusalCase{"ZeroRuns", kHeliumAndKoldioxid, "0", "1", SeriesField::Runs,
                          "”\u20680\u2069” kan inte användas som antal körningar.\n"
                          "Skriv ett heltal från 1 till 1000, till exempel 20."},
        SeriesRefusalCase{
            "TooManyRuns", kHeliumAndKoldioxid, " 1001 ", "1", SeriesField::Runs,
            "”\u2068␣\u20601001\u2060␣\u2069” kan inte användas som antal körningar.\n"
            "Skriv ett heltal från 1 till 1000, till exempel 20."},
        SeriesRefusalCase{"FractionOfRuns", kHeliumAndKoldioxid, "2,5", "1", SeriesField::Runs,
                          "”\u20682\u2060,\u20605\u2069” kan inte användas som antal körningar.\n"
                          "Skriv ett heltal från 1 till 1000, till exempel 20."},
        SeriesRefusalCase{"NegativeSeed", kHeliumAndKoldioxid, "20", "-1", SeriesField::Seed,
                          "”\u2068-\u20601\u2069” kan inte användas som frö.\n"
                          "Skriv ett heltal från 0 till 4294967295."},
        SeriesRefusalCase{"SeedBeyond32Bits", kHeliumAndKoldioxid, "20", "4294967296",
                          SeriesField::Seed,
                          "”\u20684294967296\u2069” kan inte användas som frö.\n"
                          "Skriv ett heltal från 0 till 4294967295."},
        SeriesRefusalCase{"EmptySeed", kHeliumAndKoldioxid, "20", "", SeriesField::Seed,
                          "”\u2068\u2069” kan inte användas som frö.\n"
                          "Skriv ett heltal från 0 till 4294967295."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckSeries, PutsTheGasOfIndataFirstAndTakesTheTubeAndTheEntries) {
    // Both numbers are at their upper limits, and the blanks around 1000 are accepted. Gases 0, 1
    // and 2 are ticked and Indata holds gas 2, so 2 moves to the front and 0 and 1 keep their
    // order.
    const CheckedSeries checked = CheckSeries({GasTicks{true, true, true, false, false, false}},
                                              " 1000 ", "4294967295", kTube, Language::Swedish);
    ASSERT_FALSE(checked.refusal.has_value());
    const SeriesPlan& plan = checked.plan;
    EXPECT_EQ(plan.gases, (std::vector<Gas>{2, 0, 1})); // Koldioxid, then in table order
    EXPECT_EQ(plan.runsPerGas, 1000);
    EXPECT_EQ(plan.seed, 4294967295u);
    EXPECT_EQ(plan.diameterMm, 7.5);
    EXPECT_EQ(plan.lengthMm, 150);
    EXPECT_EQ(plan.volumeLitres, 0.5);
}

TEST(CheckSeries, KeepsTableOrderWhenTheGasOfIndataIsNotTicked) {
    // Indata's gas, 2, is not ticked and is not added to the plan either. One run and seed 0 are
    // the lowest values accepted.
    const CheckedSeries checked = CheckSeries({GasTicks{false, false, false, true, true, false}},
                                              "1", "0", kTube, Language::Swedish);
    ASSERT_FALSE(checked.refusal.has_value());
    EXPECT_EQ(checked.plan.gases, (std::vector<Gas>{3, 4}));
}

// Koldioxid in Indata is paired with Helium, and another gas, here 5, with Koldioxid, so two gases
// are ticked in both cases.
TEST(DefaultSeriesGases, TickTheGasOfIndataAndKoldioxidOrHelium) {
    EXPECT_EQ(DefaultSeriesGases(kDefaultGasIndex), kHeliumAndKoldioxid);
    EXPECT_EQ(DefaultSeriesGases(5), (GasTicks{false, false, true, false, false, true}));
}

TEST(SeriesTexts, WriteTheTubeAndTheStateInTheUsersSeparator) {
    EXPECT_EQ(SeriesTubeText(kTube, ",", Language::Swedish),
              "Röret som i Indata: innerdiameter d = 7,5 mm, längd L = 150 mm.");
    EXPECT_EQ(SeriesRunningText(40, 2, Language::Swedish), "Kör 40 körningar på 2 trådar …");
    // No more threads are named than there are runs: 3 runs with 8 threads available gives 3.
    EXPECT_EQ(SeriesRunningText(3, 8, Language::Swedish), "Kör 3 körningar på 3 trådar …");
    EXPECT_EQ(SeriesEndedText(7, 40, true, Language::Swedish),
              "Avbruten: 7 av 40 körningar blev klara.");
    EXPECT_EQ(SeriesEndedText(40, 40, false, Language::Swedish), "Klar: 40 körningar.");
    SeriesPlan plan =
        CheckSeries({kHeliumAndKoldioxid}, "20", "4294967295", kTube, Language::Swedish).plan;
    // The plan holds 2 gases with 20 runs each, 40 in all. A completed series names just that
    // number, while an interrupted one sets the finished runs against the total, 7 of 40.
    EXPECT_EQ(SeriesResultHeading(plan, 40, false, ".", Language::Swedish),
              "40 körningar, frö 4294967295, d = 7.5 mm, L = 150 mm.");
    EXPECT_EQ(SeriesResultHeading(plan, 7, true, ",", Language::Swedish),
              "Avbruten serie: 7 av 40 körningar, frö 4294967295, d = 7,5 mm, L = 150 mm.");
    // With a single gas there is nothing to compare, and the sentence says so even though none of
    // the planned runs has finished.
    plan.gases = {1};
    EXPECT_EQ(GrahamSentences(SummariseSeries(plan, PlanRecords(plan)), ",", Language::Swedish),
              "Välj minst två gaser för att jämföra med Grahams lag.");
}

TEST(PlanRecords, ListEveryRunGasByGasWithItsOwnSeed) {
    SeriesPlan plan;
    plan.gases = {2, 1};
    plan.runsPerGas = 2;
    plan.seed = 7;
    const std::vector<SeriesRunRecord> records = PlanRecords(plan);
    ASSERT_EQ(records.size(), 4u);
    // Two runs of each gas in the plan's order, gas 2 before gas 1. Because the records lie gas by
    // gas, i % 2 is the run's number within its gas, counted from 0.
    const int gases[] = {2, 2, 1, 1};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].gas, gases[i]);
        EXPECT_EQ(records[i].run, static_cast<int>(i % 2));
        // The seed is worked out from the series' seed, the gas and the run number, not from the
        // record's place in the list.
        EXPECT_EQ(records[i].seed, SeriesRunSeed(7, gases[i], static_cast<int>(i % 2)));
        EXPECT_FALSE(records[i].finished);
    }
}

} // namespace
} // namespace vindeka
