#pragma once

#include <array>
#include <cmath>

namespace vindeka {

// The natural logarithm of a positive finite number, from additions, multiplications and
// one division only. The C libraries' logarithms may differ in the last bit between systems
// (and between processors, where one picks a fused multiply-add variant at run time); this one
// gives the same bits wherever doubles follow IEEE 754 and no multiply-add is fused, so the
// random walk is the same on every build of the program. Within 1 ulp of the exact value.
inline double NaturalLog(double x) {
    // x = m 2^e with m in [sqrt(1/2), sqrt(2)).
    int e = 0;
    double m = std::frexp(x, &e); // exact
    if (m < 0.70710678118654752440) {
        m *= 2; // exact
        --e;
    }
    // ln m = 2 atanh(s) = 2 s + 2 s (z/3 + z^2/5 + ...) with s = (m - 1) / (m + 1), z = s^2,
    // |s| < 0.172: the terms after z^12/25 are below 2^-60 of the sum.
    const double f = m - 1; // exact
    const double s = f / (2 + f);
    const double z = s * s;
    static constexpr std::array<double, 12> kOddReciprocals = {
        1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11, 1.0 / 13,
        1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21, 1.0 / 23, 1.0 / 25};
    double rest = 0; // z/3 + z^2/5 + ... by Horner's rule
    for (std::size_t k = kOddReciprocals.size(); k-- > 0;) {
        rest = (rest + kOddReciprocals[k]) * z;
    }
    const double twoS = 2 * s;
    // e ln 2 in two parts, the first exact for |e| < 2^20 (its low bits are zero).
    constexpr double kLn2High = 6.93147180369123816490e-01;
    constexpr double kLn2Low = 1.90821492927058770002e-10;
    return e * kLn2High + (twoS + (twoS * rest + e * kLn2Low));
}

} // namespace vindeka
