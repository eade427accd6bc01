#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/series/SeriesNoHalfLife.h"
#include "vindeka/series/SeriesPlan.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The half-lives of one gas in a series and what they give.
struct GasSummary {
    Gas gas;
    std::vector<double> halfLives;           // s, of the finished runs with a fit, in run order
    int n = 0;                               // how many
    double mean = 0;                         // s
    std::optional<double> standardDeviation; // s, with at least 2 half-lives
    std::optional<double> standardError;     // s, of the mean
    // The mean over the first gas's mean, and its standard error from both means' errors.
    std::optional<double> ratio;
    std::optional<double> ratioError;
    // Graham's law: sqrt(M / M first gas), the same tube for every gas of a series; not shown
    // where this gas or the first is a hidden gas X, as it would give the mass away.
    double graham = 1;
    Gas reference; // the first gas of the series
    // The molar mass the ratio implies, M first gas x ratio^2, and its standard error, g/mol.
    std::optional<double> impliedMolarMass;
    std::optional<double> impliedError;
    // Why the tube gives this gas no half-life at all, whatever its runs did.
    NoHalfLife noHalfLife = NoHalfLife::None;
};

// One summary per gas of the series, in the series' order; gases without a half-life have
// n = 0 and no mean.
std::vector<GasSummary> SummariseSeries(const SeriesPlan& plan,
                                        const std::vector<SeriesRunRecord>& records);

// Whether Graham's prediction lies within two standard errors of the measured ratio.
bool GrahamWithinTwoErrors(const GasSummary& summary);

// Whether Graham's prediction may be shown: neither this gas nor the first is a hidden gas X.
bool GrahamShown(const GasSummary& summary);

// For a gas X that is shown: "Kvoten ger Gas X (…) molmassan M₁ × kvot² = 80,1 ± 4,2 g/mol.";
// empty for any other gas, or without a ratio and its error.
std::string ImpliedMassSentence(const GasSummary& summary, std::string_view separator,
                                Language language);

// A plain sentence per gas after the first, in `language`, on what the series says of
// Graham's law; with one gas or none, a sentence that asks for two. Each gas the tube gives no
// half-life is named first, with the reason, and left out of the comparison.
std::string GrahamSentences(const std::vector<GasSummary>& summaries, std::string_view separator,
                            Language language);

// The heading and the cells of a row of the series table, numbers with the given separator
// (seconds whole, ratios to three decimals); a value that does not exist is an empty text.
inline constexpr int kSeriesTableColumns = 8;
using SeriesTableCells = std::array<std::string, kSeriesTableColumns>;
SeriesTableCells SeriesTableHeading(Language language);
SeriesTableCells SeriesRowCells(const GasSummary& summary, std::string_view separator,
                                Language language);

// The series table as tab-separated lines with the heading first, for a spreadsheet.
std::string SeriesTableText(const std::vector<GasSummary>& summaries, std::string_view separator,
                            Language language);

} // namespace vindeka
