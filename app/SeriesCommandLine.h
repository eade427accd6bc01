#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "vindeka/series/SeriesRunner.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The program's command line for a series without a window:
//   vindeka --serie GAS[,GAS...] [--runs N] [--seed S] [--threads T] [--d MM] [--L MM] [--V L]
//           [--lang sv|en] [--csv FILE] [--M G_PER_MOL] [--x CODE] [--show-x]
// and --help. The arguments are read as the dialogs read their fields, with the same messages:
// the numbers of --d, --L and --V with either decimal separator (as a link's), the runs and the
// seed as the series dialog takes them. The table is written with "." as decimal separator and
// the decimals of the diagram's series table; the file given to --csv gets the same series for
// a spreadsheet, with the separators of the language (see SeriesCsv.h). Gases are named in
// either language, in any case, with blanks around them allowed; texts and gas names are
// written in the user's language unless --lang chooses; the columns' names stay the same in
// all, for scripts.

// The codes of every language the program speaks, as --lang takes them: "sv|en|...".
std::string LanguageCodeList();

// The language --lang chooses, the last one given, or `fallback` (the user's) when none is;
// a code of no language the program speaks, or --lang without a code, is refused with a
// message in the language chosen otherwise.
struct LanguageChoice {
    Language language;
    std::optional<std::string> refusal;
};
LanguageChoice ChosenLanguage(const std::vector<std::string>& args, Language fallback);

// The code --x gives gas X with (the last one given), for the window as for a series; none
// where --x is not given or has no value.
std::optional<std::string> GasXArgument(const std::vector<std::string>& args);

// Whether the arguments ask for the command line (--help, or --serie or any option of a
// series) rather than the window.
bool WantsSeriesCommandLine(const std::vector<std::string>& args);

struct SeriesCommand {
    SeriesPlan plan;
    int threads = 1;
    bool help = false;
    Language language = Language::Swedish; // of the texts and the gas names written
    std::optional<std::string> csvPath;    // where to write the series for a spreadsheet
};

// The command, or a message saying what is wrong with the arguments, in `language`.
struct ParsedSeriesCommand {
    std::optional<SeriesCommand> command;
    std::string error;
    Language language = Language::Swedish;
};
ParsedSeriesCommand ParseSeriesCommandLine(const std::vector<std::string>& args,
                                           Language userLanguage);

std::string SeriesHelpText(Language language);

// The exit statuses besides 0.
inline constexpr int kExitNotWritten = 1;  // `out` or the file given to --csv failed
inline constexpr int kExitBadArgument = 2; // nothing ran
inline constexpr int kExitNoHalfLife = 3;  // the tube gives a gas no half-life

// Runs the command: the help, or the series with one tab-separated row per run, a blank line
// and one summary row per gas on `out`, and in the file given to --csv, written whole (see
// WholeFile.h). A bad argument, or a file whose folder cannot take it (checked before the
// series runs), writes its message on `err` and nothing on `out`. When `out` cannot take the
// table, or the file cannot be written to its end, the message goes on `err` and the old file
// stays as it was; when the tube gives a gas no half-life, `err` says why for each such gas.
// Returns the exit status.
int RunSeriesCommandLine(const std::vector<std::string>& args, Language userLanguage,
                         std::ostream& out, std::ostream& err);

} // namespace vindeka
