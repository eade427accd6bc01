#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "vindeka/text/Language.h"

namespace vindeka {

// A language as its catalogue's header describes it.
struct LanguageRow {
    std::string_view code;      // "fi"
    std::string_view name;      // "Suomi", the language's name in itself
    bool rightToLeft = false;   // written right to left
    std::string_view separator; // its own decimal separator
    int pluralForms = 1;        // nplurals
    std::string_view plural;    // the plural expression in n, C's syntax
    std::string_view control;   // "Sprak-fi", the About box's button
};

// Every language, in the order of kLanguages; made from po/ by po_table.py.
inline constexpr LanguageRow kLanguageRows[] = {
#include "Languages.inc"
};
static_assert(std::size(kLanguageRows) == kLanguages.size(), "a row for every language");

inline const LanguageRow& LanguageOf(Language language) {
    return kLanguageRows[static_cast<std::size_t>(language)];
}

} // namespace vindeka
