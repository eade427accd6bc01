#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/model/GasTable.h"
#include "vindeka/program/Screens.h"
#include "vindeka/program/Shown.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// A gas chooser's items: the first `count` gas choices (GasChoiceName) in `language`, the six
// of Indata's by default, every choice in "Jämför gaser".
std::vector<std::string> GasChoices(Language language, int count = kGasCount);

// The gas of Indata's chooser at `chosen`: one of the six, or for any other index (-1: none
// chosen) a gas that cannot be used, which the dialog refuses.
Gas IndataGas(int chosen);

// A link's paragraph on one of its parameters that cannot be used: the parameter as the link
// names it, with the value it came with, and why, in `language`.
std::string LinkParameterRefused(const LinkParameter& parameter, std::string_view why,
                                 Language language);

// The apparatus the dialog's fields hold when the program starts.
inline constexpr ApparatusInput kStartApparatus{kDefaultGasIndex, 0.5, 10, 200};

// What the input dialog's entries hold: the chooser's gas (-1: none chosen) and the texts of
// the volume, diameter and length fields.
struct IndataEntries {
    int gas = -1;
    std::array<std::string, 3> texts;
};

// The input dialog Indata as a form: the input last confirmed and the fields' texts as then,
// which a cancel returns to, read from what the controls hold or from a link, and shown again
// only when the dialog is filled anew.
class IndataForm {
public:
    // The start-up fields, numbers written with `separator`.
    explicit IndataForm(const std::string& separator);

    const ApparatusInput& Input() const { return input_; }
    const std::array<std::string, 3>& FieldTexts() const { return fieldTexts_; }

    // What the dialog's controls hold, by the controls the entries are made in.
    static IndataEntries Read(const std::vector<ControlHeld>& held);
    // What a link gives ("gas" by a name in either language; "V", "d" and "L" with either
    // separator; of a name given twice the first counts) over the fields last confirmed;
    // nothing when it gives none of them.
    std::optional<IndataEntries> FromLink(const std::vector<LinkParameter>& parameters) const;
    // Every entry a link gives that the dialog would refuse, each as the link names it with
    // the value it came with and why, in `language`: each refused one in turn, checked with
    // the others as given (a refused one then counts as last confirmed). Empty: the link's
    // entries can be used whole.
    std::vector<std::string> RefusedInLink(const std::vector<LinkParameter>& parameters,
                                           Language language) const;

    // The input applied, with the texts it was read from.
    void Confirmed(const ApparatusInput& input, const std::array<std::string, 3>& texts);
    // The dialog is filled anew (it opens, or a cancel restores the confirmed fields).
    void Refill() { entriesDue_ = true; }

    // What the dialog's controls show: the gases to choose from in `language`, and what the
    // entries hold only when the dialog has been filled anew since the last call.
    std::vector<ControlShown> Shown(Language language);

private:
    const std::string& separator_;
    ApparatusInput input_ = kStartApparatus;
    std::array<std::string, 3> fieldTexts_;
    bool entriesDue_ = true;
};

} // namespace vindeka
