#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "vindeka/drawing/NullSurface.h"
#include "vindeka/model/GasRace.h"
#include "vindeka/model/GasXCode.h"
#include "vindeka/series/SeriesRunner.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

// What a class can find out about an unknown gas: its molar mass from the two half-lives of
// one shared walk, and from a series of walks.

namespace vindeka {
namespace {

constexpr int kCarbonDioxide = 2;
constexpr ApparatusInput kTube{kDefaultGasIndex, 0.5, 10, 200};

// A time as the window shows it, and the half of a unit in its last digit, s.
struct ShownTime {
    double value = 0;
    double halfUnit = 0;
};
ShownTime Shown(double seconds) {
    const std::string text = RoundedToSingleText(seconds, ",");
    const std::size_t comma = text.find(',');
    const int decimals = comma == std::string::npos ? 0 : static_cast<int>(text.size() - comma - 1);
    return {ParseNumber(text, ",").value, 0.5 * std::pow(10.0, -decimals)};
}

// With one shared walk both flasks pass one half at the same tick of their own, so the
// half-lives shown are in the ratio sqrt(M_X / M_ref) but for their rounding. A class that
// works M_X = M_ref (t_X / t_ref)^2 out from the times shown is off by no more than that
// rounding propagated: with t_X and t_ref each off by at most half a unit of its last digit
// (plus the single precision the window rounds to first, 2^-24 of the time), the estimate lies
// within M_X ((1 + e_X)^2 / (1 - e_ref)^2 - 1) of M_X, e being each time's relative rounding.
TEST(UnknownGas, OneSharedWalkGivesEveryMolarMassToTheRoundingOfTheTimesShown) {
    const double mRef = kGasMolarMass[kCarbonDioxide];
    double worst = 0;
    for (int listed = 0; listed < kListedGasCount; ++listed) {
        GasRace race(kTube, kCarbonDioxide, UnknownGas(listed), 4711, 4711);
        NullSurface a;
        NullSurface b;
        while ((!race.Flask(0).halfSeconds || !race.Flask(1).halfSeconds) &&
               race.Flask(race.Faster()).ticks < 100000) {
            race.Tick(a, b);
        }
        ASSERT_TRUE(race.Flask(0).halfSeconds && race.Flask(1).halfSeconds) << listed;
        const ShownTime ref = Shown(*race.Flask(0).halfSeconds);
        const ShownTime x = Shown(*race.Flask(1).halfSeconds);
        const double eRef = (ref.halfUnit + std::ldexp(ref.value, -24)) / ref.value;
        const double eX = (x.halfUnit + std::ldexp(x.value, -24)) / x.value;
        const double truth = kGasMolarMass.at(static_cast<std::size_t>(listed));
        const double estimate = mRef * (x.value / ref.value) * (x.value / ref.value);
        const double bound = truth * ((1 + eX) * (1 + eX) / ((1 - eRef) * (1 - eRef)) - 1);
        std::printf("%-20s t_ref %s s, t_X %s s: M = %.6f g/mol against %.3f, off %.2e, bound "
                    "%.2e g/mol\n",
                    std::string(GasName(listed, Language::English)).c_str(),
                    RoundedToSingleText(ref.value, ".").c_str(),
                    RoundedToSingleText(x.value, ".").c_str(), estimate, truth,
                    std::fabs(estimate - truth), bound);
        EXPECT_LE(std::fabs(estimate - truth), bound) << GasName(listed, Language::English);
        worst = std::max(worst, std::fabs(estimate - truth) / truth);
    }
    std::printf("worst relative error %.2e\n", worst);
}

// A series of 20 runs of Koldioxid and 20 of gas X, each from its own seed, gives gas X's
// molar mass as M_ref x ratio^2 with a standard error; for at least 90 % of series seeds the
// true mass lies within two of them. The gas changes only the time scale, so a run's
// half-life for any gas is that walk's half-life in Koldioxid's time scale times the ratio of
// the time scales (the fit scales with the times it is fitted to). The walks are real runs of
// the model, from a pool of 64 of them; each series takes its 40 runs from the pool by its
// runs' seeds, so 100 series cost 64 runs rather than 4000.
TEST(UnknownGas, ASeriesGivesTheMolarMassWithinTwoStandardErrorsForNineSeedsInTen) {
    constexpr int kPool = 64;
    constexpr int kRunsPerGas = 20;
    constexpr std::uint32_t kSeeds = 100;
    SeriesPlan poolPlan;
    poolPlan.gases = {kCarbonDioxide};
    poolPlan.runsPerGas = kPool;
    poolPlan.seed = 20270103;
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    SeriesRunner pool(poolPlan, threads);
    pool.Wait();
    std::vector<HalfLifeFit> walks;
    for (const SeriesRunRecord& r : pool.Records()) {
        ASSERT_TRUE(r.fit.has_value());
        walks.push_back(*r.fit);
    }
    const double refScale = ComputeDerived(kTube).timeScale;
    int within = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SeriesPlan plan = poolPlan;
        plan.seed = seed;
        plan.runsPerGas = kRunsPerGas;
        Gas x = UnknownGas(GasXFromSeed(seed));
        x.shown = true;
        plan.gases = {kCarbonDioxide, x};
        std::vector<SeriesRunRecord> records = PlanRecords(plan);
        for (SeriesRunRecord& r : records) {
            const double scale = ComputeDerived(plan.Apparatus(r.gas)).timeScale / refScale;
            HalfLifeFit fit = walks.at(r.seed % kPool);
            fit.halfLifeSeconds *= scale;
            fit.standardErrorSeconds *= scale;
            r.finished = true;
            r.reachedEnd = true;
            r.fit = fit;
        }
        const std::vector<GasSummary> summary = SummariseSeries(plan, records);
        const GasSummary& gasX = summary.at(1);
        ASSERT_TRUE(gasX.impliedMolarMass && gasX.impliedError);
        within += std::fabs(*gasX.impliedMolarMass - MolarMassOf(x)) <= 2 * *gasX.impliedError;
    }
    std::printf("implied molar mass within two standard errors for %d of %u seeds (%.0f %%)\n",
                within, kSeeds, 100.0 * within / kSeeds);
    EXPECT_GE(within * 10, static_cast<int>(kSeeds) * 9);
}

} // namespace
} // namespace vindeka
