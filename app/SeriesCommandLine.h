#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "vindeka/series/SeriesRunner.h"

namespace vindeka {

// The program's command line for a series without a window:
//   vindeka --serie GAS[,GAS...] [--runs N] [--seed S] [--threads T] [--d MM] [--L MM] [--V L]
// and --help. Numbers are written with "." as decimal separator.

// Whether the arguments ask for the command line (--serie or --help) rather than the window.
bool WantsSeriesCommandLine(const std::vector<std::string>& args);

struct SeriesCommand {
    SeriesPlan plan;
    int threads = 1;
    bool help = false;
};

// The command, or a Swedish message saying what is wrong with the arguments.
struct ParsedSeriesCommand {
    std::optional<SeriesCommand> command;
    std::string error;
};
ParsedSeriesCommand ParseSeriesCommandLine(const std::vector<std::string>& args);

std::string SeriesHelpText();

// Runs the command: the help, or the series with one tab-separated row per run, a blank line
// and one summary row per gas on `out`. A bad argument writes its message on `err` and
// nothing on `out`. Returns the exit status: 0, or 2 for a bad argument.
int RunSeriesCommandLine(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

} // namespace vindeka
