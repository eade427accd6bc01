#include "vindeka/program/IndataForm.h"

#include "vindeka/program/ScreenNames.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "vindeka/input/InputCheck.h"
#include "vindeka/text/EntryQuote.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// The fields of numbers, in their order in the entries' texts.
constexpr std::array<InputField, 3> kNumberFields = {InputField::Volume, InputField::Diameter,
                                                     InputField::Length};

// The name a link gives a field by: ?gas=Helium&V=0,5&d=10&L=200.
std::string_view LinkNameOf(InputField field) {
    constexpr std::array<std::string_view, 4> kNames = {"gas", "V", "d", "L"};
    return kNames.at(static_cast<std::size_t>(field));
}

} // namespace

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
    IndataEntries entries{input_.gas.listed, fieldTexts_};
    if (const std::string* name = given(LinkNameOf(InputField::Gas))) {
        entries.gas = GasByName(*name).value_or(-1);
        entries.gas = entries.gas < kGasCount ? entries.gas : -1; // Indata has the six
        any = true;
    }
    for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
        if (const std::string* text = given(LinkNameOf(kNumberFields[i]))) {
            entries.texts[i] = LinkNumberText(*text, separator_);
            any = true;
        }
    }
    return any ? std::optional(entries) : std::nullopt;
}

std::vector<std::string> IndataForm::RefusedInLink(const std::vector<LinkParameter>& parameters,
                                                   Language language) const {
    std::optional<IndataEntries> entries = FromLink(parameters);
    std::vector<std::pair<InputField, std::string>> refused; // by field
    // Each field is refused at most once, so this ends after as many rounds as there are.
    for (std::size_t round = 0; entries && round <= kNumberFields.size(); ++round) {
        const std::optional<InputRefusal> refusal =
            CheckInput(IndataGas(entries->gas), entries->texts, separator_, language).refusal;
        if (!refusal) {
            break;
        }
        const std::string_view name = LinkNameOf(refusal->field);
        const auto given = std::find_if(parameters.begin(), parameters.end(),
                                        [name](const LinkParameter& p) { return p.name == name; });
        // A refusal of the tube as a whole (a time scale too large) falls on a field the link
        // may not give: it is named by the field the dialog would put it right in.
        refused.emplace_back(refusal->field,
                             LinkParameterRefused(given != parameters.end()
                                                      ? *given
                                                      : LinkParameter{std::string(name), {}},
                                                  refusal->message, language));
        if (refusal->field == InputField::Gas) {
            entries->gas = input_.gas.listed;
        } else {
            const auto i = static_cast<std::size_t>(refusal->field) - 1;
            if (entries->texts[i] == fieldTexts_[i]) {
                break; // refused with what was confirmed: the others together cannot be used
            }
            entries->texts[i] = fieldTexts_[i];
        }
    }
    // In the dialog's order of its fields, whatever order the checks found them in.
    std::sort(refused.begin(), refused.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> paragraphs;
    paragraphs.reserve(refused.size());
    for (auto& [field, paragraph] : refused) {
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

std::string LinkParameterRefused(const LinkParameter& parameter, std::string_view why,
                                 Language language) {
    return Format(Msg::LinkParameterRefused, language,
                  {parameter.name + "=" + QuotedEntry(parameter.value), std::string(why)});
}

// The texts are kept as they were typed, not written anew from the numbers, so the dialog opens
// with the user's own spelling.
void IndataForm::Confirmed(const ApparatusInput& input, const std::array<std::string, 3>& texts) {
    input_ = input;
    fieldTexts_ = texts;
}

Gas IndataGas(int chosen) {
    return chosen >= 0 && chosen < kGasCount ? Gas(chosen) : OwnGas(0);
}

std::vector<std::string> GasChoices(Language language, int count) {
    std::vector<std::string> gases;
    gases.reserve(static_cast<std::size_t>(count));
    for (int choice = 0; choice < count; ++choice) {
        gases.emplace_back(GasChoiceName(choice, language));
    }
    return gases;
}

std::vector<ControlShown> IndataForm::Shown(Language language) {
    std::vector<std::string> gases = GasChoices(language);
    if (!std::exchange(entriesDue_, false)) {
        return {{.name = names::Indata::Combo1, .items = std::move(gases)}};
    }
    return {{.name = names::Indata::Combo1, .chosen = input_.gas.listed, .items = std::move(gases)},
            {.name = names::Indata::Text1, .text = fieldTexts_[0]},
            {.name = names::Indata::Text2, .text = fieldTexts_[1]},
            {.name = names::Indata::Text3, .text = fieldTexts_[2]}};
}

} // namespace vindeka
