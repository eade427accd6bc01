#include "vindeka/text/Texts.h"

#include <array>
#include <cstddef>
#include <utility>

#include "vindeka/program/Version.h"

namespace vindeka {

namespace {

constexpr std::pair<Msg, std::string_view> kSwedish[] = {
    {Msg::MainTitle, "Diffusion av en gas från en E-kolv"},
    {Msg::IndataButton, "Indata"},
    {Msg::StartButton, " Starta"},
    {Msg::PauseButton, "Paus"},
    {Msg::ContinueButton, "Fortsätt"},
    {Msg::TrajectoryButton, "Färdväg för molekyl nr 1"},
    {Msg::ExitButton, "    Avsluta programmet"},
    {Msg::OutputsCaption, "Utdata"},
    {Msg::OutputsTip, "F2 visar diagrammet över molbråket med halveringstid (F1: om programmet)."},
    {Msg::TimeCaption, "Tid"},
    {Msg::SecondsUnit, "s"},
    {Msg::FractionCaption, "De ursprunliga gas- molekylernas molbråk i E-kolven"},
    {Msg::WeightCaption, "Viktförändringen på kolv med innehåll till följd av gasinnehållet"},
    {Msg::GramsUnit, "g"},
    {Msg::StartLabel, "start"},
    {Msg::IndataTitle, "Indata"},
    {Msg::OkButton, "OK"},
    {Msg::GasCaption, "Fyll E-kolven med följande gas"},
    {Msg::VolumeCaption, "E-kolvens volym / liter"},
    {Msg::DiameterCaption, "Evakueringsrörets innerdiameter  / mm"},
    {Msg::LengthCaption, "Evakueringsrörets längd / mm"},
    {Msg::AboutTitle, "Om Vindeka"},
    {Msg::AboutHeading, "Vindeka {1}"},
    {Msg::AboutText,
     "Programmet visar med 200 molekyler som rör sig slumpmässigt hur en gas diffunderar ut ur "
     "en E-kolv genom det smala röret i proppen medan luft diffunderar in. Det visar tiden, "
     "molbråket av den ursprungliga gasen som är kvar i kolven och kolvens viktförändring, och "
     "vänder kolven upp och ned för gaser som är lättare än luft."},
    {Msg::AboutKeyF1, "visar den här rutan."},
    {Msg::AboutKeyF2, "visar eller döljer diagrammet över gasen som är kvar i kolven, med "
                      "halveringstid och jämförelse mellan gaser enligt Grahams lag."},
    {Msg::DiagramTitle, "Diagram"},
    {Msg::RunsTab, "Körningar"},
    {Msg::SeriesTab, "Serie"},
    {Msg::RunsChartTitle, "Den ursprungliga gasen kvar i E-kolven"},
    {Msg::TimeAxisTitle, "Tid / s"},
    {Msg::FractionAxisTitle, "Molbråk"},
    {Msg::FitNote, "Halveringstiden t½ passas till punkterna med molbråk mellan {1} och {2}. "
                   "Index 1 betyder rad 1. Grahams lag: t½ / t½₁ = √(M / M₁) med samma rör "
                   "(d och L) som rad 1."},
    {Msg::ClearButton, "Rensa"},
    {Msg::ClearTip, "Tar bort de tidigare körningarna; den senaste blir kvar."},
    {Msg::CopyButton, "Kopiera"},
    {Msg::CopyTip, "Kopierar tabellen som tabbavgränsad text, att klistra in i ett kalkylark."},
    {Msg::SeriesButton, "Kör serie …"},
    {Msg::SeriesTip, "Kör många körningar av flera gaser i bakgrunden och jämför medelvärdena "
                     "med Grahams lag."},
    {Msg::TableCopied, "Tabellen är kopierad."},
    {Msg::SeriesTableCopied, "Serietabellen är kopierad."},
    {Msg::NoValue, "–"},
    {Msg::SeriesTitle, "Kör serie"},
    {Msg::GasesCaption, "Gaser"},
    {Msg::RunsCaption, "Körningar per gas (1 till {1})"},
    {Msg::SeedCaption, "Frö (samma frö ger samma serie)"},
    {Msg::RunButton, "Kör"},
    {Msg::CancelButton, "Avbryt"},
    {Msg::CloseButton, "Stäng"},
    {Msg::Cancelling, "Avbryter …"},
    {Msg::NoSeriesYet, "Ingen serie ännu: välj ”Kör serie …”."},
    {Msg::SeriesChartTitle, "Halveringstider i serien"},
    {Msg::HalfLifeAxisTitle, "t½ / s"},
    {Msg::ProgramEnded, "Programmet är avslutat."},
    {Msg::StartAgainButton, "Starta igen"},
    {Msg::SeriesWorkerFailed, "Serien stoppades av ett fel: {1}"},
    {Msg::SeriesNoWorkers, "Webbläsaren kan inte köra serien i bakgrunden ({1})."},
    {Msg::CopyRefused, "Webbläsaren tillät inte att tabellen kopierades."},
    {Msg::CliHelp,
     "Användning: vindeka --serie GAS[,GAS...] [--runs N] [--seed S] [--threads T]\n"
     "                    [--d MM] [--L MM] [--V L]\n"
     "\n"
     "Kör en serie simuleringar utan fönster och skriver halveringstiderna som\n"
     "tabbavgränsad text, för kalkylark och arbetsblad. Varje körning går tills\n"
     "molbråket av den ursprungliga gasen i E-kolven är under 0.1 (högst {1} tick),\n"
     "och halveringstiden passas till punkterna med molbråk mellan 0.9 och 0.1.\n"
     "\n"
     "  --serie GAS,...  gaserna, den första är referens: {2}\n"
     "  --runs N         körningar per gas, 1 till 1000 (standard 20)\n"
     "  --seed S         frö för serien, 0 till 4294967295 (standard 1); samma frö ger\n"
     "                   samma tabell, hur många trådar som än används\n"
     "  --threads T      trådar att köra på (standard: en per processorkärna)\n"
     "  --d MM           rörets innerdiameter i mm (standard 10)\n"
     "  --L MM           rörets längd i mm (standard 200)\n"
     "  --V L            E-kolvens volym i liter (standard 0.5)\n"
     "  --help           visar den här texten\n"
     "\n"
     "Tal skrivs med decimalpunkt. Utdata: en rad per körning (gas, körning, frö,\n"
     "halveringstid / s, tick), en tom rad, och en rad per gas (gas, n, medelvärde,\n"
     "medelfel, standardavvikelse, kvot mot första gasen, kvotens medelfel, Grahams\n"
     "förutsägelse). Fel i argumenten ger ett meddelande och slutstatus 2.\n"},
    {Msg::CliUnknownArgument, "Okänt argument \"{1}\". Se vindeka --help."},
    {Msg::CliMissingValue, "{1} behöver ett värde. Se vindeka --help."},
    {Msg::CliUnknownGas, "Okänd gas \"{1}\". Välj bland {2}."},
    {Msg::CliGasTwice, "Gasen {1} står två gånger i --serie."},
    {Msg::CliRunsNotWhole, "--runs ska vara ett heltal från 1 till {1}, inte \"{2}\"."},
    {Msg::CliSeedNotWhole, "--seed ska vara ett heltal från 0 till 4294967295, inte \"{1}\"."},
    {Msg::CliThreadsNotWhole, "--threads ska vara ett heltal från 1 till {1}, inte \"{2}\"."},
    {Msg::CliNotANumber, "{1} ska vara ett tal med decimalpunkt, till exempel {2}, inte \"{3}\"."},
    {Msg::CliNoGases, "Ange gaserna med --serie, till exempel --serie Helium,Koldioxid."},
    {Msg::CliZeroDiameter, "--d, rörets innerdiameter, får inte vara 0 mm."},
    {Msg::CliTimeScaleTooLarge, "Med denna innerdiameter och längd blir tidsskalan för stor för "
                                "att räknas ut. Välj en större --d eller en kortare --L."},
    {Msg::CliWeightTooLarge, "Med denna volym blir viktförändringen för stor. Välj en mindre --V."},
    {Msg::CliGasNotComputable, "Gasen {1} ger med denna apparat värden som inte kan räknas ut."},
};

constexpr std::size_t kMessages = static_cast<std::size_t>(Msg::CliGasNotComputable) + 1;

// The texts by message number; every message has one (checked when the table is made).
constexpr std::array<std::string_view, kMessages> MakeTable() {
    std::array<std::string_view, kMessages> table{};
    for (const auto& [msg, text] : kSwedish) {
        table[static_cast<std::size_t>(msg)] = text;
    }
    for (const std::string_view text : table) {
        if (text.empty()) {
            throw "a message has no text"; // stops the build: the table is made at compile time
        }
    }
    return table;
}

constexpr std::array<std::string_view, kMessages> kTexts = MakeTable();

} // namespace

std::string_view Text(Msg msg) {
    return kTexts.at(static_cast<std::size_t>(msg));
}

AboutContent About() {
    return {Format(Msg::AboutHeading, {kVersion}),
            Text(Msg::AboutText),
            {{"F1", Text(Msg::AboutKeyF1)}, {"F2", Text(Msg::AboutKeyF2)}}};
}

std::string Format(Msg msg, std::initializer_list<std::string_view> values) {
    const std::string_view text = Text(msg);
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
