/*
 * Checks the conversion of one uniform number into one normal deviate, and the seeded source that
 * supplies such numbers. A scripted source hands out chosen values and counts the draws, while the
 * seeded one is tested for the range and grid of its values and for repeatable reseeding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestDoubles.h"
#include "vindeka/model/NormalDeviate.h"

namespace vindeka {
namespace {

using testing::ScriptedUniform;

struct DeviateCase {
    float u;
    double expected;
};

class NormalDeviateValues : public ::testing::TestWithParam<DeviateCase> {};

TEST_P(NormalDeviateValues, MatchesTheClosedForm) {
    ScriptedUniform source({GetParam().u});
    EXPECT_NEAR(NormalDeviate(source), GetParam().expected, 5e-5);
    EXPECT_EQ(source.draws(), 1u);
}

INSTANTIATE_TEST_SUITE_P(KnownPoints, NormalDeviateValues,
                         ::testing::Values(DeviateCase{0.0f, -7.3796}, // 0 becomes 1e-8
                                           DeviateCase{0.25f, -0.66889}, DeviateCase{0.5f, 0.0},
                                           DeviateCase{0.75f, 0.66889},
                                           DeviateCase{0.875f, 1.14971}));

TEST(NormalDeviate, IsSymmetricAndExactlyZeroAtOneHalf) {
    ScriptedUniform source({0.5f, 0.125f, 0.875f, 0x1p-24f, 1.0f - 0x1p-24f});
    EXPECT_EQ(NormalDeviate(source), 0.0);
    // The two calls may run in either order; symmetry makes the comparison hold both ways, since
    // they draw 0.125 and 0.875.
    EXPECT_DOUBLE_EQ(NormalDeviate(source), -NormalDeviate(source));
    // The extreme values the source can deliver stay finite.
    const double low = NormalDeviate(source);
    const double high = NormalDeviate(source);
    EXPECT_TRUE(std::isfinite(low));
    EXPECT_TRUE(std::isfinite(high));
    EXPECT_LT(low, -5);
    EXPECT_GT(high, 5);
}

TEST(NormalDeviate, DrawsExactlyOneNumberPerCall) {
    ScriptedUniform source({0.25f, 0.75f, 0.5f});
    const double a = NormalDeviate(source);
    const double b = NormalDeviate(source);
    EXPECT_LT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_EQ(source.draws(), 2u);
    EXPECT_EQ(source.remaining(), 1u);
}

TEST(MersenneUniform, DeliversMultiplesOfTwoToMinus24BelowOne) {
    FixedSeedUniform source(12345);
    for (int i = 0; i < 100000; ++i) {
        const float u = source.NextUniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // Scaling by a power of two is exact here, so a whole number proves that u is a multiple
        // of 2^-24.
        const float scaled = u * 0x1p24f;
        ASSERT_EQ(scaled, std::floor(scaled));
    }
}

TEST(FixedSeedUniform, ReseedingMovesToAReproducibleNewSequence) {
    FixedSeedUniform a(7);
    FixedSeedUniform b(7);
    const float first = a.NextUniform();
    a.ReseedFromClock();
    // Gives b the same history as a, so the test does not depend on whether earlier draws affect
    // the reseeding.
    b.NextUniform();
    b.ReseedFromClock();
    EXPECT_EQ(a.NextUniform(), b.NextUniform());
    FixedSeedUniform c(7);
    EXPECT_EQ(c.NextUniform(), first);
}

} // namespace
} // namespace vindeka
