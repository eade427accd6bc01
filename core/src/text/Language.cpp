#include "vindeka/text/Language.h"

namespace vindeka {

namespace {

// The tag's primary language in lower case ASCII: the letters before "-", "_", "." or "@".
std::string_view PrimarySubtag(std::string_view tag) {
    const std::size_t end = tag.find_first_of("-_.@");
    return tag.substr(0, end);
}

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

std::optional<Language> LanguageOfTag(std::string_view tag) {
    const std::string_view primary = PrimarySubtag(tag);
    if (EqualsFolded(primary, "en")) {
        return Language::English;
    }
    if (EqualsFolded(primary, "sv")) {
        return Language::Swedish;
    }
    return std::nullopt;
}

std::string_view LanguageCode(Language language) {
    return language == Language::English ? "en" : "sv";
}

std::string_view DecimalSeparator(Language language) {
    return language == Language::English ? "." : ",";
}

Language FirstLanguage(std::string_view tags) {
    const std::size_t end = tags.find_first_of(":,");
    const std::string_view first = tags.substr(0, end);
    return LanguageOfTag(first) == Language::English ? Language::English : Language::Swedish;
}

Language LanguageFromEnvironment(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') {
            return FirstLanguage(value);
        }
    }
    return Language::Swedish;
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "sv") {
        return Language::Swedish;
    }
    if (code == "en") {
        return Language::English;
    }
    return std::nullopt;
}

Language PageLanguage(std::string_view code, std::string_view browserTags) {
    return LanguageFromCode(code).value_or(FirstLanguage(browserTags));
}

} // namespace vindeka
