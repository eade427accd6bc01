#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vindeka/series/SeriesNoHalfLife.h"
#include "vindeka/series/SeriesSummary.h"

namespace vindeka {
namespace {

constexpr int kHelium = 1;
constexpr int kKoldioxid = 2;

// Tubes the dialogs accept on purpose that stop the clock or run it backwards, beside an
// ordinary one; every gas alike.
struct TubeCase {
    const char* name;
    double diameterMm;
    double lengthMm;
    NoHalfLife reason;
};

class Tubes : public ::testing::TestWithParam<TubeCase> {};

TEST_P(Tubes, GiveEveryGasTheSameReason) {
    for (int gas = 0; gas < kGasCount; ++gas) {
        EXPECT_EQ(NoHalfLifeOf({gas, 0.5, GetParam().diameterMm, GetParam().lengthMm}),
                  GetParam().reason)
            << gas;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Tubes,
    ::testing::Values(TubeCase{"LengthZero", 10, 0, NoHalfLife::ClockStill},
                      TubeCase{"LengthMinusZero", 10, -0.0, NoHalfLife::ClockStill},
                      TubeCase{"DiameterHuge", 1e300, 200, NoHalfLife::ClockStill},
                      TubeCase{"LengthNegative", 10, -200, NoHalfLife::ClockBackwards},
                      TubeCase{"Ordinary", 10, 200, NoHalfLife::None},
                      TubeCase{"TinyLength", 10, 1e-300, NoHalfLife::None}),
    [](const auto& info) { return std::string(info.param.name); });

// The sentence below the series table, which both editions show: every gas named, with why.
std::string Sentences(double lengthMm, std::vector<Gas> gases, Language language) {
    SeriesPlan plan;
    plan.gases = std::move(gases);
    plan.lengthMm = lengthMm;
    plan.runsPerGas = 2;
    std::vector<SeriesRunRecord> records = PlanRecords(plan);
    for (SeriesRunRecord& r : records) {
        r.finished = true; // and no fit, as such a tube gives
    }
    return GrahamSentences(SummariseSeries(plan, records), ",", language);
}

TEST(SeriesNoHalfLife, TheSentenceNamesEveryGasAndWhy) {
    EXPECT_EQ(Sentences(0, {kHelium, kKoldioxid}, Language::Swedish),
              "Helium: ingen halveringstid, eftersom klockan står still med det här röret "
              "(längden 0, eller ett så vitt rör att tidsskalan blir 0). Koldioxid: ingen "
              "halveringstid, eftersom klockan står still med det här röret (längden 0, eller ett "
              "så vitt rör att tidsskalan blir 0).");
    EXPECT_EQ(Sentences(-200, {kKoldioxid, kHelium}, Language::English),
              "Carbon dioxide: no half-life, because the clock runs backwards when the tube has a "
              "negative length. Helium: no half-life, because the clock runs backwards when the "
              "tube has a negative length.");
    EXPECT_EQ(Sentences(0, {kHelium}, Language::English),
              "Helium: no half-life, because the clock stands still with this tube (a length of 0, "
              "or a tube so wide that the time scale is 0).");
    // A tube that lets the clock go says nothing of it: too few runs gave a half-life.
    EXPECT_EQ(Sentences(200, {kHelium, kKoldioxid}, Language::Swedish),
              "Koldioxid: för få körningar med halveringstid för att jämföra med Grahams lag "
              "(minst två för varje gas).");
}

} // namespace
} // namespace vindeka
