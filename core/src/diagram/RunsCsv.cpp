/*
 * Writes all kept runs as one CSV text with two tables: first the comparison table with a run
 * number in front, then the stored census points of each run. The run number links the two. The
 * language decides the headings, the decimal separator and the field separator, so numbers and
 * fields have to be written with the pair chosen here.
 */
#include "vindeka/diagram/RunsCsv.h"

#include "vindeka/diagram/RunTable.h"
#include "vindeka/text/CsvText.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/TabText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// The run's number before the comparison table's columns.
std::array<std::string, kRunTableColumns + 1> Numbered(std::string number,
                                                       const RunTableCells& cells) {
    std::array<std::string, kRunTableColumns + 1> line;
    line[0] = std::move(number);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Shifted by one, since the run's number takes column 0.
        line[i + 1] = cells[i];
    }
    return line;
}

} // namespace

std::string RunsCsv(const RunHistory& history, Language language) {
    const std::string_view decimal = DecimalSeparator(language);
    const std::string_view separator = CsvFieldSeparator(language);
    // The byte order mark must come first in the text; spreadsheet programs use it to recognise
    // UTF-8.
    std::string text(kUtf8ByteOrderMark);
    AppendCsvLine(
        text, Numbered(std::string(Text(Msg::CsvRunColumn, language)), RunTableHeading(language)),
        separator);
    for (const RunRow& row : BuildRunTable(history)) {
        AppendCsvLine(text, Numbered(WholeText(row.number), RunRowCells(row, decimal, language)),
                      separator);
    }
    // An empty line keeps the two tables apart.
    text += kCsvLineEnd;
    AppendCsvLine(text, SplitTabLine<3>(Text(Msg::CsvCensusColumns, language)), separator);
    for (const RunRecord* run : history.Runs()) {
        const std::string number = WholeText(run->number);
        // These are the points RunHistory kept, so a long run shows fewer rows than it had
        // censuses.
        for (const CensusPoint& point : run->points) {
            AppendCsvLine(text,
                          std::array<std::string, 3>{number,
                                                     RoundedToSingleText(point.seconds, decimal),
                                                     RoundedToSingleText(point.fraction, decimal)},
                          separator);
        }
    }
    return text;
}

} // namespace vindeka
