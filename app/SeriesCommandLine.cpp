#include "SeriesCommandLine.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

#include "WholeFile.h"
#include "vindeka/input/InputCheck.h"
#include "vindeka/input/OwnMassCheck.h"
#include "vindeka/model/GasXCode.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/series/SeriesCsv.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/TabText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

constexpr int kMaxThreads = 256;
constexpr std::string_view kPoint = "."; // the table's decimal separator, for scripts

// Every option, each followed by its value. --lang also chooses the window's language; the
// others belong to a series.
// --x also gives the window its gas X. --show-x, with no value, names gas X in the output.
enum class Option {
    Serie,
    Runs,
    Seed,
    Threads,
    Diameter,
    Length,
    Volume,
    Lang,
    Csv,
    OwnMass,
    GasX
};
constexpr std::array<std::string_view, 11> kOptionNames = {
    "--serie", "--runs", "--seed", "--threads", "--d", "--L",
    "--V",     "--lang", "--csv",  "--M",       "--x"};
constexpr std::array<std::string_view, 2> kHelpNames = {"--help", "-h"};
constexpr std::string_view kShowGasX = "--show-x";

std::string_view NameOf(Option option) {
    return kOptionNames[static_cast<std::size_t>(option)];
}

std::optional<Option> OptionNamed(std::string_view name) {
    const auto* found = std::find(kOptionNames.begin(), kOptionNames.end(), name);
    if (found == kOptionNames.end()) {
        return std::nullopt;
    }
    return static_cast<Option>(found - kOptionNames.begin());
}

bool IsHelp(std::string_view argument) {
    return std::find(kHelpNames.begin(), kHelpNames.end(), argument) != kHelpNames.end();
}

std::string GasList(Language language) {
    std::string list;
    for (int i = 0; i < kGasChoiceCount; ++i) {
        list += (i == 0 ? "" : ", ") + std::string(GasChoiceName(i, language));
    }
    return list;
}

// A dialog's refusal, headed by the option that holds what it refuses.
std::string Refusal(Option option, const std::string& message) {
    return std::string(NameOf(option)) + ": " + message;
}

// What an argument gives, or why it is refused, in the user's language.
template <typename T> struct Read {
    T value{};
    std::string refusal;
};

// The value given to each option, the last where one is given twice, or --help.
struct GivenOptions {
    std::array<std::optional<std::string>, kOptionNames.size()> values;
    bool help = false;
    bool showGasX = false;
    const std::optional<std::string>& operator[](Option option) const {
        return values[static_cast<std::size_t>(option)];
    }
};

Read<GivenOptions> ReadOptions(const std::vector<std::string>& args, Language language) {
    Read<GivenOptions> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (IsHelp(args[i])) {
            given.value.help = true;
            return given;
        }
        if (args[i] == kShowGasX) {
            given.value.showGasX = true;
            continue;
        }
        const std::optional<Option> option = OptionNamed(args[i]);
        if (!option) {
            given.refusal = Format(Msg::CliUnknownArgument, language, {args[i]});
            return given;
        }
        if (i + 1 == args.size()) {
            given.refusal = Format(Msg::CliMissingValue, language, {args[i]});
            return given;
        }
        given.value.values[static_cast<std::size_t>(*option)] = args[++i];
    }
    return given;
}

// The gases of --serie in the order given, each named in any language, blanks around it
// allowed, as their choices (GasChoiceName): "Egen gas" takes its mass from --M, "X" is gas X.
Read<std::vector<int>> ReadGases(std::string_view list, Language language) {
    Read<std::vector<int>> gases;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view name = TrimmedText(list.substr(start, comma - start));
        const std::optional<int> gas = GasChoiceByName(name);
        if (!gas) {
            gases.refusal = Format(Msg::CliUnknownGas, language, {name, GasList(language)});
        } else if (std::find(gases.value.begin(), gases.value.end(), *gas) != gases.value.end()) {
            gases.refusal = Format(Msg::CliGasTwice, language, {name});
        }
        if (!gases.refusal.empty()) {
            return gases;
        }
        gases.value.push_back(*gas);
        if (comma == std::string_view::npos) {
            return gases;
        }
        start = comma + 1;
    }
}

// The flask and tube, of the first listed gas, as the dialog Indata takes them for every
// listed gas of the series, the numbers read with either decimal separator, as a link's are.
Read<ApparatusInput> ReadApparatus(const GivenOptions& given, const std::vector<int>& gases,
                                   Language language) {
    const std::string_view separator = DecimalSeparator(language);
    const SeriesPlan defaults;
    auto field = [&](Option option, double fallback) {
        const std::optional<std::string>& value = given[option];
        return value ? LinkNumberText(*value, separator) : DoubleText(fallback, separator);
    };
    const std::array<std::string, 3> fields = {field(Option::Volume, defaults.volumeLitres),
                                               field(Option::Diameter, defaults.diameterMm),
                                               field(Option::Length, defaults.lengthMm)};
    // The option that holds each field, in the order of InputField.
    constexpr std::array<Option, 4> kOptionOfField = {Option::Serie, Option::Volume,
                                                      Option::Diameter, Option::Length};
    Read<ApparatusInput> apparatus;
    bool first = true;
    for (const int choice : gases) {
        const Gas gas = choice < kListedGasCount ? Gas(choice) : Gas(kDefaultGasIndex);
        const CheckedInput checked = CheckInput(gas, fields, separator, language);
        if (checked.refusal) {
            const Option option = kOptionOfField[static_cast<std::size_t>(checked.refusal->field)];
            apparatus.refusal = Refusal(option, checked.refusal->message);
            return apparatus;
        }
        if (std::exchange(first, false)) {
            apparatus.value = checked.input;
        }
    }
    return apparatus;
}

// Gas X of --x, or none where --x is not given (gas X then follows the seed).
Read<std::optional<int>> ReadGasX(const GivenOptions& given, Language language) {
    Read<std::optional<int>> gasX;
    if (const std::optional<std::string>& code = given[Option::GasX]) {
        gasX.value = GasXFromCode(*code);
        if (!gasX.value) {
            gasX.refusal = Refusal(Option::GasX, std::string(Text(Msg::GasXCodeRefused, language)));
        }
    }
    return gasX;
}

// The whole plan: the gases, the apparatus, and the runs and seed as the series dialog takes them.
Read<SeriesPlan> ReadPlan(const GivenOptions& given, Language language) {
    Read<SeriesPlan> plan;
    if (!given[Option::Serie]) {
        plan.refusal = Text(Msg::CliNoGases, language);
        return plan;
    }
    const Read<std::vector<int>> gases = ReadGases(*given[Option::Serie], language);
    if (!gases.refusal.empty()) {
        plan.refusal = gases.refusal;
        return plan;
    }
    const Read<ApparatusInput> apparatus = ReadApparatus(given, gases.value, language);
    if (!apparatus.refusal.empty()) {
        plan.refusal = apparatus.refusal;
        return plan;
    }
    const Read<std::optional<int>> gasX = ReadGasX(given, language);
    if (!gasX.refusal.empty()) {
        plan.refusal = gasX.refusal;
        return plan;
    }
    SeriesGasEntries entries;
    for (const int gas : gases.value) {
        entries.ticked[static_cast<std::size_t>(gas)] = true;
    }
    const std::string ownMass =
        LinkNumberText(given[Option::OwnMass].value_or(""), DecimalSeparator(language));
    entries.ownMassText = ownMass;
    entries.separator = DecimalSeparator(language);
    entries.gasX = gasX.value;
    const SeriesPlan defaults;
    const CheckedSeries checked = CheckSeries(
        entries, given[Option::Runs].value_or(WholeText(defaults.runsPerGas)),
        given[Option::Seed].value_or(std::to_string(defaults.seed)), apparatus.value, language);
    if (checked.refusal) {
        constexpr std::array<Option, 4> kOptionOfField = {Option::Serie, Option::OwnMass,
                                                          Option::Runs, Option::Seed};
        plan.refusal = Refusal(kOptionOfField[static_cast<std::size_t>(checked.refusal->field)],
                               checked.refusal->message);
        return plan;
    }
    plan.value = checked.plan;
    // In the order given: the first is the ratios' reference.
    plan.value.gases.clear();
    for (const int choice : gases.value) {
        for (Gas gas : checked.plan.gases) {
            if (ChoiceOf(gas) == choice) {
                gas.shown = gas.unknown && given.showGasX;
                plan.value.gases.push_back(gas);
            }
        }
    }
    return plan;
}

// The series as tab-separated text: a row per run, a blank line, a row per gas.
std::string SeriesTabText(const std::vector<SeriesRunRecord>& records,
                          const std::vector<GasSummary>& summaries, Language language) {
    std::string text = "gas\trun\tseed\thalf_life_s\tticks\n";
    for (const SeriesRunRecord& r : records) {
        const SeriesRunCells cells = SeriesRunRow(r, kPoint, language);
        AppendTabLine(text, std::array<std::string, 5>{cells[0], cells[1], cells[2], cells[3],
                                                       std::to_string(r.ticks)});
    }
    text += "\ngas\tn\tmean_s\tstandard_error_s\tstandard_deviation_s\tratio\t"
            "ratio_standard_error\tgraham\n";
    for (const GasSummary& s : summaries) {
        AppendTabLine(text, SeriesRowCells(s, kPoint, language));
    }
    // Gas X once shown: the mass its ratio implies, and the code that gives the same gas X.
    for (const GasSummary& s : summaries) {
        const std::string implied = ImpliedMassSentence(s, kPoint, language);
        if (!implied.empty()) {
            text += "\n" + implied + "\n" +
                    Format(Msg::GasXCodeSentence, language, {GasXCode(s.gas.listed, 0)}) + "\n";
        }
    }
    return text;
}

// The text written in full and flushed, or the message and kExitNotWritten.
int Written(std::ostream& out, std::string_view text, std::ostream& err, Language language) {
    out << text;
    out.flush();
    if (!out) {
        err << "vindeka: " << Text(Msg::CliOutputNotWritten, language) << '\n';
        return kExitNotWritten;
    }
    return 0;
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
    std::optional<std::string> refused;
    bool missing = false;
    const std::string_view lang = NameOf(Option::Lang);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != lang) {
            continue;
        }
        if (++i == args.size()) {
            missing = true;
        } else if (const std::optional<Language> given = LanguageFromCode(args[i])) {
            choice.language = *given;
        } else if (!refused) {
            refused = args[i];
        }
    }
    if (refused) {
        choice.refusal = Format(Msg::CliLanguage, choice.language, {*refused, LanguageCodeList()});
    } else if (missing) {
        choice.refusal = Format(Msg::CliMissingValue, choice.language, {lang});
    }
    return choice;
}

std::optional<std::string> GasXArgument(const std::vector<std::string>& args) {
    std::optional<std::string> code;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == NameOf(Option::GasX)) {
            code = args[++i];
        }
    }
    return code;
}

bool WantsSeriesCommandLine(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), [](const std::string& a) {
        const std::optional<Option> option = OptionNamed(a);
        return IsHelp(a) || a == kShowGasX ||
               (option && *option != Option::Lang && *option != Option::GasX);
    });
}

ParsedSeriesCommand ParseSeriesCommandLine(const std::vector<std::string>& args,
                                           Language userLanguage) {
    const LanguageChoice choice = ChosenLanguage(args, userLanguage);
    const Language language = choice.language;
    auto refused = [language](std::string message) {
        return ParsedSeriesCommand{std::nullopt, std::move(message), language};
    };
    const Read<GivenOptions> given = ReadOptions(args, language);
    if (choice.refusal || !given.refusal.empty()) {
        return refused(choice.refusal.value_or(given.refusal));
    }
    SeriesCommand command{
        {}, DefaultSeriesThreads(), given.value.help, language, given.value[Option::Csv]};
    if (command.help) {
        return {command, {}, language};
    }
    const Read<SeriesPlan> plan = ReadPlan(given.value, language);
    if (!plan.refusal.empty()) {
        return refused(plan.refusal);
    }
    command.plan = plan.value;
    if (const std::optional<std::string>& threads = given.value[Option::Threads]) {
        const std::optional<long long> count = ParseWholeNumber(*threads, 1, kMaxThreads);
        if (!count) {
            return refused(
                Format(Msg::CliThreadsNotWhole, language, {WholeText(kMaxThreads), *threads}));
        }
        command.threads = static_cast<int>(*count);
    }
    return {command, {}, language};
}

std::string SeriesHelpText(Language language) {
    return Format(Msg::CliHelp, language,
                  {WholeText(static_cast<int>(kSeriesMaxTicks)), GasList(language),
                   LanguageCodeList()}) +
           std::string(Text(Msg::OwnMassCaption, language)) + " --M\n" +
           std::string(Text(Msg::CliHelpGasX, language)) + "\n";
}

int RunSeriesCommandLine(const std::vector<std::string>& args, Language userLanguage,
                         std::ostream& out, std::ostream& err) {
    const ParsedSeriesCommand parsed = ParseSeriesCommandLine(args, userLanguage);
    if (!parsed.command) {
        err << "vindeka: " << parsed.error << '\n';
        return kExitBadArgument;
    }
    const SeriesCommand& command = *parsed.command;
    const Language language = command.language;
    if (command.help) {
        return Written(out, SeriesHelpText(language), err, language);
    }
    // The temporary file is made first, so that a folder that cannot take the file is said
    // before the series takes its time.
    std::optional<WholeFile> csv;
    if (command.csvPath && !csv.emplace(*command.csvPath).Ready()) {
        err << "vindeka: " << Format(Msg::CliCsvNotWritten, language, {*command.csvPath}) << '\n';
        return kExitBadArgument;
    }
    SeriesRunner runner(command.plan, command.threads);
    runner.Wait();
    const std::vector<GasSummary> summaries = SummariseSeries(command.plan, runner.Records());
    if (Written(out, SeriesTabText(runner.Records(), summaries, language), err, language) != 0) {
        return kExitNotWritten; // the temporary file goes with `csv`, the old file stays
    }
    if (csv && !csv->Commit(SeriesCsv(runner.Records(), summaries, language))) {
        err << "vindeka: " << Format(Msg::CliCsvNotWritten, language, {*command.csvPath}) << '\n';
        return kExitNotWritten;
    }
    int status = 0;
    for (const GasSummary& s : summaries) {
        if (s.noHalfLife != NoHalfLife::None) {
            err << "vindeka: " << NoHalfLifeSentence(s.gas, s.noHalfLife, kPoint, language) << '\n';
            status = kExitNoHalfLife;
        }
    }
    return status;
}

} // namespace vindeka
