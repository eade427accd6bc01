#include "vindeka/series/SeriesCsv.h"

#include "vindeka/text/CsvText.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/TabText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

constexpr int kHalfLifeDecimals = 1;

} // namespace

SeriesRunCells SeriesRunRow(const SeriesRunRecord& record, std::string_view separator,
                            Language language) {
    return {std::string(GasName(record.gasIndex, language)), WholeText(record.run + 1),
            std::to_string(record.seed),
            record.fit ? FixedText(record.fit->halfLifeSeconds, kHalfLifeDecimals, separator)
                       : std::string()};
}

std::string SeriesCsv(const std::vector<SeriesRunRecord>& records,
                      const std::vector<GasSummary>& summaries, Language language) {
    const std::string_view decimal = DecimalSeparator(language);
    const std::string_view separator = CsvFieldSeparator(language);
    std::string text(kUtf8ByteOrderMark);
    AppendCsvLine(text, SplitTabLine<4>(Text(Msg::CsvSeriesRunColumns, language)), separator);
    for (const SeriesRunRecord& r : records) {
        if (!r.finished) {
            continue;
        }
        AppendCsvLine(text, SeriesRunRow(r, decimal, language), separator);
    }
    text += kCsvLineEnd;
    AppendCsvLine(text, SeriesTableHeading(language), separator);
    for (const GasSummary& s : summaries) {
        AppendCsvLine(text, SeriesRowCells(s, decimal, language), separator);
    }
    return text;
}

} // namespace vindeka
