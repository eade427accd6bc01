/*
 * Turns the program's arguments into a series of runs and prints the results as text. Parsing
 * settles the language before it looks at any other option, so each refusal is already worded in
 * the right one. A refusal travels back as a message in place of a command, and
 * RunSeriesCommandLine turns it into an exit status. An accepted plan has been checked for usable
 * quantities before it reaches the SeriesRunner, whose finished records feed both printed tables
 * and the optional file.
 */
#include "SeriesCommandLine.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>

#include "vindeka/series/SeriesCheck.h"
#include "vindeka/series/SeriesCsv.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// Serves both as the limit handed to the number parser and as the figure quoted in the refusal, so
// the two cannot drift apart.
constexpr int kMaxThreads = 256;

std::string GasList(Language language) {
    std::string list;
    for (int i = 0; i < kGasCount; ++i) {
        list += (i == 0 ? "" : ", ") + std::string(GasName(i, language));
    }
    return list;
}

} // namespace

std::string LanguageCodeList() {
    std::string list;
    for (const Language language : kLanguages) {
        list += (list.empty() ? "" : "|") + std::string(LanguageCode(language));
    }
    return list;
}

LanguageChoice ChosenLanguage(const std::vector<std::string>& args, Language fallback) {
    LanguageChoice choice{fallback, std::nullopt};
    // Stops one short of the end, because a match needs a value after it. A trailing --lang is
    // passed over here, and ParseSeriesCommandLine reports its missing value.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--lang") {
            const std::optional<Language> given = LanguageFromCode(args[i + 1]);
            // The last valid code wins, but the first refused one is kept and a later valid code
            // does not clear it. "--lang xx --lang en" therefore gives English with "xx" refused,
            // and the message about "xx" comes out in English.
            if (given) {
                choice.language = *given;
            } else if (!choice.refused) {
                choice.refused = args[i + 1];
            }
            // Steps over the value, so that a value that happens to read "--lang" is not taken for
            // another option.
            ++i;
        }
    }
    return choice;
}

bool WantsSeriesCommandLine(const std::vector<std::string>& args) {
    // Compares whole arguments at any position, so "--runs 5" without --serie does not ask for the
    // command line.
    return std::any_of(args.begin(), args.end(), [](const std::string& a) {
        return a == "--serie" || a == "--help" || a == "-h";
    });
}

ParsedSeriesCommand ParseSeriesCommandLine(const std::vector<std::string>& args,
                                           Language userLanguage) {
    SeriesCommand command;
    command.threads = DefaultSeriesThreads();
    // Set only by --serie, so gases the plan might hold from the start never count as given.
    bool gasesGiven = false;
    const LanguageChoice choice = ChosenLanguage(args, userLanguage);
    const Language language = choice.language;
    command.language = language;
    auto fail = [language](std::string message) {
        return ParsedSeriesCommand{std::nullopt, std::move(message), language};
    };
    // Comes before the loop, so an unknown language code is refused even when --help is among the
    // arguments.
    if (choice.refused) {
        return fail(Format(Msg::CliLanguage, language, {*choice.refused, LanguageCodeList()}));
    }

    // Each option but help takes exactly one value, and the first fault met from the left is the
    // one reported.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            command.help = true;
            // Returns at once, so later arguments go unread and neither --serie nor a usable
            // apparatus is required. A fault to the left of --help has already been reported
            // instead.
            return {command, {}, language};
        }
        const bool known = option == "--serie" || option == "--runs" || option == "--seed" ||
                           option == "--threads" || option == "--d" || option == "--L" ||
                           option == "--V" || option == "--lang" || option == "--csv";
        // Tested before the missing value, so that a misspelt last argument is called unknown
        // rather than incomplete.
        if (!known) {
            return fail(Format(Msg::CliUnknownArgument, language, {option}));
        }
        if (i + 1 >= args.size()) {
            return fail(Format(Msg::CliMissingValue, language, {option}));
        }
        // Takes the next argument whatever it looks like: in "--runs --seed 3" the value of --runs
        // is "--seed", which is then refused as a number.
        const std::string& value = args[++i];
        if (option == "--lang") {
            continue; // read above, before any message
        }
        if (option == "--csv") {
            command.csvPath = value;
            continue;
        }
        if (option == "--serie") {
            // A repeated --serie replaces the earlier list instead of adding to it, so the check
            // for duplicates below concerns one list only.
            command.plan.gases.clear();
            std::size_t start = 0;
            for (;;) {
                const std::size_t comma = value.find(',', start);
                // In "Helium,Koldioxid" the first comma is at 6, giving "Helium", and the next
                // piece starts at 7. There comma is npos, and substr cuts the oversized count at
                // the end of the text. After a trailing comma the piece is empty, since start may
                // equal the length.
                const std::string name = value.substr(start, comma - start);
                const std::optional<int> gas = GasByName(name);
                if (!gas) {
                    return fail(Format(Msg::CliUnknownGas, language, {name, GasList(language)}));
                }
                // Compares indices, not spellings, so one gas named once in each language is still
                // found twice.
                if (std::find(command.plan.gases.begin(), command.plan.gases.end(), *gas) !=
                    command.plan.gases.end()) {
                    return fail(Format(Msg::CliGasTwice, language, {name}));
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
                return fail(
                    Format(Msg::CliRunsNotWhole, language, {WholeText(kMostSeriesRuns), value}));
            }
            command.plan.runsPerGas = static_cast<int>(*n);
        } else if (option == "--seed") {
            // Bounded by the largest 32-bit value, 4294967295, so the cast below loses nothing.
            const auto n = ParseWholeNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
            if (!n) {
                return fail(Format(Msg::CliSeedNotWhole, language, {value}));
            }
            command.plan.seed = static_cast<std::uint32_t>(*n);
        } else if (option == "--threads") {
            const auto n = ParseWholeNumber(value, 1, kMaxThreads);
            if (!n) {
                return fail(
                    Format(Msg::CliThreadsNotWhole, language, {WholeText(kMaxThreads), value}));
            }
            command.threads = static_cast<int>(*n);
        } else {
            // The remaining options, --d, --L and --V, take a decimal number with "." in either
            // language. The assignment below picks its target by option and treats whatever is not
            // --d or --L as the volume, so a new option added to `known` needs its own branch
            // above.
            const ParsedNumber number = ParseNumber(value, ".");
            if (!number.ok()) {
                return fail(Format(Msg::CliNotANumber, language,
                                   {option, option == "--V" ? "0.5" : "7.5", value}));
            }
            (option == "--d"   ? command.plan.diameterMm
             : option == "--L" ? command.plan.lengthMm
                               : command.plan.volumeLitres) = number.value;
        }
    }
    // Asked only after the loop, because --serie may stand anywhere among the options.
    if (!gasesGiven) {
        return fail(std::string(Text(Msg::CliNoGases, language)));
    }
    // The apparatus must give usable quantities, as in the dialog.
    const DerivedQuantities derived = ComputeDerived(command.plan.Apparatus(kDefaultGasIndex));
    // This first check uses the default gas to give faults of the apparatus a message of their
    // own. An unknown gas is let through, as the requested gases are checked one by one below.
    switch (derived.problem) {
    case DerivedProblem::None:
    case DerivedProblem::UnknownGas:
        break;
    case DerivedProblem::ZeroDiameter:
        return fail(std::string(Text(Msg::CliZeroDiameter, language)));
    case DerivedProblem::TimeScaleNotFinite:
        return fail(std::string(Text(Msg::CliTimeScaleTooLarge, language)));
    case DerivedProblem::WeightNotFinite:
    case DerivedProblem::WeightBeyondSingle:
        return fail(std::string(Text(Msg::CliWeightTooLarge, language)));
    }
    // An apparatus that passes with the default gas can still fail with another, so each requested
    // gas is computed before any run starts.
    for (const int gas : command.plan.gases) {
        if (ComputeDerived(command.plan.Apparatus(gas)).problem != DerivedProblem::None) {
            return fail(Format(Msg::CliGasNotComputable, language, {GasName(gas, language)}));
        }
    }
    return {command, {}, language};
}

std::string SeriesHelpText(Language language) {
    return Format(
        Msg::CliHelp, language,
        {WholeText(static_cast<int>(kSeriesMaxTicks)), GasList(language), LanguageCodeList()});
}

int RunSeriesCommandLine(const std::vector<std::string>& args, Language userLanguage,
                         std::ostream& out, std::ostream& err) {
    const ParsedSeriesCommand parsed = ParseSeriesCommandLine(args, userLanguage);
    if (!parsed.command) {
        err << "vindeka: " << parsed.error << '\n';
        return 2;
    }
    const Language language = parsed.command->language;
    // Handled before the file is touched, so --csv together with --help creates nothing.
    if (parsed.command->help) {
        out << SeriesHelpText(language);
        return 0;
    }
    const std::optional<std::string>& csvPath = parsed.command->csvPath;
    // Opened to append, which changes nothing yet, so that a file that cannot be written is
    // said before the series takes its time.
    if (csvPath && !std::ofstream(*csvPath, std::ios::binary | std::ios::app)) {
        err << "vindeka: " << Format(Msg::CliCsvNotWritten, language, {*csvPath}) << '\n';
        return 2;
    }
    SeriesRunner runner(parsed.command->plan, parsed.command->threads);
    // The tables, the summaries and the file are all made after this wait, from the same finished
    // series.
    runner.Wait();
    const SeriesPlan& plan = runner.Plan();
    const std::vector<GasSummary> summaries = SummariseSeries(plan, runner.Records());

    out << "gas\trun\tseed\thalf_life_s\tticks\n";
    for (const SeriesRunRecord& r : runner.Records()) {
        // Runs are numbered from 0 inside and from 1 in the table. A run without a fit leaves its
        // half-life empty but keeps the tab, so later columns stay in place.
        out << GasName(r.gasIndex, language) << '\t' << WholeText(r.run + 1) << '\t' << r.seed
            << '\t' << (r.fit ? FixedText(r.fit->halfLifeSeconds, 1, ".") : std::string()) << '\t'
            << r.ticks << '\n';
    }
    out << '\n';
    out << "gas\tn\tmean_s\tstandard_error_s\tstandard_deviation_s\tratio\tratio_standard_error"
           "\tgraham\n";
    auto optional = [](const std::optional<double>& v, int decimals) {
        return v ? FixedText(*v, decimals, ".") : std::string();
    };
    for (const GasSummary& s : summaries) {
        out << GasName(s.gasIndex, language) << '\t' << s.n << '\t'
            << (s.n > 0 ? FixedText(s.mean, 1, ".") : std::string()) << '\t'
            << optional(s.standardError, 1) << '\t' << optional(s.standardDeviation, 1) << '\t'
            << optional(s.ratio, 4) << '\t' << optional(s.ratioError, 4) << '\t'
            << FixedText(s.graham, 4, ".") << '\n';
    }
    if (csvPath) {
        // Earlier contents of the file survive until this point and are replaced only now that the
        // series is done.
        std::ofstream csv(*csvPath, std::ios::binary | std::ios::trunc);
        csv << SeriesCsv(runner.Records(), summaries, language);
        // Closing flushes what is still buffered, so a write that fails at the very end shows in
        // the test below. The tables are already on `out` by then.
        csv.close();
        if (!csv) {
            err << "vindeka: " << Format(Msg::CliCsvNotWritten, language, {*csvPath}) << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace vindeka
