#include "vindeka/text/Texts.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "LanguageTable.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/program/Version.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/PluralRule.h"
#include "vindeka/text/TextCatalogue.h"

namespace vindeka {

namespace {

// The Swedish texts, the program's own; made from po/vindeka.pot.
constexpr SourceRow kSwedish[] = {
#include "SourceTexts.inc"
};

// The translations with the Swedish they translate; made from po/*.po.
constexpr TranslationRow kTranslated[] = {
#include "TranslatedTexts.inc"
};

constexpr TextCatalogue kCatalogue{kSwedish, kTranslated};

// Each listed gas's name as the chooser and the tables show it, and as running text writes it
// (English and Finnish in small letters mid-sentence), by listed index.
struct GasTexts {
    Msg name;
    Msg inText;
};
constexpr std::array<GasTexts, kListedGasCount> kGasMessages = {{
    {Msg::GasArgon, Msg::GasArgonInText},
    {Msg::GasHelium, Msg::GasHeliumInText},
    {Msg::GasCarbonDioxide, Msg::GasCarbonDioxideInText},
    {Msg::GasNitrogen, Msg::GasNitrogenInText},
    {Msg::GasOxygen, Msg::GasOxygenInText},
    {Msg::GasHydrogen, Msg::GasHydrogenInText},
    {Msg::GasNeon, Msg::GasNeonInText},
    {Msg::GasMethane, Msg::GasMethaneInText},
    {Msg::GasAmmonia, Msg::GasAmmoniaInText},
    {Msg::GasCarbonMonoxide, Msg::GasCarbonMonoxideInText},
    {Msg::GasHydrogenChloride, Msg::GasHydrogenChlorideInText},
    {Msg::GasPropane, Msg::GasPropaneInText},
    {Msg::GasChlorine, Msg::GasChlorineInText},
    {Msg::GasKrypton, Msg::GasKryptonInText},
    {Msg::GasXenon, Msg::GasXenonInText},
    {Msg::GasSulfurHexafluoride, Msg::GasSulfurHexafluorideInText},
}};
// A gas without its row would get an empty one, both its texts the catalogue's first message.
static_assert(std::none_of(kGasMessages.begin(), kGasMessages.end(),
                           [](const GasTexts& gas) { return gas.name == gas.inText; }),
              "every gas needs its row of texts");

// The form of a message for a count by the language's plural rule; the first when the rule
// gives none of the language's forms.
std::size_t FormFor(Language language, unsigned long count) {
    const LanguageRow& row = LanguageOf(language);
    const std::optional<unsigned long> form = PluralForm(row.plural, count);
    return form && *form < static_cast<unsigned long>(row.pluralForms) ? *form : 0;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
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

} // namespace

std::span<const SourceRow> SwedishRows() {
    return kSwedish;
}

std::span<const TranslationRow> TranslatedRows() {
    return kTranslated;
}

std::optional<std::string_view> Translation(Msg msg, Language language) {
    return kCatalogue.TranslationForm(msg, language, 0);
}

std::optional<std::string_view> TranslationForm(Msg msg, Language language, int form) {
    return kCatalogue.TranslationForm(msg, language, form);
}

bool HasPlural(Msg msg) {
    return kCatalogue.HasPlural(msg);
}

int PluralFormCount(Language language) {
    return LanguageOf(language).pluralForms;
}

std::size_t PluralFormOf(Language language, unsigned long count) {
    return FormFor(language, count);
}

std::string_view Text(Msg msg, Language language) {
    return kCatalogue.Text(msg, language);
}

std::string_view CountText(Msg msg, Language language, unsigned long count) {
    return kCatalogue.CountText(msg, language, count);
}

std::string_view MsgName(Msg msg) {
    return kCatalogue.Name(msg);
}

std::string_view GasName(int listed, Language language) {
    return Text(kGasMessages.at(static_cast<std::size_t>(listed)).name, language);
}

std::string_view GasNameInText(int listed, Language language) {
    return Text(kGasMessages.at(static_cast<std::size_t>(listed)).inText, language);
}

namespace {

// A gas named with `listedName` for a listed gas's name (as a table shows it, or as running
// text writes it).
std::string Labelled(const Gas& gas, std::string_view separator, Language language,
                     std::string_view (*listedName)(int, Language)) {
    if (gas.unknown) {
        return gas.shown ? Format(Msg::GasXShownName, language,
                                  {listedName(gas.listed, language),
                                   DoubleText(MolarMassOf(gas), separator)})
                         : std::string(Text(Msg::GasXName, language));
    }
    if (gas.listed == Gas::kOwn) {
        return Format(Msg::OwnGasNamed, language, {DoubleText(gas.ownMolarMass, separator)});
    }
    return std::string(listedName(gas.listed, language));
}

} // namespace

std::string GasLabel(const Gas& gas, std::string_view separator, Language language) {
    return Labelled(gas, separator, language, &GasName);
}

std::string GasLabelInText(const Gas& gas, std::string_view separator, Language language) {
    return Labelled(gas, separator, language, &GasNameInText);
}

std::string_view GasChoiceName(int choice, Language language) {
    if (choice == kOwnGasChoice) {
        return Text(Msg::OwnGasChoice, language);
    }
    return choice == kGasXChoice ? Text(Msg::GasXChoice, language) : GasName(choice, language);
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
    for (int gas = 0; gas < kListedGasCount; ++gas) {
        for (const Language language : kLanguages) {
            if (Folded(GasName(gas, language)) == wanted) {
                return gas;
            }
        }
    }
    return std::nullopt;
}

int ChoiceOf(const Gas& gas) {
    if (gas.unknown) {
        return kGasXChoice;
    }
    return gas.listed == Gas::kOwn ? kOwnGasChoice : gas.listed;
}

std::optional<int> GasChoiceByName(std::string_view name) {
    if (const std::optional<int> listed = GasByName(name)) {
        return listed;
    }
    const std::string wanted = Folded(TrimmedText(name));
    if (wanted == "x") {
        return kGasXChoice;
    }
    for (const Language language : kLanguages) {
        if (wanted == Folded(Text(Msg::OwnGasChoice, language))) {
            return kOwnGasChoice;
        }
        if (wanted == Folded(Text(Msg::GasXChoice, language)) ||
            wanted == Folded(Text(Msg::GasXName, language))) {
            return kGasXChoice;
        }
    }
    return std::nullopt;
}

namespace {

// Every language the program speaks, each by its own name.
std::vector<AboutContent::Choice> Choices() {
    std::vector<AboutContent::Choice> choices;
    choices.reserve(kLanguages.size());
    for (const Language language : kLanguages) {
        choices.push_back({LanguageControl(language), language, LanguageName(language)});
    }
    return choices;
}

} // namespace

AboutContent About(Language language) {
    return {Format(Msg::AboutHeading, language, {kVersion}),
            Text(Msg::AboutText, language),
            {{"F1", Text(Msg::AboutKeyF1, language), KeyCommand::About},
             {"F2", Text(Msg::AboutKeyF2, language), KeyCommand::Diagram},
             {"F3", Text(Msg::AboutKeyF3, language), KeyCommand::Compare},
             {"Esc", Text(Msg::AboutKeyEsc, language)},
             {"Tab", Text(Msg::AboutKeyTab, language)}},
            Text(Msg::LanguageCaption, language),
            Choices()};
}

std::string Format(Msg msg, Language language, std::initializer_list<std::string_view> values) {
    return Filled(Text(msg, language), values);
}

std::string FormatCount(Msg msg, Language language, unsigned long count,
                        std::initializer_list<std::string_view> values) {
    return Filled(CountText(msg, language, count), values);
}

} // namespace vindeka
