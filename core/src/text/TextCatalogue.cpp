/*
 * Looks up message texts by language, falling back to Swedish where a translation is missing.
 * TranslationForm treats an empty entry as untranslated, and the other two methods build on that.
 */
#include "vindeka/text/TextCatalogue.h"

namespace vindeka {

std::optional<std::string_view> TextCatalogue::TranslationForm(Msg msg, Language language,
                                                               int form) const {
    if (form < 0 || form >= PluralFormCount(language)) {
        return std::nullopt;
    }
    const std::string_view text = FormsOf(msg, language).at(static_cast<std::size_t>(form));
    return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
}

std::string_view TextCatalogue::Text(Msg msg, Language language) const {
    // A message not (or no longer) translated shows in Swedish, as gettext does.
    return TranslationForm(msg, language, 0).value_or(FormsOf(msg, Language::Swedish)[0]);
}

std::string_view TextCatalogue::CountText(Msg msg, Language language, unsigned long count) const {
    if (!HasPlural(msg)) {
        return Text(msg, language);
    }
    // The plural form is picked by the rule of the language whose text is returned, because form
    // numbers of one language need not fit another's.
    if (TranslationForm(msg, language, 0)) {
        return FormsOf(msg, language).at(PluralFormOf(language, count));
    }
    return FormsOf(msg, Language::Swedish).at(PluralFormOf(Language::Swedish, count));
}

} // namespace vindeka
