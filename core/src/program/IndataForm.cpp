#include "vindeka/program/IndataForm.h"

#include "vindeka/program/ScreenNames.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

IndataForm::IndataForm(const std::string& separator)
    : separator_(separator), fieldTexts_{DoubleText(kStartApparatus.volumeLitres, separator),
                                         DoubleText(kStartApparatus.diameterMm, separator),
                                         WholeText(static_cast<int>(kStartApparatus.lengthMm))} {}

IndataEntries IndataForm::Read(const std::vector<ControlHeld>& held) {
    // What the control of that name holds; as an empty one when the view gave none.
    const auto by = [&held](InputField field) -> ControlHeld {
        const ControlHeld* found = HeldBy(held, ControlOf(field));
        return found != nullptr ? *found : ControlHeld{""};
    };
    return {
        by(InputField::Gas).chosen,
        {by(InputField::Volume).text, by(InputField::Diameter).text, by(InputField::Length).text}};
}

std::optional<IndataEntries>
IndataForm::FromLink(const std::vector<LinkParameter>& parameters) const {
    const auto given = [&parameters](std::string_view name) -> const std::string* {
        const auto found = std::find_if(parameters.begin(), parameters.end(),
                                        [name](const LinkParameter& p) { return p.name == name; });
        return found != parameters.end() ? &found->value : nullptr;
    };
    bool any = false;
    IndataEntries entries{input_.gasIndex, fieldTexts_};
    if (const std::string* name = given("gas")) {
        entries.gas = GasByName(*name).value_or(-1);
        any = true;
    }
    constexpr std::array<std::string_view, 3> kNumbers = {"V", "d", "L"}; // the fields' order
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        if (const std::string* text = given(kNumbers[i])) {
            entries.texts[i] = LinkNumberText(*text, separator_);
            any = true;
        }
    }
    return any ? std::optional(entries) : std::nullopt;
}

void IndataForm::Confirmed(const ApparatusInput& input, const std::array<std::string, 3>& texts) {
    input_ = input;
    fieldTexts_ = texts;
}

std::vector<std::string> GasChoices(Language language) {
    std::vector<std::string> gases;
    gases.reserve(kGasCount);
    for (int gas = 0; gas < kGasCount; ++gas) {
        gases.emplace_back(GasName(gas, language));
    }
    return gases;
}

std::vector<ControlShown> IndataForm::Shown(Language language) {
    std::vector<std::string> gases = GasChoices(language);
    if (!std::exchange(entriesDue_, false)) {
        return {{.name = names::Indata::Combo1, .items = std::move(gases)}};
    }
    return {{.name = names::Indata::Combo1, .chosen = input_.gasIndex, .items = std::move(gases)},
            {.name = names::Indata::Text1, .text = fieldTexts_[0]},
            {.name = names::Indata::Text2, .text = fieldTexts_[1]},
            {.name = names::Indata::Text3, .text = fieldTexts_[2]}};
}

} // namespace vindeka
