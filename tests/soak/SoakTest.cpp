// A long run of the core with a seeded source, checking the run's invariants after every tick.

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "RunChecks.h"
#include "TestDoubles.h"
#include "vindeka/model/Clock.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/Vessel.h"

namespace vindeka {
namespace {

// VINDEKA_SOAK_TICKS may ask for a longer (or, for a quick look, shorter) run.
long long SoakTicks() {
    const char* asked = std::getenv("VINDEKA_SOAK_TICKS");
    // Unset, the run has a million ticks. atoll gives 0 for text that does not begin with a
    // number; the loop is then skipped, firstFraction stays at -1 and the test fails at its end.
    return asked ? std::atoll(asked) : 1'000'000;
}

TEST(Soak, AMillionTicksKeepEveryInvariantAndTheGasEscapes) {
    const long long ticks = SoakTicks();
    auto state = std::make_unique<SimulationState>();
    SetStartupQuantities(*state);
    FixedSeedUniform source(20261212);
    NullSurface surface;
    PlaceMolecules(*state, source);

    int original = testing::CountOriginalGas(*state);
    ASSERT_GT(original, 50);
    // One bit for each trail length from 0 to 20000 seen after placement or a tick; set and test
    // throw for a larger index.
    std::bitset<20001> trailLengthsSeen;
    trailLengthsSeen.set(static_cast<std::size_t>(state->TrailLength));
    double firstFraction = -1;
    double lastFraction = -1;

    for (long long tick = 1; tick <= ticks; ++tick) {
        const TickOutputs out = ClockTick(*state, source, surface);
        if (out.census) {
            if (firstFraction < 0) {
                firstFraction = out.census->moleFraction;
            }
            lastFraction = out.census->moleFraction;
        }
        ASSERT_EQ(testing::FirstMoleculeOutOfPlace(*state), "") << "after tick " << tick;
        const int now = testing::CountOriginalGas(*state);
        ASSERT_LE(now, original) << "original gas grew at tick " << tick;
        // The bound sinks with the count, so a molecule that turns back to the original gas fails
        // even while the total is below the start.
        original = now;
        ASSERT_GE(state->TrailLength, 1);
        ASSERT_LE(state->TrailLength, kTrailLast);
        // Asked before this tick's length is marked below, so a cut other than 0 must be a length
        // the trail had earlier.
        ASSERT_TRUE(state->TrailCut == 0 ||
                    trailLengthsSeen.test(static_cast<std::size_t>(state->TrailCut)))
            << "TrailCut " << state->TrailCut << " at tick " << tick;
        trailLengthsSeen.set(static_cast<std::size_t>(state->TrailLength));
        // The tolerance grows with the tick to allow for summed rounding: 200000 ± 0.001 at tick
        // 1000000.
        ASSERT_NEAR(state->ModelTime, 0.2 * static_cast<double>(tick),
                    1e-9 * static_cast<double>(tick))
            << "tick " << tick;
    }
    // Fails at -1 too, when no census came.
    ASSERT_GT(firstFraction, 0.95);
    EXPECT_LT(lastFraction, 0.1) << "after " << ticks << " ticks";
}

} // namespace
} // namespace vindeka
