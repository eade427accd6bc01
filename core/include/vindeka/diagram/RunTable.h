#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/diagram/HalfLife.h"
#include "vindeka/diagram/RunHistory.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// One line of the comparison table: a run, its half-life and what Graham's law predicts.
struct RunRow {
    int number = 0;
    ApparatusInput apparatus;
    double molarMass = 0; // g/mol
    std::optional<HalfLifeFit> fit;
    // The row (0, 1, ...) this one compares with: the first row in the same tube (d and L)
    // that has a half-life, or while none has, the first row in that tube. Times compare only
    // within one tube, whose size sets the time scale.
    std::size_t reference = 0;
    // The half-life over the reference's half-life, when both exist.
    std::optional<double> halfLifeRatio;
    // Graham's law: the gas leaves at a rate proportional to 1/sqrt(M), so the half-life
    // grows as sqrt(M / M of the reference).
    std::optional<double> grahamRatio;
};

// The rows of every run of the history, oldest first, each with its tube's reference. Every
// gas index comes from the history, which holds only gases of the table: nothing here throws,
// so the diagram's timed refresh never can.
std::vector<RunRow> BuildRunTable(const RunHistory& history);

// The note under the table: which points the fit takes, how far a run must have fallen before
// its half-life shows and what shows until then, Graham's law, and the reference row of each
// tube in the table (counted from 1), numbers with the given decimal separator.
std::string RunTableNote(const std::vector<RunRow>& rows, std::string_view separator,
                         Language language);

// The heading of the table and the texts of a row, numbers with the given decimal separator;
// a value that does not exist is an empty text.
inline constexpr int kRunTableColumns = 8;
using RunTableCells = std::array<std::string, kRunTableColumns>;
RunTableCells RunTableHeading(Language language);
RunTableCells RunRowCells(const RunRow& row, std::string_view separator, Language language);

// The whole table as tab-separated lines, the heading first, for pasting into a spreadsheet.
std::string RunTableText(const std::vector<RunRow>& rows, std::string_view separator,
                         Language language);

// "Helium, d = 10 mm, L = 200 mm": what names a curve, its units in the language's form.
std::string RunLabel(const ApparatusInput& apparatus, std::string_view separator,
                     Language language);

// "27800 ± 4500 s": the half-life rounded to the place of the second significant digit of its
// standard error, its unit in the language's form.
std::string HalfLifeText(const HalfLifeFit& fit, std::string_view separator, Language language);

} // namespace vindeka
