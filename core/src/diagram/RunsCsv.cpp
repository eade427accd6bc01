/*
 * Writes the whole run history as CSV text, one line per stored census. Each line repeats the
 * comparison table's cells of its run, taken from BuildRunTable and RunRowCells, so it can be read
 * by itself. A run without stored points adds no line.
 */
#include "vindeka/diagram/RunsCsv.h"

#include <cstddef>
#include <vector>

#include "vindeka/diagram/RunTable.h"
#include "vindeka/text/CsvText.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/TabText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// A census line: the run's number, the comparison table's columns of its run, then the time
// and the mole fraction.
constexpr std::size_t kRunsCsvColumns = 1 + kRunTableColumns + 2;
using RunsCsvLine = std::array<std::string, kRunsCsvColumns>;

// Also builds the heading line, which keeps headings and values in the same columns. The run's
// cells are shifted by one to make room for the number.
RunsCsvLine Line(std::string number, const RunTableCells& run, std::string time,
                 std::string fraction) {
    RunsCsvLine line;
    line[0] = std::move(number);
    for (std::size_t i = 0; i < run.size(); ++i) {
        line[i + 1] = run[i];
    }
    line[kRunsCsvColumns - 2] = std::move(time);
    line[kRunsCsvColumns - 1] = std::move(fraction);
    return line;
}

} // namespace

std::string RunsCsv(const RunHistory& history, Language language) {
    const std::string_view decimal = DecimalSeparator(language);
    const std::string_view separator = CsvFieldSeparator(language);
    const auto census = SplitTabLine<2>(Text(Msg::CsvCensusColumns, language));
    // The byte order mark has to be the very first bytes; spreadsheet programs use it to recognise
    // UTF-8.
    std::string text(kUtf8ByteOrderMark);
    AppendCsvLine(text,
                  Line(std::string(Text(Msg::CsvRunColumn, language)), RunTableHeading(language),
                       census[0], census[1]),
                  separator);
    const std::vector<const RunRecord*> runs = history.Runs();
    const std::vector<RunRow> rows = BuildRunTable(history); // one per run, in the same order
    // Runs and rows are paired by index alone, so both must come from the same unchanged history.
    for (std::size_t r = 0; r < runs.size() && r < rows.size(); ++r) {
        const std::string number = WholeText(runs[r]->number);
        // Formatted once per run, since the cells are the same for all its censuses.
        const RunTableCells cells = RunRowCells(rows[r], decimal, language);
        for (const CensusPoint& point : runs[r]->points) {
            AppendCsvLine(text,
                          Line(number, cells, RoundedToSingleText(point.seconds, decimal),
                               RoundedToSingleText(point.fraction, decimal)),
                          separator);
        }
    }
    return text;
}

} // namespace vindeka
