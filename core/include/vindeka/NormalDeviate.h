#pragma once

#include <cmath>

#include "vindeka/UniformSource.h"

namespace vindeka {

// One approximately standard-normal number from exactly one uniform draw, by a closed-form
// approximation of the inverse normal distribution function. Inline: the step draws two for
// every proposed move.
inline double NormalDeviate(UniformSource& source) {
    double u = source.NextUniform(); // widened exactly from single precision
    if (u == 0) {
        u = 1e-8; // keeps q above 0
    }
    const double q = 4 * (1 - u) * u; // 0 < q <= 1
    const double t = std::sqrt(-std::log(q));
    double z = t * (1.2378 + 0.0323 * t * t);
    if (u < 0.5) {
        z = -z;
    }
    return z;
}

} // namespace vindeka
