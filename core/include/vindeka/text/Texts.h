#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/model/Gas.h"
#include "vindeka/text/Language.h"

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
    AboutKeyF3,
    AboutKeyEsc,
    AboutKeyTab,
    LanguageCaption, // before the choice of language
    // What a screen reader is told: the picture's name and description, the outputs'
    // descriptions, and what is announced as it happens.
    PictureName,
    PictureNoRun, // {1} the gas
    PictureRun,   // {1} the gas, {2} its molecules in the flask, {3} all of them,
                  // {4} the flask's stand, {5} the time, {6} the clock's state
    FlaskUpright,
    FlaskInverted,
    ClockGoing,
    ClockPaused,
    TrajectoryShown,
    TimeDescription,
    FractionDescription,
    WeightDescription,
    SaidStart,
    SaidPause,
    SaidContinue,
    SaidTrajectory,
    SaidHalfGone,  // {1} the time
    SaidTenthLeft, // {1} the time, {2} one tenth
    // The diagram.
    DiagramTitle,
    RunsTab,
    SeriesTab,
    RunsChartTitle,
    TimeAxisTitle,
    FractionAxisTitle,
    FitNote,          // {1}, {2}: the fit's upper and lower fraction, {3}: the fraction a run must
                      // have fallen to for its half-life to show, {4}: the text shown until then
    TubeReferenceRow, // {1} the reference row (from 1), {2} d, {3} L of its tube, mm
    RunsTableDescription, // why a run's half-life cells may show nothing yet
    ClearButton,
    ClearTip,
    CopyButton,
    CopyTip,
    SeriesButton,
    SeriesTip,
    TableCopied,
    SeriesTableCopied,
    SaveButton,
    SaveTip,
    FileSaved,
    SaveFailed, // the file chosen could not be written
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
    // The page's box when something fails that nothing else catches, and its button.
    PageFailed,
    RestartPageButton,
    // The desktop's save dialog: its title, and the files it offers ({1}: their pattern).
    SaveDialogTitle,
    SaveCsvFilter,
    // The browser's series: a worker failed ({1}: the browser's words), or none could start.
    SeriesWorkerFailed,
    SeriesNoWorkers,
    SeriesOnPage, // {1} the runs: no worker could start, the page runs them itself
    CopyRefused,  // the browser did not let the table be copied
    // The command line's series: its help ({1} the most ticks, {2} the gases) and its
    // refusals of arguments.
    CliHelp,
    CliUnknownArgument, // {1} the argument
    CliMissingValue,    // {1} the option
    CliUnknownGas,      // {1} the name, {2} the gases
    CliGasTwice,        // {1} the gas
    CliThreadsNotWhole, // {1} the most threads, {2} the text
    CliNoGases,
    CliLanguage,         // {1} the text given to --lang
    CliCsvNotWritten,    // {1} the file given to --csv
    CliOutputNotWritten, // standard output could not take what was written
    // The gases, by gas index.
    GasArgon,
    GasHelium,
    GasCarbonDioxide,
    GasNitrogen,
    GasOxygen,
    GasHydrogen,
    // The ten more of the comparison, the series and the command line, in list order.
    GasNeon,
    GasMethane,
    GasAmmonia,
    GasCarbonMonoxide,
    GasHydrogenChloride,
    GasPropane,
    GasChlorine,
    GasKrypton,
    GasXenon,
    GasSulfurHexafluoride,
    // The input dialog's refusals: the fields as the messages name them, the separator's
    // name, and what is wrong.
    VolumeField,
    DiameterField,
    LengthField,
    DecimalComma,
    DecimalPoint,
    DecimalSign,     // {1} the separator
    FieldEmpty,      // {1} the field, {2} an example
    FieldUnreadable, // {1} the text, {2} the field, {3} the separator's name, {4} an example
    FieldOutOfRange, // {1} the field, {2} an example
    ChooseGas,
    DiameterZero, // {1} an example
    TimeScaleTooLarge,
    WeightTooLarge,
    // The series dialog's refusals, its tube, its progress and the result's heading.
    SeriesNoGas,
    SeriesRunsUnreadable,   // {1} the text, {2} the most runs, {3} an example
    SeriesSeedUnreadable,   // {1} the text
    SeriesTube,             // {1} d, {2} L
    SeriesRunning,          // {1} the runs, {2} the threads
    SeriesCancelled,        // {1} the runs done, {2} all runs
    SeriesDone,             // {1} the runs
    SeriesHeading,          // {1} the runs, {2} the seed, {3} d, {4} L
    SeriesCancelledHeading, // {1} the runs done, {2} all runs, {3} the seed, {4} d, {5} L
    // The series' comparison with Graham's law.
    GrahamNeedsTwoGases,
    GrahamTooFewRuns, // {1} the gas
    GrahamWithin,     // {1} the gas, {2} the first gas, {3} the ratio, {4} Graham's ratio
    GrahamBeyond,     // as GrahamWithin, and {5} how many standard errors away
    // A gas of a series that the tube gives no half-life ({1} the gas), and why.
    SeriesClockStill,
    SeriesClockBackwards,
    // "Jämför gaser": two gases side by side on one clock.
    CompareTitle,
    CompareButton,
    CompareTip,
    CompareGasA,
    CompareGasB,
    ComparePictureA,
    ComparePictureB,
    CompareFractionA,
    CompareFractionB,
    CompareTimeCaption,
    CompareSeedsTick,
    CompareHalfLife,     // {1} the time
    CompareHint,         // {1} gas A, {2} gas B, {3} M_A, {4} M_B, {5} the square root
    CompareResultShared, // {1} the ratio of the half-lives, {2} the square root
    CompareResultOwn,    // as CompareResultShared
    CompareNoRun,        // {1} gas A, {2} gas B
    CompareDescription,  // {1} gas A, {2} its molecules in its flask, {3} all of them,
                         // {4}..{6} the same of gas B, {7} the time, {8} which is emptier
    CompareEmptier,      // {1} the gas
    CompareEven,
    CompareSaidHalf,       // {1} the gas, {2} the time
    CompareSaidBoth,       // {1} the ratio of the times, {2} the square root
    CompareClockStill,     // the tube makes the time scale 0
    CompareClockBackwards, // the tube makes the time scale negative
    // Column headings of the tables, separated by tabs; and those a saved file adds: the
    // run's number before the runs' table, a run's censuses, a series' runs.
    CsvRunColumn,
    CsvCensusColumns,
    CsvSeriesRunColumns,
    RunColumns,
    SeriesColumns,
    // Qt's own texts that its Swedish catalogue lacks: the save dialog's "Look in:" and
    // "Computer", and the standard buttons.
    QtLookIn,
    QtComputer,
    QtSave,
    QtCancel,
    QtYes,
    QtNo,
    // A progress bar's figure: {1} done of {2}.
    ProgressFigure,
    // A link's parameter that cannot be used: {1} the parameter with its value, {2} why.
    LinkParameterRefused,
    LinkLanguageUnknown,
    LinkSeedRefused,
    // The strip of commands beside the main window: its name for a screen reader, and its
    // buttons, each with what it opens and, on a line of its own, its key.
    StripTitle,
    StripDiagram,
    StripCompare,
    StripSeries,
    StripAbout,
    // The diagram's key: a run's gas and tube ({1} the gas, {2} d in mm, {3} L in mm), and
    // the same with its half-life ({1} the run, {2} the half-life with its error).
    RunKey,
    RunKeyHalfLife,
    // A half-life with its standard error: {1} ± {2} seconds.
    HalfLifeWithError,
    // Each gas's name as running text writes it ("against carbon dioxide"), by gas.
    GasArgonInText,
    GasHeliumInText,
    GasCarbonDioxideInText,
    GasNitrogenInText,
    GasOxygenInText,
    GasHydrogenInText,
    GasNeonInText,
    GasMethaneInText,
    GasAmmoniaInText,
    GasCarbonMonoxideInText,
    GasHydrogenChlorideInText,
    GasPropaneInText,
    GasChlorineInText,
    GasKryptonInText,
    GasXenonInText,
    GasSulfurHexafluorideInText,
    // An own gas and the unknown gas X: the choosers' and tick boxes' captions, the names
    // ({1} the molar mass; {1} gas X's gas, {2} its molar mass, once shown).
    OwnGasChoice,
    OwnGasNamed,
    GasXChoice,
    GasXName,
    GasXShownName,
    // The own gas's molar mass: its field's caption, with the range of Gas.h, and its refusal
    // ({1} the entry, {2} least, {3} most).
    OwnMassCaption,
    OwnMassUnreadable,
    // The series and gas X: the ratio without Graham's prediction while X is hidden ({1} the
    // gas, {2} the first gas, {3} the ratio with its error), and once shown the mass the ratio
    // implies ({1} the gas, {2} the mass, {3} its standard error).
    GrahamGasX,
    SeriesImpliedMass,
    // "Jämför gaser" with gas X: the answer's caption and commands; what to measure and the
    // formula ({1} the known gas, {2} its molar mass), or that both flasks hold gas X; the
    // ratio of the half-lives without Graham's ({1}), in the sentence and as an announcement.
    AnswerCaption,
    CheckAnswerButton,
    ShowGasXButton,
    CompareHintX,
    CompareHintBothX,
    CompareResultX,
    CompareSaidBothX,
    // The verdict: {1} the answer, {2} how far off in per cent with its sign, {3} gas X named
    // with its mass; in standard errors of a series ({1} how many, {2} the mass the series
    // implies, {3} its standard error); gas X shown ({1} its gas, {2} its molar mass); the
    // code that gives the class the same gas X ({1}); no gas X in the race to check against.
    VerdictX,
    VerdictXErrors,
    GasXIs,
    GasXCodeSentence,
    NoGasXInRace,
    // A code for gas X that names no gas, in a link or on the command line.
    GasXCodeRefused,
    // The command line's help on the own gas and gas X.
    CliHelpGasX,
};

// What a key does in every window of the program, beyond what a window does with it itself
// (Esc closes a dialog or box, Tab moves on): nothing more, "Om Vindeka", the diagram,
// "Jämför gaser".
enum class KeyCommand { None, About, Diagram, Compare };

// "Om Vindeka": its heading with the version, what the program shows, its keys, each with
// what it does, and the languages to choose from, each on a control of its own and named in
// itself.
struct AboutContent {
    std::string heading;
    std::string_view text;
    struct Key {
        std::string_view key; // "F1", as a key is named on the keyboard and in a shortcut
        std::string_view does;
        KeyCommand command = KeyCommand::None;
    };
    std::vector<Key> keys;
    std::string_view languageCaption; // "Språk:"
    struct Choice {
        std::string_view control; // "Sprak-sv": the button's name in both editions
        Language language = Language::Swedish;
        std::string_view caption; // "Svenska"
    };
    std::vector<Choice> languages;
};
AboutContent About(Language language);

// A message's text in a language, or nothing when the language's catalogue lacks it (or
// translates a Swedish text that has since changed). Of a message with a count, its first
// plural form.
std::optional<std::string_view> Translation(Msg msg, Language language);
// One plural form of a message in a language (0 .. PluralFormCount - 1), or nothing as above.
std::optional<std::string_view> TranslationForm(Msg msg, Language language, int form);
// Whether a message has a count, and so a text for each plural form.
bool HasPlural(Msg msg);
// How many plural forms a language has (its catalogue's nplurals).
int PluralFormCount(Language language);
// The plural form a count takes in a language, by its catalogue's plural expression.
std::size_t PluralFormOf(Language language, unsigned long count);

// The text of a message in a language; in Swedish when the language lacks it.
std::string_view Text(Msg msg, Language language);

// The text of a message with a count in the plural form the count takes; in Swedish when
// the language lacks it. A message without a count gives its one text.
std::string_view CountText(Msg msg, Language language, unsigned long count);

// The text with its places {1}, {2}, ... filled in by the given texts, in order.
std::string Format(Msg msg, Language language, std::initializer_list<std::string_view> values);
// As Format, in the plural form `count` takes.
std::string FormatCount(Msg msg, Language language, unsigned long count,
                        std::initializer_list<std::string_view> values);

// A listed gas's name as the windows show it, by listed index (0 .. 15).
std::string_view GasName(int listed, Language language);
// The same name as a sentence writes it, mid-sentence ("against carbon dioxide"); each gas has
// this second form in the catalogue, which a language may write as its name.
std::string_view GasNameInText(int listed, Language language);

// Any gas's name wherever a gas is named: a listed gas's name, "Egen gas, 50 g/mol", "Gas X",
// and gas X once shown "Gas X (Krypton, 83,798 g/mol)"; masses with `separator`.
std::string GasLabel(const Gas& gas, std::string_view separator, Language language);
// The same as running text writes it, a listed gas by GasNameInText.
std::string GasLabelInText(const Gas& gas, std::string_view separator, Language language);

// The gases a chooser or the series' tick boxes offer beyond Indata's six: the listed gases
// by index, then "Egen gas" and "Okänd gas X".
inline constexpr int kOwnGasChoice = kListedGasCount;
inline constexpr int kGasXChoice = kListedGasCount + 1;
inline constexpr int kGasChoiceCount = kListedGasCount + 2;
// A choice's caption, by choice index.
std::string_view GasChoiceName(int choice, Language language);
// The choice that stands for a gas in a chooser or the series' tick boxes.
int ChoiceOf(const Gas& gas);
// The choice a name means in any language, as GasByName reads it: a listed gas, "Egen gas",
// and gas X by its choice's name, its own name or "X" alone; nothing for a name of no gas.
std::optional<int> GasChoiceByName(std::string_view name);

// The listed gas a name means in any language, ASCII letters in any case ("koldioxid", "Carbon
// dioxide"); nothing for a name of no gas.
std::optional<int> GasByName(std::string_view name);

// A message's role name, as the translations name it ("MainTitle").
std::string_view MsgName(Msg msg);

// How many messages there are, and the message with a number below that.
inline constexpr int kMessageCount = static_cast<int>(Msg::CliHelpGasX) + 1;
inline constexpr Msg MsgAt(int number) {
    return static_cast<Msg>(number);
}

} // namespace vindeka
