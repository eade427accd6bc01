#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "vindeka/drawing/NullSurface.h"
#include "vindeka/model/GasRace.h"

namespace vindeka {
namespace {

constexpr int kArgon = 0;
constexpr int kHelium = 1;
constexpr int kCarbonDioxide = 2;
constexpr int kHydrogen = 5;
constexpr ApparatusInput kTube{kDefaultGasIndex, 0.5, 10, 200};

struct Pair {
    int heavy;
    int light;
};

// With one seed both flasks make the same walk, the lighter gas faster: the time at which
// the race first shows a flask at or below a mole fraction, for the heavy gas, is that of
// the light gas times the square root of the ratio of their molar masses, to within one of
// the heavy gas's ticks (the race shows the heavy flask only at the light one's ticks).
class GasRaceTimes : public ::testing::TestWithParam<Pair> {};

TEST_P(GasRaceTimes, HeavierReachesEachFractionLaterBySquareRootOfMassRatio) {
    const Pair pair = GetParam();
    GasRace race(kTube, pair.heavy, pair.light, 4711, 4711);
    NullSurface a;
    NullSurface b;
    constexpr std::array<double, 2> kFractions = {0.75, 0.5};
    std::array<std::array<std::optional<double>, 2>, kFractions.size()> seen{};
    while (!seen.back()[0] && race.Flask(1).ticks < 100000) {
        race.Tick(a, b);
        for (std::size_t f = 0; f < kFractions.size(); ++f) {
            for (int side = 0; side < 2; ++side) {
                if (!seen[f][side] && race.Flask(side).fraction <= kFractions[f]) {
                    seen[f][side] = race.ShownSeconds();
                }
            }
        }
    }
    EXPECT_EQ(race.Faster(), 1);
    const double root = std::sqrt(kGasMolarMass[pair.heavy] / kGasMolarMass[pair.light]);
    const double heavyTick = race.Flask(0).secondsPerTick;
    for (std::size_t f = 0; f < kFractions.size(); ++f) {
        ASSERT_TRUE(seen[f][0] && seen[f][1]) << "fraction " << kFractions[f];
        const double light = *seen[f][1];
        const double heavy = *seen[f][0];
        const double expected = light * root;
        std::printf("fraction %.2f: t_light %.3f s, t_heavy %.3f s, expected %.3f s, "
                    "%.3f ticks off\n",
                    kFractions[f], light, heavy, expected, (heavy - expected) / heavyTick);
        EXPECT_NEAR(heavy, expected, heavyTick) << "fraction " << kFractions[f];
    }
    // The half-lives each flask records at its own census are in that ratio exactly, but for
    // the rounding of the time scale.
    ASSERT_TRUE(race.Flask(0).halfSeconds && race.Flask(1).halfSeconds);
    EXPECT_NEAR(*race.Flask(0).halfSeconds / *race.Flask(1).halfSeconds, root, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Gases, GasRaceTimes,
                         ::testing::Values(Pair{kCarbonDioxide, kHelium}, Pair{kArgon, kHydrogen}));

TEST(GasRace, BothFlasksShowTheSameTimeAndTheFasterTicksOnce) {
    GasRace race(kTube, kHelium, kCarbonDioxide, 1, 1);
    NullSurface a;
    NullSurface b;
    ASSERT_EQ(race.Faster(), 0);
    for (int i = 0; i < 500; ++i) {
        race.Tick(a, b);
        const RaceFlask& slow = race.Flask(1);
        // The slow flask has ticked up to the shown time and not one tick beyond.
        const double lastShown = static_cast<double>(slow.ticks - 1) * slow.secondsPerTick;
        EXPECT_LE(lastShown, race.ShownSeconds() + 1e-9);
        EXPECT_GT(lastShown + slow.secondsPerTick, race.ShownSeconds() - 1e-9);
    }
    EXPECT_EQ(race.Flask(0).ticks, 500);
}

TEST(GasRace, TheSameGasTwiceWithOneSeedStaysInStep) {
    GasRace race(kTube, kArgon, kArgon, 9, 9);
    NullSurface a;
    NullSurface b;
    for (int i = 0; i < 3000; ++i) {
        race.Tick(a, b);
    }
    EXPECT_EQ(race.Flask(0).ticks, race.Flask(1).ticks);
    EXPECT_EQ(race.Flask(0).originalInFlask, race.Flask(1).originalInFlask);
    EXPECT_EQ(race.Flask(0).state->PosX, race.Flask(1).state->PosX);
}

// Tubes the input dialog accepts on purpose whose time scale is 0 (a length of 0, a tube so
// wide that the scale underflows), negative (a negative length) or so large that the shown
// time leaves the range of numbers: every tick of the race is bounded work, both walks go on,
// and the clock stands at 0, runs backwards, or runs on as the main window's would.
struct EdgeTube {
    const char* what;
    ApparatusInput tube;
    int shownSign; // the sign of the shown time after some ticks: 0, -1 or +1
};
class GasRaceEdgeTubes : public ::testing::TestWithParam<EdgeTube> {};

TEST_P(GasRaceEdgeTubes, EachTickIsBoundedAndBothWalksGoOn) {
    const EdgeTube& edge = GetParam();
    GasRace race(edge.tube, kCarbonDioxide, kHelium, 5, 5);
    NullSurface a;
    NullSurface b;
    long long slowTicks = 0;
    for (int i = 0; i < 3000; ++i) {
        race.Tick(a, b);
        const long long now = race.Flask(0).ticks;
        ASSERT_LE(now - slowTicks, 2) << "tick " << i; // the slower flask: at most two a tick
        slowTicks = now;
    }
    EXPECT_EQ(race.Faster(), 1); // Helium, the lighter gas, whatever the tube
    EXPECT_EQ(race.Flask(1).ticks, 3000);
    // The heavier walk has come as far as √(M_He / M_CO2) of the lighter's.
    const double expected =
        3000 * std::sqrt(kGasMolarMass[kHelium] / kGasMolarMass[kCarbonDioxide]);
    EXPECT_NEAR(static_cast<double>(race.Flask(0).ticks), expected, 2);
    const double shown = race.ShownSeconds();
    if (edge.shownSign == 0) {
        EXPECT_EQ(shown, 0);
    } else {
        EXPECT_EQ(shown > 0 ? 1 : -1, edge.shownSign) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tubes, GasRaceEdgeTubes,
    ::testing::Values(EdgeTube{"length 0", {kDefaultGasIndex, 0.5, 10, 0}, 0},
                      EdgeTube{"length -200", {kDefaultGasIndex, 0.5, 10, -200}, -1},
                      EdgeTube{"diameter 1e300", {kDefaultGasIndex, 0.5, 1e300, 200}, 0},
                      EdgeTube{"shown time beyond range", {kDefaultGasIndex, 0.5, 8e-150, 1e8}, 1}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(GasRace, OwnSeedsMakeOwnWalks) {
    GasRace race(kTube, kArgon, kArgon, 9, 10);
    NullSurface a;
    NullSurface b;
    race.Tick(a, b);
    EXPECT_NE(race.Flask(0).state->PosX, race.Flask(1).state->PosX);
}

} // namespace
} // namespace vindeka
