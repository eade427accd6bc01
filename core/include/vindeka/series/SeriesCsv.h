#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/series/SeriesPlan.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// A finished run as a row: its gas, its number within the gas, its seed and its half-life in
// s to a tenth with the given decimal separator, empty where the run gave none.
using SeriesRunCells = std::array<std::string, 4>;
SeriesRunCells SeriesRunRow(const SeriesRunRecord& record, std::string_view separator,
                            Language language);

// A series as a file for a spreadsheet (see CsvText.h), in `language` with its separators:
// one table that a spreadsheet can filter and chart as it opens: a heading, then one line per
// finished run (SeriesRunRow), followed by its gas's figures of the series table
// as the diagram shows them (n, mean, errors, the ratio and Graham's prediction), the same on
// every line of that gas.
std::string SeriesCsv(const std::vector<SeriesRunRecord>& records,
                      const std::vector<GasSummary>& summaries, Language language);

} // namespace vindeka
