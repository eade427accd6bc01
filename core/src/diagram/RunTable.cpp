/*
 * Turns the run history into comparison rows and the rows into text. BuildRunTable picks for each
 * run a reference run in the same tube and derives the measured and the Graham ratio against it;
 * the other functions format those rows as cells, a tabbed table, a note or a label. Half-lives
 * are rounded to suit their standard error, in the table as in HalfLifeText.
 */
#include "vindeka/diagram/RunTable.h"

#include <cmath>

#include "vindeka/model/Graham.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/TabText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// Decimals that keep two significant digits of the error; negative means tens, hundreds, ...
int DecimalsForError(double error) {
    // The logarithm of zero is infinite and could not be converted to int, so such errors give
    // whole numbers.
    if (!(error > 0) || !std::isfinite(error)) {
        return 0;
    }
    // For an error of 0.034 the logarithm is about -1.47, its floor -2 and the result 3 decimals.
    // For 340 the floor is 2 and the result -1, so rounding is to tens.
    return 1 - static_cast<int>(std::floor(std::log10(error)));
}

// A value rounded to the given decimals; with negative decimals rounded to 10^-decimals.
std::string RoundedText(double value, int decimals, std::string_view separator) {
    if (decimals >= 0) {
        return FixedText(value, decimals, separator);
    }
    // With decimals = -1 the unit is 10, and 1234 becomes 1230.
    const double unit = std::pow(10.0, -decimals);
    return FixedText(std::round(value / unit) * unit, 0, separator);
}

std::string OptionalRatio(const std::optional<double>& ratio, std::string_view separator) {
    return ratio ? FixedText(*ratio, kRatioDecimals, separator) : std::string();
}

// The row a run in this tube compares with (see RunRow::reference); the tube is a row's own,
// so there is one.
std::size_t TubeReference(const std::vector<RunRow>& rows, const ApparatusInput& tube) {
    std::optional<std::size_t> firstInTube;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!SameTube(rows[i].apparatus, tube)) {
            continue;
        }
        // The earliest fitted run wins, even over an earlier one without a fit, because only a
        // fitted reference can give a half-life ratio. The first run in the tube is merely the
        // fallback.
        if (rows[i].fit) {
            return i;
        }
        firstInTube = firstInTube.value_or(i);
    }
    return firstInTube.value_or(0);
}

} // namespace

// Works in two passes: a run's reference can stand later in the table than the run itself, so all
// rows must exist, with their fits, before any reference is looked up.
std::vector<RunRow> BuildRunTable(const RunHistory& history) {
    std::vector<RunRow> rows;
    for (const RunRecord* run : history.Runs()) {
        RunRow row;
        row.number = run->number;
        row.apparatus = run->apparatus;
        row.molarMass = MolarMassOf(run->apparatus.gas);
        row.fit = run->fit;
        rows.push_back(row);
    }
    for (RunRow& row : rows) {
        row.reference = TubeReference(rows, row.apparatus);
        const RunRow& first = rows[row.reference];
        // Without both fits the ratio stays empty. A fitted reference row is compared with itself
        // and gets 1.
        if (row.fit && first.fit) {
            row.halfLifeRatio = row.fit->halfLifeSeconds / first.fit->halfLifeSeconds;
        }
        // Needs only the two gases, so it is filled in even for runs that have no fit yet.
        row.grahamRatio = GrahamRatio(row.apparatus.gas, first.apparatus.gas);
    }
    return rows;
}

std::string RunTableNote(const std::vector<RunRow>& rows, std::string_view separator,
                         Language language) {
    std::string note = Format(Msg::FitNote, language,
                              {FixedText(kFitUpperFraction, 1, separator),
                               FixedText(kFitLowerFraction, 1, separator),
                               FixedText(kHalfLifeShownFraction, 1, separator),
                               std::string(Text(Msg::NoValue, language))});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // All rows of one tube share one reference, and just that row points to itself, so each
        // tube is named once. Rows are counted from 1 in the text.
        if (rows[i].reference == i) {
            note += ' ';
            note += Format(Msg::TubeReferenceRow, language,
                           {WholeText(static_cast<int>(i) + 1),
                            DoubleText(rows[i].apparatus.diameterMm, separator),
                            DoubleText(rows[i].apparatus.lengthMm, separator)});
        }
    }
    return note;
}

// The tab-separated heading text has to follow the column order that RunRowCells fills by index.
RunTableCells RunTableHeading(Language language) {
    return SplitTabLine<kRunTableColumns>(Text(Msg::RunColumns, language));
}

RunTableCells RunRowCells(const RunRow& row, std::string_view separator, Language language) {
    RunTableCells cells;
    cells[0] = GasLabel(row.apparatus.gas, separator, language);
    cells[1] = DoubleText(row.molarMass, separator);
    cells[2] = DoubleText(row.apparatus.diameterMm, separator);
    cells[3] = DoubleText(row.apparatus.lengthMm, separator);
    if (row.fit) {
        // The error sets the decimals of both cells so that their last digits match: 123.456 with
        // an error of 3.4 gives 123.5 and 3.4.
        const int decimals = DecimalsForError(row.fit->standardErrorSeconds);
        cells[4] = RoundedText(row.fit->halfLifeSeconds, decimals, separator);
        cells[5] = RoundedText(row.fit->standardErrorSeconds, decimals, separator);
    }
    cells[6] = OptionalRatio(row.halfLifeRatio, separator);
    cells[7] = OptionalRatio(row.grahamRatio, separator);
    return cells;
}

std::string RunTableText(const std::vector<RunRow>& rows, std::string_view separator,
                         Language language) {
    return TabTable(RunTableHeading(language), rows,
                    [&](const RunRow& row) { return RunRowCells(row, separator, language); });
}

std::string RunLabel(const ApparatusInput& apparatus, std::string_view separator,
                     Language language) {
    return Format(Msg::RunKey, language,
                  {GasLabel(apparatus.gas, separator, language),
                   DoubleText(apparatus.diameterMm, separator),
                   DoubleText(apparatus.lengthMm, separator)});
}

// Rounds value and error exactly as RunRowCells does, so this text and the table agree for the
// same fit.
std::string HalfLifeText(const HalfLifeFit& fit, std::string_view separator, Language language) {
    const int decimals = DecimalsForError(fit.standardErrorSeconds);
    return Format(Msg::HalfLifeWithError, language,
                  {RoundedText(fit.halfLifeSeconds, decimals, separator),
                   RoundedText(fit.standardErrorSeconds, decimals, separator)});
}

} // namespace vindeka
