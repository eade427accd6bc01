#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vindeka {

// Every fixed text the windows show, named by its role: captions, titles, tips, notes and
// messages. Both front-ends take their texts from here and from nowhere else. A text may hold
// numbered places, {1}, {2}, ..., that Format fills in.
enum class Msg {
    // The main window.
    MainTitle,
    IndataButton,
    StartButton,
    PauseButton,
    ContinueButton,
    TrajectoryButton,
    ExitButton,
    OutputsCaption,
    OutputsTip,
    TimeCaption,
    SecondsUnit,
    FractionCaption,
    WeightCaption,
    GramsUnit,
    StartLabel,
    // The input dialog.
    IndataTitle,
    OkButton,
    GasCaption,
    VolumeCaption,
    DiameterCaption,
    LengthCaption,
    // "Om Vindeka".
    AboutTitle,
    AboutHeading, // {1}: the version
    AboutText,
    AboutKeyF1,
    AboutKeyF2,
    // The diagram.
    DiagramTitle,
    RunsTab,
    SeriesTab,
    RunsChartTitle,
    TimeAxisTitle,
    FractionAxisTitle,
    FitNote, // {1}, {2}: the fit's upper and lower fraction
    ClearButton,
    ClearTip,
    CopyButton,
    CopyTip,
    SeriesButton,
    SeriesTip,
    TableCopied,
    SeriesTableCopied,
    NoValue,
    // The series of runs.
    SeriesTitle,
    GasesCaption,
    RunsCaption, // {1}: the most runs
    SeedCaption,
    RunButton,
    CancelButton,
    CloseButton,
    Cancelling,
    NoSeriesYet,
    SeriesChartTitle,
    HalfLifeAxisTitle,
    // The end of the program in the browser.
    ProgramEnded,
    StartAgainButton,
    // The browser's series: a worker failed ({1}: the browser's words), or none could start.
    SeriesWorkerFailed,
    SeriesNoWorkers,
    CopyRefused, // the browser did not let the table be copied
    // The command line's series: its help ({1} the most ticks, {2} the gases) and its
    // refusals of arguments.
    CliHelp,
    CliUnknownArgument, // {1} the argument
    CliMissingValue,    // {1} the option
    CliUnknownGas,      // {1} the name, {2} the gases
    CliGasTwice,        // {1} the gas
    CliRunsNotWhole,    // {1} the most runs, {2} the text
    CliSeedNotWhole,    // {1} the text
    CliThreadsNotWhole, // {1} the most threads, {2} the text
    CliNotANumber,      // {1} the option, {2} an example, {3} the text
    CliNoGases,
    CliZeroDiameter,
    CliTimeScaleTooLarge,
    CliWeightTooLarge,
    CliGasNotComputable, // {1} the gas
};

// "Om Vindeka": its heading with the version, what the program shows, and its keys, each
// with what it does.
struct AboutContent {
    std::string heading;
    std::string_view text;
    struct Key {
        std::string_view key; // "F1"
        std::string_view does;
    };
    std::vector<Key> keys;
};
AboutContent About();

// The text of a message.
std::string_view Text(Msg msg);

// The text with its places {1}, {2}, ... filled in by the given texts, in order.
std::string Format(Msg msg, std::initializer_list<std::string_view> values);

} // namespace vindeka
