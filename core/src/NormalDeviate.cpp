#include "vindeka/NormalDeviate.h"

#include <cmath>

namespace vindeka {

double NormalDeviate(UniformSource& source) {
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
