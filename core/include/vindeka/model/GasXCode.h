#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vindeka/model/Gas.h"

namespace vindeka {

// Which listed gas is gas X. A teacher gives the whole class the same gas X with a short code
// (a link's ?x= or the desktop's --x) that does not show the gas's name or mass: four letters
// or digits of the alphabet 0-9 A-Z without I, L, O and U (any case), 20 bits that carry the
// gas's listed index and a variant. Only one code in 64 is a gas, so a mistyped code is most
// likely refused rather than taken for another gas.
inline constexpr int kGasXCodeLength = 4;

// The code of listed gas `listed` (0..15); `variant` chooses among the gas's 1024 codes, so
// that two lessons need not share one.
std::string GasXCode(int listed, std::uint32_t variant);
// The listed gas a code names; nothing for a text that is no code.
std::optional<int> GasXFromCode(std::string_view code);

// Gas X where no code names it: drawn from a run's seed, so a run from a given seed always has
// the same gas X.
int GasXFromSeed(std::uint32_t seed);

// Gas X of a session: the listed gas a code or the first run that drew it fixed, if any, and
// whether the user has asked to see it.
struct GasXChoice {
    std::optional<int> listed;
    bool shown = false;
    // Gas X for a run from `seed`: the fixed gas, else the one the seed draws.
    Gas For(std::uint32_t seed) const;
};

} // namespace vindeka
