/*
 * Chooses one of the program's languages and reads facts about it from its table row. A locale tag
 * is cut down to its primary language and matched whatever its letter case, while a plain code
 * must match exactly. LanguageOfTag and LanguageFromCode report no match as nullopt; the functions
 * that must settle on a language turn that into Swedish.
 */
#include "vindeka/text/Language.h"

#include <cstddef>

#include "LanguageTable.h"

namespace vindeka {

namespace {

// The tag's primary language: the letters before "-", "_", "." or "@".
std::string_view PrimarySubtag(std::string_view tag) {
    // Without any of these marks `end` is npos and the whole tag is kept; "sv_SE.UTF-8" is cut to
    // "sv".
    const std::size_t end = tag.find_first_of("-_.@");
    return tag.substr(0, end);
}

// Folds the ASCII letters of `text` alone, so `lower` must already be in lower case.
bool EqualsFolded(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (folded != lower[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view LanguageCode(Language language) {
    return LanguageOf(language).code;
}

std::string_view LanguageName(Language language) {
    return LanguageOf(language).name;
}

bool RightToLeft(Language language) {
    return LanguageOf(language).rightToLeft;
}

std::string_view DecimalSeparator(Language language) {
    return LanguageOf(language).separator;
}

std::string_view LanguageControl(Language language) {
    return LanguageOf(language).control;
}

std::optional<Language> LanguageOfTag(std::string_view tag) {
    const std::string_view primary = PrimarySubtag(tag);
    for (const Language language : kLanguages) {
        if (!primary.empty() && EqualsFolded(primary, LanguageCode(language))) {
            return language;
        }
    }
    return std::nullopt;
}

Language FirstLanguage(std::string_view tags) {
    // Only the first entry counts; the later ones are not tried when it is unknown.
    const std::size_t end = tags.find_first_of(":,");
    return LanguageOfTag(tags.substr(0, end)).value_or(Language::Swedish);
}

Language LanguageFromEnvironment(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        // An empty variable counts as unset. The first with a value decides, even when its
        // language is unknown.
        if (value != nullptr && *value != '\0') {
            return FirstLanguage(value);
        }
    }
    return Language::Swedish;
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    for (const Language language : kLanguages) {
        if (code == LanguageCode(language)) {
            return language;
        }
    }
    return std::nullopt;
}

Language PageLanguage(std::string_view code, std::string_view browserTags) {
    return LanguageFromCode(code).value_or(FirstLanguage(browserTags));
}

std::string_view StartSeparator(Language language, std::string_view regionalSeparator) {
    // The result may view the caller's own text, which must then outlive it.
    const bool readable = regionalSeparator == "," || regionalSeparator == ".";
    return readable ? regionalSeparator : DecimalSeparator(language);
}

} // namespace vindeka
