/*
 * Checks the census of molecules in the flask and the clock tick that takes it. The census tests
 * put molecules at chosen points and read back the counts, the mole fraction and the weight; the
 * tick tests place them from a fixed seed and follow the shown time. Both work on one
 * SimulationState, whose TickCount links them: it decides when a tick takes a census, and the
 * census sets it back to 0. Fractions and weights are compared as output text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestDoubles.h"
#include "vindeka/model/Clock.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/Placement.h"
#include "vindeka/text/NumberText.h"

namespace vindeka {
namespace {

struct Molecule {
    double x, y;
    std::int16_t colour;
};

// Molecules are numbered from 1, so molecules[0] goes to slot 1 and slot 0 is left as the state
// made it. The caller must not pass more than the state's arrays hold.
std::unique_ptr<SimulationState> WithMolecules(const std::vector<Molecule>& molecules) {
    auto state = std::make_unique<SimulationState>();
    state->MoleculeCount = static_cast<std::int16_t>(molecules.size());
    for (std::size_t k = 0; k < molecules.size(); ++k) {
        state->PosX[k + 1] = molecules[k].x;
        state->PosY[k + 1] = molecules[k].y;
        state->MoleculeColour[k + 1] = molecules[k].colour;
    }
    state->WeightChange = kStartWeightChange;
    // Not 0, so that a test can see the census reset the counter.
    state->TickCount = 10;
    return state;
}

constexpr std::int16_t G = kColourOriginalGas;
constexpr std::int16_t A = kColourAir;

struct CountCase {
    const char* name;
    Molecule molecule;
    bool counted;
};

class CensusBoundary : public ::testing::TestWithParam<CountCase> {};

TEST_P(CensusBoundary, CountsOnlyStrictlyInsideTheBodyOrTheTube) {
    auto state = WithMolecules({GetParam().molecule});
    const CensusResult r = TakeCensus(*state);
    EXPECT_EQ(r.inside, GetParam().counted ? 1 : 0);
    EXPECT_EQ(r.originalGas, GetParam().counted ? 1 : 0);
    // The count is also left in the state and must agree with the one returned.
    EXPECT_EQ(state->GasInFlaskCount, r.originalGas);
    EXPECT_EQ(state->TickCount, 0);
}

// A molecule exactly on a boundary is not counted. The body ends at x = 0.95, so 0.949 is inside
// and 0.95 is not; the tube's wall is at x = 0.08 and its mouth at y = 1.4. At y = 1.0, where body
// and tube meet, a molecule belongs to neither, even in the middle of the opening.
INSTANTIATE_TEST_SUITE_P(Boundaries, CensusBoundary,
                         ::testing::Values(CountCase{"Centre", {0, 0.5, G}, true},
                                           CountCase{"Bore", {0.05, 1.2, G}, true},
                                           CountCase{"Rim", {0, 1.0, G}, false},
                                           CountCase{"Mouth", {0, 1.4, G}, false},
                                           CountCase{"BoreWall", {0.08, 1.1, G}, false},
                                           CountCase{"BodyEdge", {0.95, 0.0, G}, false},
                                           CountCase{"StripInsideFlask", {0.97, 0.0, G}, false},
                                           CountCase{"JustInsideBody", {0.949, 0.0, G}, true},
                                           CountCase{"Outside", {1.23, 0.1, G}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Census, FractionAndWeightFromTheMoleculesInside) {
    std::vector<Molecule> molecules(75, {0, 0.5, G});
    molecules.insert(molecules.end(), 125, {0.1, 0.2, A});
    auto state = WithMolecules(molecules);
    state->PosX[0] = 0; // molecule 0 stands inside but is never counted
    state->PosY[0] = 0.5;
    state->MoleculeColour[0] = G;

    const CensusResult r = TakeCensus(*state);

    // 75 of the 200 inside are the original gas, so the fraction is 75 / 200 = 0.375. The weight
    // is that fraction of the full flask's weight change: 0.375 × 0.3049605 = 0.1143602 g.
    EXPECT_EQ(r.originalGas, 75);
    EXPECT_EQ(r.inside, 200);
    EXPECT_EQ(RoundedToSingleText(r.moleFraction, "."), "0.375");
    EXPECT_EQ(RoundedToSingleText(r.moleFraction, ","), "0,375");
    EXPECT_EQ(RoundedToSingleText(r.weightGrams, "."), "0.1143602");
}

// What a census shows for a few small populations, the weight change of the flask given.
struct ShownCase {
    const char* name;
    std::vector<Molecule> molecules;
    double weightChange; // g, flask full of the gas
    const char* separator;
    int inside;
    const char* fraction;
    const char* weight;
};

class CensusShows : public ::testing::TestWithParam<ShownCase> {};

TEST_P(CensusShows, FractionAndWeightAsTheOutputsWriteThem) {
    const ShownCase& c = GetParam();
    auto state = WithMolecules(c.molecules);
    state->WeightChange = c.weightChange;
    const CensusResult r = TakeCensus(*state);
    EXPECT_EQ(r.inside, c.inside);
    EXPECT_EQ(RoundedToSingleText(r.moleFraction, c.separator), c.fraction);
    EXPECT_EQ(RoundedToSingleText(r.weightGrams, c.separator), c.weight);
}

// Molecules at x = 1.23 are outside and count in neither part of the fraction: AllOriginal is 2 of
// 2, not 2 of 3. LighterThanAir has a negative weight change, and 2/3 × -0.49717985 gives
// -0.3314532. With nobody inside, the fraction and the weight must be 0 rather than the result of
// 0 / 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CensusShows,
    ::testing::Values(
        ShownCase{"AllOriginal",
                  {{0, 0.5, G}, {0.05, 1.1, G}, {1.23, 0.1, A}},
                  kStartWeightChange,
                  ".",
                  2,
                  "1",
                  "0.3049605"},
        ShownCase{"AllAir", {{0, 0.5, A}, {1.23, 0.1, G}}, kStartWeightChange, ".", 1, "0", "0"},
        ShownCase{"LighterThanAir",
                  {{0, 0.5, G}, {0, 0.6, G}, {0, 0.7, A}},
                  -0.49717985,
                  ",",
                  3,
                  "0,6666667",
                  "-0,3314532"},
        ShownCase{"NobodyInside", {{1.23, 0.1, G}}, kStartWeightChange, ".", 0, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockTick, ShowsTimeBeforeTheAdvanceAndTakesTheCensusEveryTenthTick) {
    auto state = std::make_unique<SimulationState>();
    state->TimeScale = kStartTimeScale;
    state->ScreenOriginY = 8770;
    state->ScreenScaleY = -5400;
    FixedSeedUniform source(5);
    NullSurface surface;
    PlaceMolecules(*state, source);

    std::vector<std::string> times;
    std::vector<int> censusTicks;
    for (int tick = 1; tick <= 30; ++tick) {
        // The time returned is the one before this tick's advance, at 2 s a tick: tick 1 shows 0,
        // tick 10 shows 18 and tick 30 shows 58.
        const TickOutputs out = ClockTick(*state, source, surface);
        times.push_back(RoundedToSingleText(out.shownSeconds, "."));
        if (out.census) {
            censusTicks.push_back(tick);
        }
    }
    EXPECT_EQ(std::vector<std::string>(times.begin(), times.begin() + 10),
              (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18"}));
    EXPECT_EQ(times[29], "58");
    EXPECT_EQ(censusTicks, (std::vector<int>{10, 20, 30}));
    // The census on tick 30 sets the counter to 0 and the same tick then counts it up to 1. That
    // is the value a run also starts from, which keeps the censuses exactly ten ticks apart.
    EXPECT_EQ(state->TickCount, 1);
}

TEST(ClockTick, TimeStaysZeroWithATimeScaleOfZeroAndBeforeAnyStart) {
    auto state = std::make_unique<SimulationState>();
    FixedSeedUniform source(5);
    NullSurface surface;
    // Before any start: nothing moves, the time shows 0, and the census, which the counter
    // reaches on the 11th tick (it starts from 0, not 1), finds nobody.
    int censuses = 0;
    for (int tick = 0; tick < 12; ++tick) {
        const TickOutputs out = ClockTick(*state, source, surface);
        EXPECT_EQ(out.shownSeconds, 0);
        if (out.census) {
            ++censuses;
            EXPECT_EQ(tick, 10);
            EXPECT_EQ(out.census->inside, 0);
        }
    }
    EXPECT_EQ(censuses, 1);
    state->TimeScale = 0;
    PlaceMolecules(*state, source);
    const double x = state->PosX[1];
    for (int tick = 0; tick < 5; ++tick) {
        EXPECT_EQ(ClockTick(*state, source, surface).shownSeconds, 0);
    }
    // A time scale of 0 stops only the shown time; the molecules still take their steps.
    EXPECT_NE(state->PosX[1], x);
}

} // namespace
} // namespace vindeka
