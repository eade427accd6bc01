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
//           [--lang sv|en] [--csv FILE]
// and --help. Numbers are written with "." as decimal separator; the file given to --csv gets
// the same series for a spreadsheet, with the separators of the language (see SeriesCsv.h). Gases
// are named in either language, in any case; texts and gas names are written in the user's language
// unless --lang chooses; the columns' names stay the same in both, for scripts.

// The codes of every language the program speaks, as --lang takes them: "sv|en|...".
std::string LanguageCodeList();

// The language --lang chooses, the last one given, or `fallback` (the user's) when none is;
// a code of no language the program speaks is refused.
struct LanguageChoice {
    Language language;
    std::optional<std::string> refused;
};
LanguageChoice ChosenLanguage(const std::vector<std::string>& args, Language fallback);

// Whether the arguments ask for the command line (--serie or --help) rather than the window.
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

// Runs the command: the help, or the series with one tab-separated row per run, a blank line
// and one summary row per gas on `out`, and in the file given to --csv. A bad argument, or a
// file that cannot be opened for writing (checked before the series runs), writes its message
// on `err` and nothing on `out`. Returns the exit status: 0; 2 for a bad argument; 1 when the
// file could be opened but not written to its end.
int RunSeriesCommandLine(const std::vector<std::string>& args, Language userLanguage,
                         std::ostream& out, std::ostream& err);

} // namespace vindeka
