#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ThreadCount.h"
#include "vindeka/series/SeriesRun.h"
#include "vindeka/series/SeriesRunner.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/Language.h"

namespace vindeka {
namespace {

constexpr int kHelium = 1;
constexpr int kCarbonDioxide = 2;

// A short series: runs cut at 18 000 ticks, past the half-life of some 13 000 ticks, so that
// each has come down to 0.5 and gives a half-life.
SeriesPlan ShortSeries() {
    SeriesPlan plan;
    plan.gases = {kHelium, kCarbonDioxide};
    plan.runsPerGas = 3;
    plan.seed = 2026;
    plan.maxTicks = 18000;
    return plan;
}

std::vector<SeriesRunRecord> RunToTheEnd(const SeriesPlan& plan, int threads) {
    SeriesRunner runner(plan, threads);
    runner.Wait();
    EXPECT_TRUE(runner.Finished());
    EXPECT_EQ(runner.Done(), plan.RunCount());
    return runner.Records();
}

TEST(SeriesRun, EndsBelowATenthAndFitsItsHalfLife) {
    const SeriesRunOutcome run = RunSeriesRun({{kHelium, 0.5, 10, 200}, 7});
    ASSERT_TRUE(run.reachedEnd);
    ASSERT_FALSE(run.points.empty());
    EXPECT_LT(run.points.back().fraction, 0.1);
    for (std::size_t i = 0; i + 1 < run.points.size(); ++i) {
        EXPECT_GE(run.points[i].fraction, 0.1) << i; // it stops at the first one below
    }
    EXPECT_EQ(run.ticks, 10 * static_cast<long long>(run.points.size())); // census every 10th
    ASSERT_TRUE(run.fit.has_value());
    // Helium in the 10 mm x 200 mm tube: about 13 000 ticks of 0.772 s per half-life.
    EXPECT_GT(run.fit->halfLifeSeconds, 6000);
    EXPECT_LT(run.fit->halfLifeSeconds, 14000);
}

// A run taken in slices, as a page without workers takes it, ends exactly as the whole run:
// the same ticks, censuses and half-life, whatever the slice; a cap ends it the same way.
TEST(SeriesRun, InSlicesEndsExactlyAsTheWholeRun) {
    const ApparatusInput helium{1, 0.5, 10, 200};
    for (const long long most : {kSeriesMaxTicks, 20000LL}) {
        const SeriesRunOutcome whole = RunSeriesRun({helium, 99, most});
        for (const long long slice : {1LL, 777LL, 5000LL}) {
            SeriesRunInSteps run({helium, 99, most});
            int calls = 0;
            while (!run.Advance(slice)) {
                ++calls;
            }
            const SeriesRunOutcome& sliced = run.Outcome();
            EXPECT_EQ(sliced.ticks, whole.ticks) << slice;
            EXPECT_EQ(sliced.points.size(), whole.points.size()) << slice;
            EXPECT_EQ(sliced.reachedEnd, whole.reachedEnd) << slice;
            ASSERT_EQ(sliced.fit.has_value(), whole.fit.has_value()) << slice;
            if (whole.fit) {
                EXPECT_EQ(sliced.fit->halfLifeSeconds, whole.fit->halfLifeSeconds) << slice;
            }
            EXPECT_GE(calls, static_cast<int>(whole.ticks / slice) - 1) << slice;
        }
    }
}

TEST(SeriesRun, SeedsDifferByGasAndRunAndRepeat) {
    EXPECT_EQ(SeriesRunSeed(1, 1, 0), SeriesRunSeed(1, 1, 0));
    EXPECT_NE(SeriesRunSeed(1, 1, 0), SeriesRunSeed(1, 2, 0));
    EXPECT_NE(SeriesRunSeed(1, 1, 0), SeriesRunSeed(1, 1, 1));
    EXPECT_NE(SeriesRunSeed(1, 1, 0), SeriesRunSeed(2, 1, 0));
}

// The same series on 1, 2 and 4 threads gives the same runs and the same table.
TEST(SeriesRunner, TheTableDoesNotDependOnTheNumberOfThreads) {
    const SeriesPlan plan = ShortSeries();
    const std::vector<SeriesRunRecord> one = RunToTheEnd(plan, 1);
    const std::string table = SeriesTableText(SummariseSeries(plan, one), ".", Language::Swedish);
    ASSERT_EQ(one.size(), 6u);
    for (const SeriesRunRecord& r : one) {
        ASSERT_TRUE(r.finished);
        ASSERT_TRUE(r.fit.has_value());
        EXPECT_EQ(r.ticks, 18000);
        EXPECT_EQ(r.seed, SeriesRunSeed(2026, SeedKeyOf(r.gas), r.run));
    }
    for (const int threads : {2, 4}) {
        const std::vector<SeriesRunRecord> many = RunToTheEnd(plan, threads);
        ASSERT_EQ(many.size(), one.size());
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(many[i].gas, one[i].gas) << threads << " threads, run " << i;
            EXPECT_EQ(many[i].seed, one[i].seed) << threads << " threads, run " << i;
            EXPECT_EQ(many[i].ticks, one[i].ticks) << threads << " threads, run " << i;
            EXPECT_EQ(many[i].fit->halfLifeSeconds, one[i].fit->halfLifeSeconds)
                << threads << " threads, run " << i;
        }
        EXPECT_EQ(SeriesTableText(SummariseSeries(plan, many), ".", Language::Swedish), table)
            << threads;
    }
}

// One worker per processor, but never more than the runs or the cap on copies of the model,
// and one even where the machine reports no processors (as a standard library may).
TEST(SeriesRunner, TakesOneWorkerPerProcessorWithinTheRunsAndTheCap) {
    struct Case {
        int processors, runs, workers;
    };
    for (const Case& c : {Case{4, 40, 4}, Case{64, 40, kMostSeriesWorkers}, Case{8, 3, 3},
                          Case{0, 5, 1}, Case{2, 1, 1}}) {
        EXPECT_EQ(SeriesWorkerCount(c.processors, c.runs), c.workers)
            << c.processors << " processors, " << c.runs << " runs";
    }
}

TEST(SeriesRunner, CancelStopsEveryWorkerAndKeepsWhatFinished) {
    SeriesPlan plan;
    plan.gases = {kHelium};
    plan.runsPerGas = 200; // minutes of work: only a cancel ends it soon
    SeriesRunner runner(plan, 2);
    for (int i = 0; i < 600 && runner.Done() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    runner.Cancel();
    // Workers stop at their run's next census; allow a generous time on a loaded machine.
    for (int i = 0; i < 600 && !runner.Finished(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(runner.Finished());
    runner.Wait();
    const int done = runner.Done();
    EXPECT_GE(done, 1);
    EXPECT_LT(done, 200);
    int finished = 0;
    for (const SeriesRunRecord& r : runner.Records()) {
        finished += r.finished ? 1 : 0;
        if (!r.finished) {
            EXPECT_FALSE(r.fit.has_value());
        }
    }
    EXPECT_EQ(finished, done);
    // What finished is summarised; the rest is left out.
    EXPECT_EQ(SummariseSeries(plan, runner.Records()).front().n, done);
}

// Destroying a runner mid-series cancels it and returns once its workers have stopped: none
// is left running (on freed records), and none goes on to the end of the series first.
TEST(SeriesRunner, DestroyingARunningSeriesStopsIt) {
    const int threadsBefore = testing::ThreadsRunning();
    SeriesPlan plan;
    plan.gases = {kCarbonDioxide};
    plan.runsPerGas = 200; // minutes of work: only a cancel ends it soon
    auto runner = std::make_unique<SeriesRunner>(plan, 2);
    ASSERT_EQ(testing::ThreadsRunning(), threadsBefore + 2);
    for (int i = 0; i < 600 && runner->Done() == 0; ++i) { // a run finished: well under way
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_GT(runner->Done(), 0);
    // Destroyed on a thread of its own, so that a destructor that waits for the whole series
    // fails here, at a generous limit, rather than holding the test for minutes.
    // The thread owns the runner and shares the flag, so that it may be left behind.
    auto destroyed = std::make_shared<std::atomic<bool>>(false);
    std::thread destroyer([held = std::move(runner), destroyed]() mutable {
        held.reset();
        *destroyed = true;
    });
    for (int i = 0; i < 600 && !*destroyed; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!*destroyed) {
        destroyer.detach();
        FAIL() << "destroying the runner did not return within 30 s: it waits for the series";
    }
    destroyer.join();
    EXPECT_TRUE(testing::ThreadsFallTo(threadsBefore))
        << testing::ThreadsRunning() - threadsBefore << " worker threads outlive their runner";
}

// Graham's law from 30 runs of each gas in the same tube: the ratio of the mean half-lives
// lies within three standard errors of sqrt(44.01 / 4.003) = 3.316.
TEST(SeriesRunner, ThirtyRunsOfHeliumAndCarbonDioxideFollowGrahamsLaw) {
    SeriesPlan plan;
    plan.gases = {kHelium, kCarbonDioxide};
    plan.runsPerGas = 30;
    plan.seed = 1;
    SeriesRunner runner(plan, DefaultSeriesThreads());
    runner.Wait();
    const std::vector<GasSummary> summaries = SummariseSeries(plan, runner.Records());
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0].n, 30);
    EXPECT_EQ(summaries[1].n, 30);
    const GasSummary& co2 = summaries[1];
    ASSERT_TRUE(co2.ratio && co2.ratioError);
    EXPECT_NEAR(co2.graham, 3.316, 0.001);
    EXPECT_NEAR(*co2.ratio, 3.316, 3 * *co2.ratioError)
        << "ratio " << *co2.ratio << " ± " << *co2.ratioError;
    // About 16 % scatter per run: the error of the ratio of two means of 30 is some 4 %.
    EXPECT_GT(*co2.ratioError / *co2.ratio, 0.02);
    EXPECT_LT(*co2.ratioError / *co2.ratio, 0.08);
}

// Summaries of made-up half-lives, worked out by hand.
TEST(SeriesSummary, MeanErrorsRatioAndSentence) {
    SeriesPlan plan;
    plan.gases = {kHelium, kCarbonDioxide};
    plan.runsPerGas = 3;
    auto record = [](int gas, int run, double halfLife) {
        SeriesRunRecord r;
        r.gas = gas;
        r.run = run;
        r.finished = true;
        r.fit = HalfLifeFit{halfLife, 0, 20};
        return r;
    };
    std::vector<SeriesRunRecord> records = {
        record(kHelium, 0, 900),         record(kHelium, 1, 1000),
        record(kHelium, 2, 1100),        record(kCarbonDioxide, 0, 3000),
        record(kCarbonDioxide, 1, 3300), record(kCarbonDioxide, 2, 3600),
    };
    std::vector<GasSummary> s = SummariseSeries(plan, records);
    ASSERT_EQ(s.size(), 2u);
    // Helium: mean 1000, SD 100, SE 100 / sqrt 3 = 57.735.
    EXPECT_EQ(s[0].n, 3);
    EXPECT_DOUBLE_EQ(s[0].mean, 1000);
    EXPECT_DOUBLE_EQ(*s[0].standardDeviation, 100);
    EXPECT_NEAR(*s[0].standardError, 57.735, 0.001);
    // Koldioxid: mean 3300, SD 300, SE 173.205; ratio 3.3 with error
    // 3.3 sqrt((173.205 / 3300)^2 + (57.735 / 1000)^2) = 0.25749.
    EXPECT_DOUBLE_EQ(*s[1].ratio, 3.3);
    EXPECT_NEAR(*s[1].ratioError, 0.25749, 0.00001);
    EXPECT_NEAR(s[1].graham, 3.31576, 0.00001); // sqrt(44.01 / 4.003)
    EXPECT_TRUE(GrahamWithinTwoErrors(s[1]));
    EXPECT_EQ(GrahamSentences(s, ",", Language::Swedish),
              "Koldioxid mot Helium: kvoten mellan halveringstiderna är 3,300 ± 0,257. Grahams "
              "lag förutsäger 3,316, vilket ligger inom två medelfel från mätningen.");
    EXPECT_EQ(SeriesTableText(s, ",", Language::Swedish),
              "Gas\tn\tt½ medel / s\tMedelfel / s\tStandardavvikelse / s\tKvot\tMedelfel kvot\t"
              "√(M / M₁)\n"
              "Helium\t3\t1000\t58\t100\t1,000\t0,000\t1,000\n"
              "Koldioxid\t3\t3300\t173\t300\t3,300\t0,257\t3,316\n");

    // Far from the prediction: the sentence says how far. A run without a fit is left out.
    records[3].fit = HalfLifeFit{6000, 0, 20};
    records[4].fit = HalfLifeFit{6100, 0, 20};
    records[5].fit.reset();
    s = SummariseSeries(plan, records);
    EXPECT_EQ(s[1].n, 2);
    EXPECT_FALSE(GrahamWithinTwoErrors(s[1]));
    EXPECT_NE(
        GrahamSentences(s, ".", Language::Swedish).find("medelfel från mätningen, mer än två."),
        std::string::npos);

    // One run per gas: no spread, so nothing to compare with.
    records = {record(kHelium, 0, 900), record(kCarbonDioxide, 0, 3000)};
    plan.runsPerGas = 1;
    s = SummariseSeries(plan, records);
    EXPECT_FALSE(s[1].standardError.has_value());
    EXPECT_NE(GrahamSentences(s, ".", Language::Swedish).find("för få körningar"),
              std::string::npos);
}

// A gas named mid-sentence takes the form running text gives it: English and Finnish in small
// letters ("against carbon dioxide", "kaasuun hiilidioksidi"), Swedish as the program has it.
struct RunningNameCase {
    const char* code;
    const char* phrase;
};
class GasNameInText : public ::testing::TestWithParam<RunningNameCase> {};

TEST_P(GasNameInText, FollowsTheLanguagesRule) {
    GasSummary first;
    first.gas = 2; // Koldioxid, the reference
    first.n = 3;
    first.mean = 3000;
    GasSummary helium;
    helium.gas = 1;
    helium.n = 3;
    helium.ratio = 0.3;
    helium.ratioError = 0.01;
    helium.graham = 0.302;
    const Language language = *LanguageFromCode(GetParam().code);
    const std::string sentence = GrahamSentences({first, helium}, ".", language);
    EXPECT_NE(sentence.find(GetParam().phrase), std::string::npos) << sentence;
}

INSTANTIATE_TEST_SUITE_P(Languages, GasNameInText,
                         ::testing::Values(RunningNameCase{"en", "against carbon dioxide"},
                                           RunningNameCase{"fi", "kaasuun hiilidioksidi"},
                                           RunningNameCase{"sv", "mot Koldioxid"}));

} // namespace
} // namespace vindeka
