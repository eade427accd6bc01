#pragma once

#include <string>

#include "vindeka/diagram/RunHistory.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The diagram's runs as a file for a spreadsheet (see CsvText.h), in `language` with its
// separators, as one table that a spreadsheet can filter and chart as it opens: a heading,
// then one line per census kept of every run, oldest run first, with the run's number, its
// row of the comparison table (gas, molar mass, tube, half-life and its error, the ratios;
// empty where the table has nothing) and the census's time in s and mole fraction, each as
// the main window writes them.
std::string RunsCsv(const RunHistory& history, Language language);

} // namespace vindeka
