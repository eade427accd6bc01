// A long run of the core with a seeded source, checking the run's invariants after every tick.

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "TestDoubles.h"
#include "vindeka/Clock.h"
#include "vindeka/GasTable.h"
#include "vindeka/Simulation.h"
#include "vindeka/Vessel.h"

namespace vindeka {
namespace {

// VINDEKA_SOAK_TICKS may ask for a longer (or, for a quick look, shorter) run.
long long SoakTicks() {
    const char* asked = std::getenv("VINDEKA_SOAK_TICKS");
    return asked ? std::atoll(asked) : 1'000'000;
}

TEST(Soak, AMillionTicksKeepEveryInvariantAndTheGasEscapes) {
    const long long ticks = SoakTicks();
    auto state = std::make_unique<SimulationState>();
    SetStartupQuantities(*state);
    FixedSeedUniform source(20261212);
    testing::NullSurface surface;
    PlaceMolecules(*state, source);

    auto originalGas = [&] {
        int n = 0;
        for (int i = 1; i <= state->MoleculeCount; ++i) {
            n += state->MoleculeColour[i] == kColourOriginalGas ? 1 : 0;
        }
        return n;
    };
    int original = originalGas();
    ASSERT_GT(original, 50);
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
        for (int i = 1; i <= state->MoleculeCount; ++i) {
            const double x = state->PosX[i];
            const double y = state->PosY[i];
            const std::int16_t colour = state->MoleculeColour[i];
            ASSERT_TRUE(std::fabs(x) <= kBoxHalfWidth && y >= 0 && y <= kBoxTop && !InSolid(x, y))
                << "molecule " << i << " at (" << x << ", " << y << ") after tick " << tick;
            ASSERT_TRUE(colour == kColourAir || colour == kColourOriginalGas)
                << "molecule " << i << " colour " << colour << " after tick " << tick;
        }
        const int now = originalGas();
        ASSERT_LE(now, original) << "original gas grew at tick " << tick;
        original = now;
        ASSERT_GE(state->TrailLength, 1);
        ASSERT_LE(state->TrailLength, kTrailLast);
        ASSERT_TRUE(state->TrailCut == 0 ||
                    trailLengthsSeen.test(static_cast<std::size_t>(state->TrailCut)))
            << "TrailCut " << state->TrailCut << " at tick " << tick;
        trailLengthsSeen.set(static_cast<std::size_t>(state->TrailLength));
        ASSERT_NEAR(state->ModelTime, 0.2 * static_cast<double>(tick),
                    1e-9 * static_cast<double>(tick))
            << "tick " << tick;
    }
    ASSERT_GT(firstFraction, 0.95);
    EXPECT_LT(lastFraction, 0.1) << "after " << ticks << " ticks";
}

} // namespace
} // namespace vindeka
