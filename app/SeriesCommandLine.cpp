#include "SeriesCommandLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "vindeka/series/SeriesCheck.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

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
            return fail(Format(Msg::CliUnknownArgument, {option}));
        }
        if (i + 1 >= args.size()) {
            return fail(Format(Msg::CliMissingValue, {option}));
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
                    return fail(Format(Msg::CliUnknownGas, {name, GasList()}));
                }
                if (std::find(command.plan.gases.begin(), command.plan.gases.end(), *gas) !=
                    command.plan.gases.end()) {
                    return fail(Format(Msg::CliGasTwice, {name}));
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
                return fail(Format(Msg::CliRunsNotWhole, {WholeText(kMostSeriesRuns), value}));
            }
            command.plan.runsPerGas = static_cast<int>(*n);
        } else if (option == "--seed") {
            const auto n = ParseWholeNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
            if (!n) {
                return fail(Format(Msg::CliSeedNotWhole, {value}));
            }
            command.plan.seed = static_cast<std::uint32_t>(*n);
        } else if (option == "--threads") {
            const auto n = ParseWholeNumber(value, 1, kMaxThreads);
            if (!n) {
                return fail(Format(Msg::CliThreadsNotWhole, {WholeText(kMaxThreads), value}));
            }
            command.threads = static_cast<int>(*n);
        } else {
            const ParsedNumber number = ParseNumber(value, ".");
            if (!number.ok()) {
                return fail(
                    Format(Msg::CliNotANumber, {option, option == "--V" ? "0.5" : "7.5", value}));
            }
            (option == "--d"   ? command.plan.diameterMm
             : option == "--L" ? command.plan.lengthMm
                               : command.plan.volumeLitres) = number.value;
        }
    }
    if (!gasesGiven) {
        return fail(std::string(Text(Msg::CliNoGases)));
    }
    // The apparatus must give usable quantities, as in the dialog.
    const DerivedQuantities derived = ComputeDerived(command.plan.Apparatus(kDefaultGasIndex));
    switch (derived.problem) {
    case DerivedProblem::None:
    case DerivedProblem::UnknownGas:
        break;
    case DerivedProblem::ZeroDiameter:
        return fail(std::string(Text(Msg::CliZeroDiameter)));
    case DerivedProblem::TimeScaleNotFinite:
        return fail(std::string(Text(Msg::CliTimeScaleTooLarge)));
    case DerivedProblem::WeightNotFinite:
    case DerivedProblem::WeightBeyondSingle:
        return fail(std::string(Text(Msg::CliWeightTooLarge)));
    }
    for (const int gas : command.plan.gases) {
        if (ComputeDerived(command.plan.Apparatus(gas)).problem != DerivedProblem::None) {
            return fail(
                Format(Msg::CliGasNotComputable, {kGasNames[static_cast<std::size_t>(gas)]}));
        }
    }
    return {command, {}};
}

std::string SeriesHelpText() {
    return Format(Msg::CliHelp, {WholeText(static_cast<int>(kSeriesMaxTicks)), GasList()});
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
