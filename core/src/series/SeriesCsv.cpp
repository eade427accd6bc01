#include "vindeka/series/SeriesCsv.h"

#include <cstddef>

#include "vindeka/text/CsvText.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/TabText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

constexpr int kHalfLifeDecimals = 1;

// A line: the run's four columns, then its gas's row of the series table without the gas's
// name, which the run's columns begin with.
constexpr std::size_t kRunColumns = std::tuple_size_v<SeriesRunCells>;
constexpr std::size_t kSeriesCsvColumns = kRunColumns + kSeriesTableColumns - 1;
using SeriesCsvLine = std::array<std::string, kSeriesCsvColumns>;

SeriesCsvLine Line(const SeriesRunCells& run, const SeriesTableCells& gas) {
    SeriesCsvLine line;
    for (std::size_t i = 0; i < kRunColumns; ++i) {
        line[i] = run[i];
    }
    for (std::size_t i = 1; i < gas.size(); ++i) {
        line[kRunColumns + i - 1] = gas[i];
    }
    return line;
}

// The series table's row of the gas; every gas of a run has one, as both come from one plan.
SeriesTableCells GasCells(const std::vector<GasSummary>& summaries, const Gas& gas,
                          std::string_view decimal, Language language) {
    for (const GasSummary& s : summaries) {
        if (s.gas == gas) {
            return SeriesRowCells(s, decimal, language);
        }
    }
    return {};
}

} // namespace

SeriesRunCells SeriesRunRow(const SeriesRunRecord& record, std::string_view separator,
                            Language language) {
    return {GasLabel(record.gas, separator, language), WholeText(record.run + 1),
            std::to_string(record.seed),
            record.fit ? FixedText(record.fit->halfLifeSeconds, kHalfLifeDecimals, separator)
                       : std::string()};
}

std::string SeriesCsv(const std::vector<SeriesRunRecord>& records,
                      const std::vector<GasSummary>& summaries, Language language) {
    const std::string_view decimal = DecimalSeparator(language);
    const std::string_view separator = CsvFieldSeparator(language);
    std::string text(kUtf8ByteOrderMark);
    AppendCsvLine(text,
                  Line(SplitTabLine<kRunColumns>(Text(Msg::CsvSeriesRunColumns, language)),
                       SeriesTableHeading(language)),
                  separator);
    for (const SeriesRunRecord& r : records) {
        if (!r.finished) {
            continue;
        }
        AppendCsvLine(
            text,
            Line(SeriesRunRow(r, decimal, language), GasCells(summaries, r.gas, decimal, language)),
            separator);
    }
    return text;
}

} // namespace vindeka
