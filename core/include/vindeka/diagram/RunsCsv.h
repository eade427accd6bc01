#pragma once

#include <string>

#include "vindeka/diagram/RunHistory.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The diagram's runs as a file for a spreadsheet (see CsvText.h), in `language` with its
// separators: one line per run with its number and the comparison table's columns, an empty
// line, then every census kept of every run, oldest run first: the run's number, the time
// in s and the mole fraction, each as the main window writes them.
std::string RunsCsv(const RunHistory& history, Language language);

} // namespace vindeka
