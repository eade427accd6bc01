#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "vindeka/text/LanguageCount.h"

namespace vindeka {

// The languages the program speaks: Swedish, the program's own, and one for each translation
// the build found in po/, English first and then the others by their files' names. A value
// past English is the language at that place in kLanguages.
enum class Language : std::uint8_t { Swedish = 0, English = 1 };

// Every language, the program's own first.
inline constexpr std::array<Language, kLanguageCount> kLanguages = [] {
    std::array<Language, kLanguageCount> all{};
    for (int i = 0; i < kLanguageCount; ++i) {
        all[static_cast<std::size_t>(i)] = static_cast<Language>(i);
    }
    return all;
}();

// The code of a language as its file's header gives it ("sv", "en", "fi"), as --lang and
// ?lang= take it.
std::string_view LanguageCode(Language language);
// The language's name in itself ("Svenska", "Suomi"), as the choice of language shows it.
std::string_view LanguageName(Language language);
// Whether the language is written right to left, so that its windows are mirrored.
bool RightToLeft(Language language);
// The language's own decimal separator, as its file's header gives it (UTF-8).
std::string_view DecimalSeparator(Language language);
// The name of the About box's button that chooses the language: the prefix and the language's
// code ("Sprak-fi").
inline constexpr std::string_view kLanguageControlPrefix = "Sprak-";
std::string_view LanguageControl(Language language);

// The language a tag names by its primary subtag: "en", "en-GB", "en_GB.UTF-8" are English,
// "sv-SE" Swedish, "fi_FI" Finnish; a tag of a language the build lacks (including "C",
// "POSIX", an empty or made-up tag) is nothing.
std::optional<Language> LanguageOfTag(std::string_view tag);

// The language of the first tag in a list when the program speaks it, Swedish otherwise.
// The list is separated by colons (as in LANGUAGE) or commas.
Language FirstLanguage(std::string_view tags);

// The user's interface language as a desktop program reads it: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides. `variable` reads one of them (null
// when unset), so that tests give their own.
Language LanguageFromEnvironment(const std::function<const char*(const char*)>& variable);

// The language a code names exactly ("fi"), as given to --lang or ?lang=; anything else is
// nothing.
std::optional<Language> LanguageFromCode(std::string_view code);

// The language a page speaks: `code` (?lang=) when the program speaks it, else the first of
// the browser's language tags (comma-separated) decides.
Language PageLanguage(std::string_view code, std::string_view browserTags);

// The decimal separator the program writes and reads numbers with, chosen when it starts:
// the regional settings' own (`regionalSeparator`) when it is the comma or the point, which
// the program reads with its digits 0-9; otherwise (a separator of other digits, as Arabic
// regional settings have, or none) the separator of the language it starts in. It stays for
// the whole session, so that numbers already written and typed stay readable when the user
// changes language.
std::string_view StartSeparator(Language language, std::string_view regionalSeparator);

} // namespace vindeka
