#pragma once

#include <cstdint>
#include <cstring>

#include "vindeka/model/NaturalLogTable.h"

namespace vindeka {

namespace natural_log {

// The bits of a double and back (the browser's library has no std::bit_cast).
inline std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}
inline double DoubleOf(std::uint64_t bits) {
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

} // namespace natural_log

// The natural logarithm of a positive finite number, from additions and multiplications only.
// The C libraries' logarithms may differ in the last bit between systems (and between
// processors, where one picks a fused multiply-add variant at run time); this one gives the
// same bits wherever doubles follow IEEE 754 and no multiply-add is fused, so the random walk
// is the same on every build of the program. Within 1 ulp of the C library's, and as fast.
//
// x = 2^e m with m in [0.749, 1.498); the table's interval that holds m has a centre c, so
// ln x = e ln 2 + ln c + ln(1 + r) with r = (m - c)/c, |r| <= 1/256, and ln(1 + r) is a short
// polynomial. m - c is exact, and r is formed without a division, as (m - c) times 1/c in two
// parts of which the first gives an exact product.
inline double NaturalLog(double x) {
    using namespace natural_log;
    std::uint64_t bits = BitsOf(x);
    int e = 0;
    if (bits < 0x0010000000000000u) { // subnormal: scale into the normal range first
        bits = BitsOf(x * 0x1p54);
        e = -54;
    }
    // Above the lowest mantissa's bits, the exponent field counts the powers of 2 to take out
    // and the next 7 bits name the interval.
    const std::uint64_t aboveLowest = bits - kMantissaOffset;
    const auto shift = static_cast<std::int64_t>(aboveLowest) >> 52;
    e += static_cast<int>(shift);
    const Interval& interval = kIntervals[(aboveLowest >> kIntervalShift) % kIntervals.size()];
    const double m = DoubleOf(bits - (static_cast<std::uint64_t>(shift) << 52));

    const double d = m - interval.centre;          // exact: m and c within a factor of 2
    const double rHigh = d * interval.inverseHigh; // exact: at most 45 bits of d times 8
    const double rLow = d * interval.inverseLow;
    const double r = rHigh + rLow;

    // ln(1 + r) = r + r^2 P(r), Taylor's series to r^7 (the next term is below 2^-67).
    const double r2 = r * r;
    const double p =
        (-0.5 + r * (1.0 / 3)) + r2 * ((-0.25 + r * 0.2) + r2 * (-1.0 / 6 + r * (1.0 / 7)));

    // e ln 2 + ln c in their high parts is exact (both are multiples of 2^-42); adding rHigh
    // rounds, and the rounding error is recovered exactly since |high| >= |rHigh| or high = 0.
    const double high = e * kLn2High + interval.logHigh;
    const double sum = high + rHigh;
    const double sumError = (high - sum) + rHigh;
    return sum + (r2 * p + (rLow + sumError + (e * kLn2Low + interval.logLow)));
}

} // namespace vindeka
