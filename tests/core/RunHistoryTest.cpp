/*
 * Checks how a history of runs sorts a stream of censuses into numbered curves. Each test drives
 * it the way a program would: an apparatus is set, a run started, censuses added, and the kept
 * runs are then read back. The first census after a start or a change of apparatus decides whether
 * a curve comes into being, so the order of these calls is what the tests vary. The last test
 * feeds one run far more censuses than it may store and checks the thinning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vindeka/diagram/RunHistory.h"

namespace vindeka {
namespace {

// The two inputs differ in the gas alone, so a curve that ends between them ends because of the
// gas.
const ApparatusInput kCarbonDioxide{2, 0.5, 10, 200};
const ApparatusInput kHelium{1, 0.5, 10, 200};

// The counts agree with the fraction: 0.5 gives 40 of 80. The cast truncates, so a fraction that
// is no multiple of 1/80 would come out slightly above its own count.
CensusPoint Point(double seconds, double fraction = 0.5) {
    return {seconds, fraction, static_cast<int>(fraction * 80), 80};
}

// Keeps the order of Runs(): earlier runs from the oldest on, the current one last.
std::vector<int> Numbers(const RunHistory& history) {
    std::vector<int> numbers;
    for (const RunRecord* run : history.Runs()) {
        numbers.push_back(run->number);
    }
    return numbers;
}

TEST(RunHistory, NewStartKeepsEarlierRunsUpToSix) {
    RunHistory history;
    history.SetApparatus(kCarbonDioxide);
    for (int run = 1; run <= 9; ++run) {
        history.StartRun();
        history.AddCensus(Point(18));
        history.AddCensus(Point(38));
    }
    // Runs 1 and 2 were dropped; 3..8 are earlier runs and 9 goes on.
    EXPECT_EQ(Numbers(history), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    ASSERT_NE(history.Current(), nullptr);
    EXPECT_EQ(history.Current()->points.size(), 2u);

    history.ClearEarlier();
    EXPECT_EQ(Numbers(history), (std::vector<int>{9}));
}

TEST(RunHistory, RunWithoutCensusIsNotKept) {
    RunHistory history;
    history.StartRun();
    history.StartRun(); // started and stopped before its first census
    history.AddCensus(Point(18));
    // The abandoned start used up number 1, so the only run kept is number 2.
    EXPECT_EQ(Numbers(history), (std::vector<int>{2}));
}

TEST(RunHistory, CensusThatMeansNothingIsSkipped) {
    RunHistory history;
    history.StartRun();
    history.AddCensus({18, 0, 0, 0});           // nobody inside
    history.AddCensus({INFINITY, 0.5, 40, 80}); // a time beyond what can be shown
    history.AddCensus(Point(38));
    ASSERT_NE(history.Current(), nullptr);
    ASSERT_EQ(history.Current()->points.size(), 1u);
    EXPECT_EQ(history.Current()->points[0].seconds, 38);
}

TEST(RunHistory, ChangeOfGasOrTubeEndsTheCurve) {
    RunHistory history;
    history.SetApparatus(kCarbonDioxide);
    history.StartRun();
    history.AddCensus(Point(18));

    ApparatusInput otherVolume = kCarbonDioxide;
    otherVolume.volumeLitres = 2; // the weight changes, the times do not
    history.SetApparatus(otherVolume);
    history.AddCensus(Point(38));
    EXPECT_EQ(Numbers(history), (std::vector<int>{1}));

    history.SetApparatus(kHelium); // paused, new gas, then continued
    // The ended run is still listed, now among the earlier ones, and there is no current run until
    // a census arrives. That census opens run 2 without a call of StartRun.
    EXPECT_EQ(Numbers(history), (std::vector<int>{1}));
    EXPECT_EQ(history.Current(), nullptr);
    history.AddCensus(Point(30));
    EXPECT_EQ(Numbers(history), (std::vector<int>{1, 2}));
    // The points at 18 and 38 s share one curve, as the change of volume between them did not
    // split it.
    EXPECT_EQ(history.Earlier().front().points.size(), 2u);
    EXPECT_EQ(history.Current()->apparatus.gas, kHelium.gas);
}

TEST(RunHistory, ChangeBeforeTheFirstCensusRenamesTheRun) {
    RunHistory history;
    history.SetApparatus(kCarbonDioxide);
    history.StartRun();
    history.SetApparatus(kHelium);
    history.AddCensus(Point(18));
    // With no point stored there is no curve to end, so the run keeps its number and takes the new
    // gas.
    EXPECT_EQ(Numbers(history), (std::vector<int>{1}));
    EXPECT_EQ(history.Current()->apparatus.gas, kHelium.gas);
}

TEST(RunHistory, AGasOutsideTheTableIsRefusedAndChangesNothing) {
    RunHistory history;
    ASSERT_TRUE(history.SetApparatus(kHelium));
    history.StartRun();
    history.AddCensus(Point(18));
    // -1 and kListedGasCount lie just outside a zero-based table, one on each side.
    for (const int gas : {-1, kListedGasCount, 1000}) {
        EXPECT_FALSE(history.SetApparatus({gas, 0.5, 10, 200})) << gas;
    }
    history.AddCensus(Point(36));
    EXPECT_EQ(Numbers(history), (std::vector<int>{1}));
    EXPECT_EQ(history.Current()->apparatus.gas, kHelium.gas);
    EXPECT_EQ(history.Current()->points.size(), 2u);
    history.StartRun(); // the next run keeps the last accepted gas
    history.AddCensus(Point(18));
    EXPECT_EQ(history.Current()->apparatus.gas, kHelium.gas);
}

TEST(RunHistory, LongRunIsThinnedEvenlyAndKeepsItsWholeTime) {
    RunHistory history;
    history.StartRun();
    // Storing every census, then every 2nd, covers at most twice kMaxStoredPoints; the extra 12345
    // force a second doubling, to every 4th.
    const long long censuses = 2 * RunHistory::kMaxStoredPoints + 12345;
    for (long long i = 0; i < censuses; ++i) {
        history.AddCensus(Point(static_cast<double>(i)));
    }
    const RunRecord& run = *history.Current();
    EXPECT_LE(run.points.size(), RunHistory::kMaxStoredPoints);
    EXPECT_EQ(run.storeEvery, 4);
    EXPECT_EQ(run.censuses, censuses);
    // Each census carries its own index as its time, so point i must show 4 i: 0, 4, 8 and on,
    // with no gap where the thinning took place.
    for (std::size_t i = 0; i < run.points.size(); ++i) {
        ASSERT_EQ(run.points[i].seconds, static_cast<double>(4 * i));
    }
    // The last multiple of 4 below the number of censuses is at least that number less 4.
    EXPECT_GT(run.points.back().seconds, static_cast<double>(censuses - 5));
}

} // namespace
} // namespace vindeka
