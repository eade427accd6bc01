#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace vindeka {

// The languages the program speaks. Swedish is the program's own; English is a translation.
enum class Language { Swedish, English };
// Every language, the program's own first.
inline constexpr std::array<Language, 2> kLanguages = {Language::Swedish, Language::English};

// The language a tag names: "en", "en-GB", "en_GB.UTF-8" and the like are English, "sv" and
// "sv-SE" Swedish, anything else (including "C", "POSIX", an empty or made-up tag) nothing.
std::optional<Language> LanguageOfTag(std::string_view tag);

// The language of the first tag in a list: English when it is English, Swedish otherwise.
// The list is separated by colons (as in LANGUAGE) or commas.
Language FirstLanguage(std::string_view tags);

// The user's interface language as a desktop program reads it: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides. `variable` reads one of them (null
// when unset), so that tests give their own.
Language LanguageFromEnvironment(const std::function<const char*(const char*)>& variable);

// "sv" or "en" as given to --lang or ?lang=; anything else is nothing.
std::optional<Language> LanguageFromCode(std::string_view code);
// The code of a language, as LanguageFromCode reads it: "sv" or "en".
std::string_view LanguageCode(Language language);

// The decimal separator of a language's numbers: "," in Swedish, "." in English.
std::string_view DecimalSeparator(Language language);

// The language a page speaks: `code` (?lang=) when it is sv or en, else the first of the
// browser's language tags (comma-separated) decides.
Language PageLanguage(std::string_view code, std::string_view browserTags);

} // namespace vindeka
