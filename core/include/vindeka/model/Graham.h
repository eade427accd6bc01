#pragma once

namespace vindeka {

// Graham's law: through the same tube a gas escapes at a rate proportional to 1 / sqrt(M),
// so its half-life is sqrt(M / M_reference) times the reference gas's. Gases by index in the
// gas table (0..5); the molar masses are the table's, in g/mol.
double GrahamRatio(int gas, int referenceGas);

// The decimals every ratio of times is shown with: a measured ratio of half-lives, its
// standard error and Graham's prediction alike, so that the two can be compared digit by digit.
inline constexpr int kRatioDecimals = 3;

} // namespace vindeka
