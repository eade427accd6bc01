#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "vindeka/text/LanguageCount.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// The most plural forms a language has (Arabic's six).
inline constexpr std::size_t kMostForms = 6;
using TextForms = std::array<std::string_view, kMostForms>;

// A Swedish text, the program's own, named by role, with the plural of a message with a count.
struct SourceRow {
    Msg msg;
    std::string_view name;
    std::string_view text;
    std::string_view plural;
};

// A translation with the Swedish it translates, each of its plural forms (one for a message
// without a count).
struct TranslationRow {
    int language;
    Msg msg;
    std::string_view source;
    std::string_view sourcePlural;
    TextForms forms;
};

// Every language's texts by message, made from the Swedish rows and the translations, and
// looked up with gettext's fallback: a message a language lacks shows in Swedish. Every message
// must have its Swedish and its name (made at compile time, a missing one stops the build). A
// translation of a Swedish text that has changed since is left out, as gettext leaves out a
// translation whose source it no longer finds.
class TextCatalogue {
public:
    constexpr TextCatalogue(std::span<const SourceRow> swedish,
                            std::span<const TranslationRow> translated) {
        for (const SourceRow& row : swedish) {
            const auto i = static_cast<std::size_t>(row.msg);
            texts_[0][i] = {row.text, row.plural};
            names_[i] = row.name;
        }
        for (const std::string_view name : names_) {
            if (name.empty()) {
                throw "a message has no Swedish text";
            }
        }
        for (const TranslationRow& row : translated) {
            const auto i = static_cast<std::size_t>(row.msg);
            if (row.source == texts_[0][i][0] && row.sourcePlural == texts_[0][i][1]) {
                texts_.at(static_cast<std::size_t>(row.language))[i] = row.forms;
            }
        }
    }

    // One plural form of a message in a language, or nothing where the language lacks it.
    std::optional<std::string_view> TranslationForm(Msg msg, Language language, int form) const;
    // The text in the language, else in Swedish.
    std::string_view Text(Msg msg, Language language) const;
    // The form for a count in the language, else the Swedish form for it.
    std::string_view CountText(Msg msg, Language language, unsigned long count) const;
    bool HasPlural(Msg msg) const { return !FormsOf(msg, Language::Swedish)[1].empty(); }
    std::string_view Name(Msg msg) const { return names_.at(static_cast<std::size_t>(msg)); }

private:
    static constexpr auto kMessages = static_cast<std::size_t>(kMessageCount);
    const TextForms& FormsOf(Msg msg, Language language) const {
        return texts_.at(static_cast<std::size_t>(language)).at(static_cast<std::size_t>(msg));
    }

    std::array<std::array<TextForms, kMessages>, kLanguageCount> texts_{};
    std::array<std::string_view, kMessages> names_{};
};

// The program's own rows, made from po/ by the build.
std::span<const SourceRow> SwedishRows();
std::span<const TranslationRow> TranslatedRows();

} // namespace vindeka
