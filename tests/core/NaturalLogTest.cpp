#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>

#include "vindeka/model/NaturalLog.h"

namespace vindeka {
namespace {

long long UlpsApart(double a, double b) {
    std::int64_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x > y ? x - y : y - x;
}

TEST(NaturalLog, ExactWhereTheLogarithmIsKnown) {
    EXPECT_EQ(NaturalLog(1), 0);
    EXPECT_EQ(NaturalLog(2), 0.69314718055994529);
    EXPECT_EQ(NaturalLog(0.5), -0.69314718055994529);
    EXPECT_EQ(NaturalLog(1e-8), -18.420680743952367); // the replacement for u = 0
}

// Within one unit in the last place of the C library's logarithm over every kind of value the
// normal deviate takes it of: q = 4 u (1 - u) for 10^7 values u of the uniform source's kind
// (multiples of 2^-24), spread evenly over [0, 1) with 0 replaced as the deviate does. Prints
// how often the two differ at all.
TEST(NaturalLog, WithinOneUlpOfTheLibraryOverTheDeviatesRange) {
    constexpr int kValues = 10000000;
    std::mt19937 random(7);
    int differing = 0;
    for (int i = 0; i < kValues; ++i) {
        double u = static_cast<double>(random() >> 8) * 0x1p-24;
        if (u == 0) {
            u = 1e-8;
        }
        const double q = 4 * (1 - u) * u;
        const long long apart = UlpsApart(NaturalLog(q), std::log(q));
        ASSERT_LE(apart, 1) << std::hexfloat << q;
        differing += apart != 0 ? 1 : 0;
    }
    std::cout << "NaturalLog differs from std::log by 1 ulp for " << differing << " of " << kValues
              << " values of q\n";
}

// The same over the positive doubles at large, subnormal ones included, and around 1, where
// the result is small and every bit of it counts.
TEST(NaturalLog, WithinOneUlpOfTheLibraryOverTheDoubles) {
    std::mt19937 random(11);
    for (int i = 0; i < 1000000; ++i) {
        const double mantissa = 1 + static_cast<double>(random()) * 0x1p-32;
        const double x = std::ldexp(mantissa, static_cast<int>(random() % 2096) - 1074);
        ASSERT_LE(UlpsApart(NaturalLog(x), std::log(x)), 1) << std::hexfloat << x;
        const double nearOne = 1 + std::ldexp(static_cast<double>(random()) * 0x1p-32 - 0.5,
                                              -static_cast<int>(random() % 50));
        ASSERT_LE(UlpsApart(NaturalLog(nearOne), std::log(nearOne)), 1) << std::hexfloat << nearOne;
    }
}

} // namespace
} // namespace vindeka
