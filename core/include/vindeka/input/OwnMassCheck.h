#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vindeka/model/Gas.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The molar mass typed for "Egen gas": the gas, or the message that refuses the entry in the
// user's language, naming the range.
struct CheckedOwnGas {
    Gas gas;
    std::optional<std::string> refusal;
};

// Reads a molar mass in g/mol with the given decimal separator; refuses what is no number and
// a number outside kLeastOwnMolarMass .. kMostOwnMolarMass.
CheckedOwnGas CheckOwnGas(std::string_view text, std::string_view separator, Language language);

// The mass an own gas's field holds when a window opens, g/mol.
inline constexpr double kDefaultOwnMolarMass = 50;

} // namespace vindeka
