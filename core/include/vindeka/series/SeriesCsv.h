#pragma once

#include <string>
#include <vector>

#include "vindeka/series/SeriesPlan.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// A series as a file for a spreadsheet (see CsvText.h), in `language` with its separators:
// one line per finished run (its gas, its number within the gas, its seed and its half-life
// in s to a tenth, empty where the run gave none), an empty line, then the series table as
// the diagram shows it.
std::string SeriesCsv(const std::vector<SeriesRunRecord>& records,
                      const std::vector<GasSummary>& summaries, Language language);

} // namespace vindeka
