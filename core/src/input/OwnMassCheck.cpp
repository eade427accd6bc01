/*
 * Reads a typed molar mass as an own gas and refuses it when the text is no number or the gas is
 * not usable, quoting both limits. The gas is filled in even then, so callers must test the
 * refusal or Usable.
 */
#include "vindeka/input/OwnMassCheck.h"

#include "vindeka/text/EntryQuote.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

CheckedOwnGas CheckOwnGas(std::string_view text, std::string_view separator, Language language) {
    const ParsedNumber parsed = ParseNumber(text, separator);
    CheckedOwnGas out;
    out.gas = OwnGas(parsed.value);
    if (!parsed.ok() || !Usable(out.gas)) {
        out.refusal = Format(Msg::OwnMassUnreadable, language,
                             {QuotedEntry(text), DoubleText(kLeastOwnMolarMass, separator),
                              DoubleText(kMostOwnMolarMass, separator)});
    }
    return out;
}

} // namespace vindeka
