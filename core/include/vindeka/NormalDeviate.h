#pragma once

#include "vindeka/UniformSource.h"

namespace vindeka {

// One approximately standard-normal number from exactly one uniform draw, by a closed-form
// approximation of the inverse normal distribution function.
double NormalDeviate(UniformSource& source);

} // namespace vindeka
