/*
 * Condenses the finished, fitted runs of a series into one GasSummary per planned gas, then words
 * those summaries as sentences and table cells. SummariseSeries does the statistics in two passes:
 * mean and spread for each gas, then each gas against the first in the plan, which is the
 * reference throughout. A ratio or error that could not be computed travels as an empty optional
 * and ends as a blank cell or a different sentence.
 */
#include "vindeka/series/SeriesSummary.h"

#include <cmath>

#include "vindeka/model/Graham.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/TabText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

constexpr int kSecondsDecimals = 0;
constexpr int kMassDecimals = 1; // g/mol, of a mass a series implies

std::string Optional(const std::optional<double>& value, int decimals, std::string_view separator) {
    return value ? FixedText(*value, decimals, separator) : std::string();
}

} // namespace

std::vector<GasSummary> SummariseSeries(const SeriesPlan& plan,
                                        const std::vector<SeriesRunRecord>& records) {
    std::vector<GasSummary> summaries;
    for (const Gas& gas : plan.gases) {
        // A planned gas without a usable run still gets a summary, with n = 0, so the plan's first
        // gas stays at the front as reference.
        GasSummary s;
        s.gas = gas;
        s.noHalfLife = NoHalfLifeOf(plan.Apparatus(gas));
        for (const SeriesRunRecord& r : records) {
            if (r.gas == gas && r.finished && r.fit) {
                s.halfLives.push_back(r.fit->halfLifeSeconds);
            }
        }
        s.n = static_cast<int>(s.halfLives.size());
        if (s.n > 0) {
            double sum = 0;
            for (const double t : s.halfLives) {
                sum += t;
            }
            s.mean = sum / s.n;
        }
        // Dividing by n - 1 needs two runs; with one, both optionals stay empty. Half-lives of 10,
        // 12 and 14 s give mean 12, squares 8, deviation 2 and standard error 2 / sqrt(3), about
        // 1.15.
        if (s.n > 1) {
            double squares = 0;
            for (const double t : s.halfLives) {
                squares += (t - s.mean) * (t - s.mean);
            }
            s.standardDeviation = std::sqrt(squares / (s.n - 1));
            s.standardError = *s.standardDeviation / std::sqrt(static_cast<double>(s.n));
        }
        summaries.push_back(std::move(s));
    }
    if (summaries.empty()) {
        return summaries;
    }
    // Taken only once the vector has stopped growing, since push_back could move the elements and
    // leave this reference dangling. The loop writes to the first summary too, but not to the n,
    // mean and standard error it reads from it.
    const GasSummary& first = summaries.front();
    for (GasSummary& s : summaries) {
        s.graham = GrahamRatio(s.gas, first.gas);
        s.reference = first.gas;
        if (s.n > 0 && first.n > 0 && first.mean != 0) {
            s.ratio = s.mean / first.mean;
            if (s.standardError && first.standardError && s.mean != 0) {
                // Relative errors of a quotient of independent means add in quadrature: 3% and 4%
                // give 5%, so a ratio of 2 gets an error of 0.1.
                const double a = *s.standardError / s.mean;
                const double b = *first.standardError / first.mean;
                // The first gas against itself: the ratio is 1 exactly, without error.
                s.ratioError = &s == &first ? 0.0 : std::fabs(*s.ratio) * std::sqrt(a * a + b * b);
                // M = M1 r^2, so its relative error is twice the ratio's.
                const double m1 = MolarMassOf(first.gas);
                s.impliedMolarMass = m1 * *s.ratio * *s.ratio;
                // With m1 = 4 and a ratio of 2 ± 0.1, this gives 16 ± 1.6.
                s.impliedError = m1 * 2 * std::fabs(*s.ratio) * *s.ratioError;
            }
        }
    }
    return summaries;
}

bool GrahamShown(const GasSummary& summary) {
    return !Hidden(summary.gas) && !Hidden(summary.reference);
}

std::string ImpliedMassSentence(const GasSummary& summary, std::string_view separator,
                                Language language) {
    if (!summary.gas.unknown || !summary.gas.shown || !summary.impliedMolarMass ||
        !summary.impliedError) {
        return {};
    }
    return Format(Msg::SeriesImpliedMass, language,
                  {GasLabelInText(summary.gas, separator, language),
                   FixedText(*summary.impliedMolarMass, kMassDecimals, separator),
                   FixedText(*summary.impliedError, kMassDecimals, separator)});
}

// A missing ratio or error also yields false, so GrahamSentences rules those cases out before it
// asks. The limit is inclusive: 2.10 ± 0.06 against 2.00 is within, as 0.10 <= 0.12.
bool GrahamWithinTwoErrors(const GasSummary& summary) {
    return summary.ratio && summary.ratioError &&
           std::fabs(*summary.ratio - summary.graham) <= 2 * *summary.ratioError;
}

std::string GrahamSentences(const std::vector<GasSummary>& summaries, std::string_view separator,
                            Language language) {
    std::string text;
    for (const GasSummary& s : summaries) {
        if (s.noHalfLife != NoHalfLife::None) {
            text += (text.empty() ? "" : " ") +
                    NoHalfLifeSentence(s.gas, s.noHalfLife, separator, language);
        }
    }
    if (summaries.size() < 2) {
        return text.empty() ? std::string(Text(Msg::GrahamNeedsTwoGases, language)) : text;
    }
    const std::string firstName = GasLabelInText(summaries.front().gas, separator, language);
    for (std::size_t i = 1; i < summaries.size(); ++i) {
        const GasSummary& s = summaries[i];
        // When the reference itself has no half-life, this skips every gas; the first loop has
        // already given the reason.
        if (summaries.front().noHalfLife != NoHalfLife::None || s.noHalfLife != NoHalfLife::None) {
            continue;
        }
        const std::string name = GasLabel(s.gas, separator, language);
        const std::string graham = FixedText(s.graham, kRatioDecimals, separator);
        if (!text.empty()) {
            text += ' ';
        }
        // Besides missing values this catches an error of exactly 0, as when neither gas's
        // half-lives vary; the division by ratioError below relies on it.
        if (!s.ratio || !s.ratioError || *s.ratioError <= 0) {
            text += Format(Msg::GrahamTooFewRuns, language, {name});
            continue;
        }
        const std::string ratio = FixedText(*s.ratio, kRatioDecimals, separator) + " ± " +
                                  FixedText(*s.ratioError, kRatioDecimals, separator);
        // A hidden gas on either side gets the measured ratio alone: the continue also passes over
        // Graham's value and the implied mass.
        if (!GrahamShown(s)) {
            text += Format(Msg::GrahamGasX, language, {name, firstName, ratio});
            continue;
        }
        const double errors = std::fabs(*s.ratio - s.graham) / *s.ratioError;
        text += GrahamWithinTwoErrors(s)
                    ? Format(Msg::GrahamWithin, language, {name, firstName, ratio, graham})
                    : Format(Msg::GrahamBeyond, language,
                             {name, firstName, ratio, graham, FixedText(errors, 1, separator)});
        const std::string implied = ImpliedMassSentence(s, separator, language);
        if (!implied.empty()) {
            text += ' ' + implied;
        }
    }
    return text;
}

SeriesTableCells SeriesTableHeading(Language language) {
    return SplitTabLine<kSeriesTableColumns>(Text(Msg::SeriesColumns, language));
}

SeriesTableCells SeriesRowCells(const GasSummary& s, std::string_view separator,
                                Language language) {
    // The cells follow the column order of Msg::SeriesColumns, so the two must change together.
    return {GasLabel(s.gas, separator, language),
            WholeText(s.n),
            s.n > 0 ? FixedText(s.mean, kSecondsDecimals, separator) : std::string(),
            Optional(s.standardError, kSecondsDecimals, separator),
            Optional(s.standardDeviation, kSecondsDecimals, separator),
            Optional(s.ratio, kRatioDecimals, separator),
            Optional(s.ratioError, kRatioDecimals, separator),
            GrahamShown(s) ? FixedText(s.graham, kRatioDecimals, separator) : std::string()};
}

std::string SeriesTableText(const std::vector<GasSummary>& summaries, std::string_view separator,
                            Language language) {
    return TabTable(SeriesTableHeading(language), summaries,
                    [&](const GasSummary& s) { return SeriesRowCells(s, separator, language); });
}

} // namespace vindeka
