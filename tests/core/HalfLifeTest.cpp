#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "vindeka/diagram/HalfLife.h"

namespace vindeka {
namespace {

// Census points of an exact exponential decay with N molecules inside throughout.
std::vector<CensusPoint> ExactDecay(double halfLife, double interval, int count, int inside) {
    std::vector<CensusPoint> points;
    for (int i = 0; i < count; ++i) {
        const double t = i * interval;
        const double fraction = std::exp2(-t / halfLife);
        points.push_back({t, fraction, static_cast<int>(std::lround(fraction * inside)), inside});
    }
    return points;
}

// A run like the program's: `molecules` original-gas molecules with independent exponential
// lifetimes leave a flask that always holds `molecules` molecules; a census every `interval`.
std::vector<CensusPoint> NoisyDecay(double halfLife, int molecules, double interval,
                                    double duration, std::mt19937& random) {
    std::exponential_distribution<double> lifetime(std::numbers::ln2 / halfLife);
    std::vector<double> leaves(static_cast<std::size_t>(molecules));
    for (double& t : leaves) {
        t = lifetime(random);
    }
    std::sort(leaves.begin(), leaves.end());
    std::vector<CensusPoint> points;
    for (double t = 0; t <= duration; t += interval) {
        const auto left = std::upper_bound(leaves.begin(), leaves.end(), t) - leaves.begin();
        const int g = molecules - static_cast<int>(left);
        points.push_back({t, static_cast<double>(g) / molecules, g, molecules});
    }
    return points;
}

TEST(HalfLife, ExactDecayGivesItsHalfLife) {
    const auto fit = FitHalfLife(ExactDecay(1234.5, 20, 400, 80));
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->halfLifeSeconds, 1234.5, 1e-6);
    // 0.9 > 2^(-t/1234.5) > 0.1 for 187.6 s < t < 4100.9 s: points 10..205.
    EXPECT_EQ(fit->pointsUsed, 196);
}

struct NoisyCase {
    double halfLife; // s
    int molecules;
};

class NoisyDecays : public ::testing::TestWithParam<NoisyCase> {};

// Over many synthetic runs the half-lives centre on the true one, and the standard error each
// fit reports matches how much they actually scatter.
TEST_P(NoisyDecays, RecoverHalfLifeAndItsError) {
    const NoisyCase c = GetParam();
    std::mt19937 random(20261212);
    const int runs = 4000;
    double sum = 0;
    double sumSquares = 0;
    double sumErrors = 0;
    for (int r = 0; r < runs; ++r) {
        const auto fit = FitHalfLife(
            NoisyDecay(c.halfLife, c.molecules, c.halfLife / 100, 6 * c.halfLife, random));
        ASSERT_TRUE(fit.has_value());
        sum += fit->halfLifeSeconds;
        sumSquares += fit->halfLifeSeconds * fit->halfLifeSeconds;
        sumErrors += fit->standardErrorSeconds;
    }
    const double mean = sum / runs;
    const double spread = std::sqrt((sumSquares - runs * mean * mean) / (runs - 1));
    const double meanError = sumErrors / runs;
    // The log fit leans long by about 2.47 / molecules (measured over 100 seeds of these
    // cases: 3.1 %, 1.2 % and 2.1 %). The mean must match that within four standard errors
    // of itself (about 1 %): another seed passes, a further bias of a few per cent fails.
    const double expectedBias = 2.47 / c.molecules;
    const double meanError4 = 4 * spread / std::sqrt(static_cast<double>(runs)) / c.halfLife;
    EXPECT_NEAR(mean / c.halfLife, 1.0 + expectedBias, meanError4);
    EXPECT_NEAR(meanError / spread, 1.0, 0.2);
    // Fewer molecules, more scatter: about 1 / sqrt(molecules) relative.
    EXPECT_NEAR(meanError / c.halfLife * std::sqrt(c.molecules), 1.4, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Synthetic, NoisyDecays,
                         ::testing::Values(NoisyCase{1000, 80}, NoisyCase{3.86, 200},
                                           NoisyCase{25000, 120}));

// Early in a run the fraction has only just fallen below 0.9, and the number inside wobbles
// from census to census by more than the fitted curve has yet fallen. The half-life is then
// very uncertain, and its error must say so rather than come out as zero. These are the first
// 13 censuses below 0.9 of a seeded run of the program (time in s, G, N).
TEST(HalfLife, BarelyFallingFractionGetsALargeErrorNotZero) {
    const struct {
        double seconds;
        int g, n;
    } censuses[] = {{2678, 69, 77}, {2718, 71, 80}, {2738, 72, 81}, {2758, 70, 78}, {2778, 68, 76},
                    {2798, 68, 76}, {2818, 68, 76}, {2838, 69, 77}, {2898, 69, 78}, {2938, 71, 80},
                    {2958, 73, 83}, {2978, 71, 79}, {3098, 67, 75}};
    std::vector<CensusPoint> points;
    for (const auto& c : censuses) {
        points.push_back({c.seconds, static_cast<double>(c.g) / c.n, c.g, c.n});
    }
    const auto fit = FitHalfLife(points);
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->pointsUsed, 13);
    EXPECT_GT(fit->standardErrorSeconds, fit->halfLifeSeconds / 2);
}

// A run's half-life shows from its first census at or below kHalfLifeShownFraction on, and is
// then the fit of all its points, which still takes only those between 0.9 and 0.1. The fit
// of the barely falling run above is not shown.
TEST(ShownHalfLife, OnceTheFractionHasComeDownToAHalf) {
    // Half-life 100 s, a census every 5 s: 20 censuses end at 95 s (0.517), 21 at 100 s (0.5).
    const std::vector<CensusPoint> shortOfHalf = ExactDecay(100, 5, 20, 80);
    ASSERT_TRUE(FitHalfLife(shortOfHalf).has_value());
    EXPECT_FALSE(ShownHalfLife(shortOfHalf).has_value());
    const std::vector<CensusPoint> atHalf = ExactDecay(100, 5, 21, 80);
    const auto shown = ShownHalfLife(atHalf);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->halfLifeSeconds, FitHalfLife(atHalf)->halfLifeSeconds);
    EXPECT_EQ(shown->pointsUsed, 17); // 0.9 > 2^(-t/100) for t > 15.2 s: 20 s to 100 s
    // A census at a half with nobody inside says nothing and does not count.
    std::vector<CensusPoint> empty = shortOfHalf;
    empty.push_back({100, 0.5, 0, 0});
    EXPECT_FALSE(ShownHalfLife(empty).has_value());
}

TEST(HalfLife, OnlyPointsBetweenTheFractionsCount) {
    std::vector<CensusPoint> points = ExactDecay(500, 10, 300, 80);
    const auto reference = FitHalfLife(points);
    ASSERT_TRUE(reference.has_value());
    // Points the fit must leave out: still full, nearly empty, nobody inside, time not finite.
    points.push_back({100, 1.0, 80, 80});
    points.push_back({200, 0.05, 4, 80});
    points.push_back({300, 0.5, 0, 0});
    points.push_back({INFINITY, 0.5, 40, 80});
    points.push_back({400, 0.9, 72, 80}); // the bounds themselves are outside
    points.push_back({500, 0.1, 8, 80});
    const auto fit = FitHalfLife(points);
    ASSERT_TRUE(fit.has_value());
    EXPECT_DOUBLE_EQ(fit->halfLifeSeconds, reference->halfLifeSeconds);
    EXPECT_EQ(fit->pointsUsed, reference->pointsUsed);
}

struct NoFitCase {
    const char* what;
    std::vector<CensusPoint> points;
};

class NoFit : public ::testing::TestWithParam<NoFitCase> {};

TEST_P(NoFit, GivesNoHalfLife) {
    EXPECT_FALSE(FitHalfLife(GetParam().points).has_value()) << GetParam().what;
}

std::vector<CensusPoint> WithTimesScaled(std::vector<CensusPoint> points, double factor) {
    for (CensusPoint& p : points) {
        p.seconds *= factor;
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoFit,
    ::testing::Values(
        NoFitCase{"no points", {}},
        // 8 points between 0.9 and 0.1: too few.
        NoFitCase{"too few", ExactDecay(100, 38, 12, 80)},
        // A time scale of 0 (tube length 0): every census at 0 s.
        NoFitCase{"time standing still", WithTimesScaled(ExactDecay(100, 5, 100, 80), 0)},
        // A negative time scale (negative tube length): the fraction rises with the time.
        NoFitCase{"time running backwards", WithTimesScaled(ExactDecay(100, 5, 100, 80), -1)}));

} // namespace
} // namespace vindeka
