#include "vindeka/text/Texts.h"

#include <array>
#include <cstddef>

#include "vindeka/model/GasTable.h"
#include "vindeka/program/Version.h"

namespace vindeka {

namespace {

// The Swedish texts, the program's own, named by role; made from po/vindeka.pot.
struct SourceRow {
    Msg msg;
    std::string_view name;
    std::string_view text;
};
constexpr SourceRow kSwedish[] = {
#include "SwedishTexts.inc"
};

// The English texts with the Swedish they translate; made from po/en.po.
struct TranslationRow {
    Msg msg;
    std::string_view source;
    std::string_view text;
};
constexpr TranslationRow kEnglish[] = {
#include "EnglishTexts.inc"
};

constexpr auto kMessages = static_cast<std::size_t>(kMessageCount);
using Table = std::array<std::string_view, kMessages>;

// The Swedish texts and the names by message number; every message has both (checked when
// the tables are made, at compile time, so a message missing from the template stops the
// build).
constexpr std::array<Table, 2> MakeSourceTables() {
    std::array<Table, 2> tables{};
    for (const SourceRow& row : kSwedish) {
        tables[0][static_cast<std::size_t>(row.msg)] = row.text;
        tables[1][static_cast<std::size_t>(row.msg)] = row.name;
    }
    for (const std::string_view name : tables[1]) {
        if (name.empty()) {
            throw "a message has no Swedish text";
        }
    }
    return tables;
}
constexpr std::array<Table, 2> kSource = MakeSourceTables();

// The English texts by message number. A translation of a Swedish text that has changed
// since is left out, as gettext leaves out a translation whose source it no longer finds.
constexpr Table MakeEnglishTable() {
    Table table{};
    for (const TranslationRow& row : kEnglish) {
        const auto i = static_cast<std::size_t>(row.msg);
        if (row.source == kSource[0][i]) {
            table[i] = row.text;
        }
    }
    return table;
}
constexpr Table kEnglishTexts = MakeEnglishTable();

constexpr std::array<Msg, kGasCount> kGasMessages = {Msg::GasArgon,         Msg::GasHelium,
                                                     Msg::GasCarbonDioxide, Msg::GasNitrogen,
                                                     Msg::GasOxygen,        Msg::GasHydrogen};

} // namespace

std::optional<std::string_view> Translation(Msg msg, Language language) {
    const std::size_t i = static_cast<std::size_t>(msg);
    const std::string_view text =
        language == Language::English ? kEnglishTexts.at(i) : kSource[0].at(i);
    return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
}

std::string_view Text(Msg msg, Language language) {
    // A message not (or no longer) translated shows in Swedish, as gettext does.
    return Translation(msg, language).value_or(kSource[0].at(static_cast<std::size_t>(msg)));
}

std::string_view MsgName(Msg msg) {
    return kSource[1].at(static_cast<std::size_t>(msg));
}

std::string_view GasName(int gas, Language language) {
    return Text(kGasMessages.at(static_cast<std::size_t>(gas)), language);
}

namespace {

// ASCII letters folded to lower case; other bytes (the UTF-8 of "ä") stay as they are.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

} // namespace

std::optional<int> GasByName(std::string_view name) {
    const std::string wanted = Folded(name);
    for (int gas = 0; gas < kGasCount; ++gas) {
        for (const Language language : {Language::Swedish, Language::English}) {
            if (Folded(GasName(gas, language)) == wanted) {
                return gas;
            }
        }
    }
    return std::nullopt;
}

AboutContent About(Language language) {
    return {Format(Msg::AboutHeading, language, {kVersion}),
            Text(Msg::AboutText, language),
            {{"F1", Text(Msg::AboutKeyF1, language), KeyCommand::About},
             {"F2", Text(Msg::AboutKeyF2, language), KeyCommand::Diagram},
             {"F3", Text(Msg::AboutKeyF3, language), KeyCommand::Compare},
             {"Esc", Text(Msg::AboutKeyEsc, language)},
             {"Tab", Text(Msg::AboutKeyTab, language)}},
            Text(Msg::LanguageCaption, language),
            {{"Sprak-sv", Language::Swedish, Text(Msg::SwedishLanguage, language)},
             {"Sprak-en", Language::English, Text(Msg::EnglishLanguage, language)}}};
}

std::string Format(Msg msg, Language language, std::initializer_list<std::string_view> values) {
    const std::string_view text = Text(msg, language);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "{n}" with n from 1 to 9 is a place; anything else is copied as it stands.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            text[i + 2] == '}') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + static_cast<std::ptrdiff_t>(n));
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace vindeka
