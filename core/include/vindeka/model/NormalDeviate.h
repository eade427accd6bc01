#pragma once

#include <cmath>

#include "vindeka/model/NaturalLog.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka {

// One approximately standard-normal number from exactly one uniform draw, by a closed-form
// approximation of the inverse normal distribution function. Inline: the step draws two for
// every proposed move. Built from operations that round alike on every system (square root,
// the program's own logarithm), so a seed gives the same walk on the desktop and in the
// browser.
inline double NormalDeviate(UniformSource& source) {
    double u = source.NextUniform(); // widened exactly from single precision
    if (u == 0) {
        u = 1e-8; // keeps q above 0
    }
    const double q = 4 * (1 - u) * u;           // 0 < q <= 1
    const double t = std::sqrt(-NaturalLog(q)); // the program's own logarithm: same bits everywhere
    double z = t * (1.2378 + 0.0323 * t * t);
    if (u < 0.5) {
        z = -z;
    }
    return z;
}

} // namespace vindeka
