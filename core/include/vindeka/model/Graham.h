#pragma once

#include "vindeka/model/Gas.h"

namespace vindeka {

// Graham's law: through the same tube a gas escapes at a rate proportional to 1 / sqrt(M),
// so its half-life is sqrt(M / M_reference) times the reference gas's; molar masses in g/mol.
double GrahamRatio(const Gas& gas, const Gas& referenceGas);

// The decimals every ratio of times is shown with: a measured ratio of half-lives, its
// standard error and Graham's prediction alike, so that the two can be compared digit by digit.
inline constexpr int kRatioDecimals = 3;

} // namespace vindeka
