#include "SeriesCommandLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "vindeka/series/SeriesCheck.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/NumberText.h"

namespace vindeka {

namespace {

constexpr int kMaxThreads = 256;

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

std::optional<int> GasByName(std::string_view name) {
    for (int i = 0; i < kGasCount; ++i) {
        if (Folded(kGasNames[static_cast<std::size_t>(i)]) == Folded(name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string GasList() {
    std::string list;
    for (std::size_t i = 0; i < kGasNames.size(); ++i) {
        list += (i == 0 ? "" : ", ") + std::string(kGasNames[i]);
    }
    return list;
}

} // namespace

bool WantsSeriesCommandLine(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), [](const std::string& a) {
        return a == "--serie" || a == "--help" || a == "-h";
    });
}

ParsedSeriesCommand ParseSeriesCommandLine(const std::vector<std::string>& args) {
    SeriesCommand command;
    command.threads = DefaultSeriesThreads();
    bool gasesGiven = false;
    auto fail = [](std::string message) {
        return ParsedSeriesCommand{std::nullopt, std::move(message)};
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            command.help = true;
            return {command, {}};
        }
        const bool known = option == "--serie" || option == "--runs" || option == "--seed" ||
                           option == "--threads" || option == "--d" || option == "--L" ||
                           option == "--V";
        if (!known) {
            return fail("Okänt argument \"" + option + "\". Se vindeka --help.");
        }
        if (i + 1 >= args.size()) {
            return fail(option + " behöver ett värde. Se vindeka --help.");
        }
        const std::string& value = args[++i];
        if (option == "--serie") {
            command.plan.gases.clear();
            std::size_t start = 0;
            for (;;) {
                const std::size_t comma = value.find(',', start);
                const std::string name = value.substr(start, comma - start);
                const std::optional<int> gas = GasByName(name);
                if (!gas) {
                    return fail("Okänd gas \"" + name + "\". Välj bland " + GasList() + ".");
                }
                if (std::find(command.plan.gases.begin(), command.plan.gases.end(), *gas) !=
                    command.plan.gases.end()) {
                    return fail("Gasen " + name + " står två gånger i --serie.");
                }
                command.plan.gases.push_back(*gas);
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
            gasesGiven = true;
        } else if (option == "--runs") {
            const auto n = ParseWholeNumber(value, 1, kMostSeriesRuns);
            if (!n) {
                return fail("--runs ska vara ett heltal från 1 till " + WholeText(kMostSeriesRuns) +
                            ", inte \"" + value + "\".");
            }
            command.plan.runsPerGas = static_cast<int>(*n);
        } else if (option == "--seed") {
            const auto n = ParseWholeNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
            if (!n) {
                return fail("--seed ska vara ett heltal från 0 till 4294967295, inte \"" + value +
                            "\".");
            }
            command.plan.seed = static_cast<std::uint32_t>(*n);
        } else if (option == "--threads") {
            const auto n = ParseWholeNumber(value, 1, kMaxThreads);
            if (!n) {
                return fail("--threads ska vara ett heltal från 1 till " + WholeText(kMaxThreads) +
                            ", inte \"" + value + "\".");
            }
            command.threads = static_cast<int>(*n);
        } else {
            const ParsedNumber number = ParseNumber(value, ".");
            if (!number.ok()) {
                std::string message = option;
                message += " ska vara ett tal med decimalpunkt, till exempel ";
                message += option == "--V" ? "0.5" : "7.5";
                message += ", inte \"" + value + "\".";
                return fail(std::move(message));
            }
            (option == "--d"   ? command.plan.diameterMm
             : option == "--L" ? command.plan.lengthMm
                               : command.plan.volumeLitres) = number.value;
        }
    }
    if (!gasesGiven) {
        return fail("Ange gaserna med --serie, till exempel --serie Helium,Koldioxid.");
    }
    // The apparatus must give usable quantities, as in the dialog.
    const DerivedQuantities derived = ComputeDerived(command.plan.Apparatus(kDefaultGasIndex));
    switch (derived.problem) {
    case DerivedProblem::None:
    case DerivedProblem::UnknownGas:
        break;
    case DerivedProblem::ZeroDiameter:
        return fail("--d, rörets innerdiameter, får inte vara 0 mm.");
    case DerivedProblem::TimeScaleNotFinite:
        return fail("Med denna innerdiameter och längd blir tidsskalan för stor för att räknas "
                    "ut. Välj en större --d eller en kortare --L.");
    case DerivedProblem::WeightNotFinite:
    case DerivedProblem::WeightBeyondSingle:
        return fail("Med denna volym blir viktförändringen för stor. Välj en mindre --V.");
    }
    for (const int gas : command.plan.gases) {
        if (ComputeDerived(command.plan.Apparatus(gas)).problem != DerivedProblem::None) {
            return fail("Gasen " + std::string(kGasNames[static_cast<std::size_t>(gas)]) +
                        " ger med denna apparat värden som inte kan räknas ut.");
        }
    }
    return {command, {}};
}

std::string SeriesHelpText() {
    return "Användning: vindeka --serie GAS[,GAS...] [--runs N] [--seed S] [--threads T]\n"
           "                    [--d MM] [--L MM] [--V L]\n"
           "\n"
           "Kör en serie simuleringar utan fönster och skriver halveringstiderna som\n"
           "tabbavgränsad text, för kalkylark och arbetsblad. Varje körning går tills\n"
           "molbråket av den ursprungliga gasen i E-kolven är under 0.1 (högst " +
           WholeText(static_cast<int>(kSeriesMaxTicks)) +
           " tick),\n"
           "och halveringstiden passas till punkterna med molbråk mellan 0.9 och 0.1.\n"
           "\n"
           "  --serie GAS,...  gaserna, den första är referens: " +
           GasList() +
           "\n"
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
           "förutsägelse). Fel i argumenten ger ett meddelande och slutstatus 2.\n";
}

int RunSeriesCommandLine(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    const ParsedSeriesCommand parsed = ParseSeriesCommandLine(args);
    if (!parsed.command) {
        err << "vindeka: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.command->help) {
        out << SeriesHelpText();
        return 0;
    }
    SeriesRunner runner(parsed.command->plan, parsed.command->threads);
    runner.Wait();
    const SeriesPlan& plan = runner.Plan();

    out << "gas\trun\tseed\thalf_life_s\tticks\n";
    for (const SeriesRunRecord& r : runner.Records()) {
        out << kGasNames[static_cast<std::size_t>(r.gasIndex)] << '\t' << WholeText(r.run + 1)
            << '\t' << r.seed << '\t'
            << (r.fit ? FixedText(r.fit->halfLifeSeconds, 1, ".") : std::string()) << '\t'
            << r.ticks << '\n';
    }
    out << '\n';
    out << "gas\tn\tmean_s\tstandard_error_s\tstandard_deviation_s\tratio\tratio_standard_error"
           "\tgraham\n";
    auto optional = [](const std::optional<double>& v, int decimals) {
        return v ? FixedText(*v, decimals, ".") : std::string();
    };
    for (const GasSummary& s : SummariseSeries(plan, runner.Records())) {
        out << kGasNames[static_cast<std::size_t>(s.gasIndex)] << '\t' << s.n << '\t'
            << (s.n > 0 ? FixedText(s.mean, 1, ".") : std::string()) << '\t'
            << optional(s.standardError, 1) << '\t' << optional(s.standardDeviation, 1) << '\t'
            << optional(s.ratio, 4) << '\t' << optional(s.ratioError, 4) << '\t'
            << FixedText(s.graham, 4, ".") << '\n';
    }
    return 0;
}

} // namespace vindeka
