#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "vindeka/NaturalLog.h"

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

// Within one unit in the last place of the C library's logarithm, over the values the normal
// deviate takes it of (q = 4 u (1 - u) for every u of the uniform source's kind) and over the
// doubles at large.
TEST(NaturalLog, WithinOneUlpOfTheLibrary) {
    std::mt19937 random(7);
    for (int i = 0; i < 1000000; ++i) {
        const double u = static_cast<double>(random() >> 8) * 0x1p-24;
        if (u == 0) {
            continue;
        }
        const double q = 4 * (1 - u) * u;
        ASSERT_LE(UlpsApart(NaturalLog(q), std::log(q)), 1) << q;
        const double x = std::ldexp(1 + static_cast<double>(random()) * 0x1p-32,
                                    static_cast<int>(random() % 2000) - 1000);
        ASSERT_LE(UlpsApart(NaturalLog(x), std::log(x)), 1) << x;
    }
}

} // namespace
} // namespace vindeka
