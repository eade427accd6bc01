#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "vindeka/model/GasTable.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The fields of the input dialog, in the order a confirmation reads them.
enum class InputField { Gas, Volume, Diameter, Length };

// Why the dialog's fields cannot be confirmed: the field to put right and a message in the
// user's language that says what is wrong and shows a number of the right form.
struct InputRefusal {
    InputField field = InputField::Gas;
    std::string message;
};

// A confirmation: the input and what it gives, or the refusal.
struct CheckedInput {
    ApparatusInput input;
    DerivedQuantities derived;
    std::optional<InputRefusal> refusal;
};

// Reads the three number fields (volume in litres, diameter and length in mm) with the given
// decimal separator, in that order, and derives the quantities for the gas (listed -1 with no
// own mass: none chosen).
// The first field that cannot be used, or a result that cannot be formed, gives the refusal.
CheckedInput CheckInput(const Gas& gas, const std::array<std::string, 3>& fieldTexts,
                        std::string_view separator, Language language);

} // namespace vindeka
