#include <gtest/gtest.h>

#include <algorithm>

#include "vindeka/series/SeriesSession.h"

namespace vindeka {
namespace {

constexpr ApparatusInput kHeliumTube{1, 0.5, 10, 200};

TEST(SeriesSession, OpensWithTheGasOfIndataAndAnotherTickedAndTheGivenSeed) {
    SeriesSession session(",");
    session.Open(kHeliumTube, 77);
    EXPECT_TRUE(session.Ticked()[1]);
    EXPECT_TRUE(session.Ticked()[2]);
    EXPECT_EQ(session.RunsText(), "20");
    EXPECT_EQ(session.SeedText(), "77");
    EXPECT_FALSE(session.Running());
    EXPECT_EQ(session.StopCaption(), Msg::CloseButton);
    EXPECT_EQ(session.Heading(), Text(Msg::NoSeriesYet, Language::Swedish));
}

TEST(SeriesSession, ARefusalStartsNothing) {
    SeriesSession session(".");
    session.Open(kHeliumTube, 1);
    const auto refusal = session.Start(session.Ticked(), "50", {}, "0", "1", 2);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, SeriesField::Runs);
    EXPECT_FALSE(session.Running());
    EXPECT_EQ(session.Total(), 0);
}

// Results come back in any order and are kept by run index; a cancelled series summarises
// what finished.
TEST(SeriesSession, KeepsResultsByRunAndSummarisesWhatFinished) {
    SeriesSession session(".");
    session.Open(kHeliumTube, 5);
    ASSERT_FALSE(session.Start(session.Ticked(), "50", {}, "2", "5", 2));
    EXPECT_TRUE(session.Running());
    EXPECT_EQ(session.StopCaption(), Msg::CancelButton);
    ASSERT_EQ(session.Total(), 4);
    EXPECT_EQ(session.Records()[0].gas, 1); // the gas of Indata first
    // Without workers the page runs the series itself, and the status line says so.
    session.RunningOnPage();
    EXPECT_EQ(session.Status(), Format(Msg::SeriesOnPage, Language::Swedish, {"4"}));
    SeriesRunOutcome outcome;
    outcome.ticks = 1000;
    outcome.reachedEnd = true;
    outcome.fit = HalfLifeFit{300, 30, 40};
    session.Finish(3, outcome);
    outcome.fit = HalfLifeFit{100, 10, 40};
    session.Finish(0, outcome);
    EXPECT_EQ(session.Done(), 2);
    session.Cancelling();
    EXPECT_EQ(session.Status(), Text(Msg::Cancelling, Language::Swedish));
    session.End(true);
    EXPECT_FALSE(session.Running());
    ASSERT_EQ(session.Summaries().size(), 2u);
    EXPECT_EQ(session.Summaries()[0].halfLives, std::vector<double>{100});
    EXPECT_EQ(session.Summaries()[1].halfLives, std::vector<double>{300});
    EXPECT_TRUE(session.HasResult());
    EXPECT_NE(session.Heading(), Text(Msg::NoSeriesYet, Language::Swedish));
    // One half-life each: no standard error, and its cells say so rather than nothing.
    const ShownTable table = session.TableShown();
    EXPECT_EQ(table.heading.size(), table.rows.at(0).size());
    ASSERT_EQ(table.rows.size(), 2u);
    for (const std::vector<std::string>& row : table.rows) {
        EXPECT_EQ(std::count(row.begin(), row.end(), ""), 0);
        EXPECT_GT(std::count(row.begin(), row.end(), Text(Msg::NoValue, Language::Swedish)), 0);
    }
    EXPECT_FALSE(session.Sentence().empty());

    // A new opening while nothing runs fills the dialog afresh and keeps the result.
    session.Open({2, 0.5, 10, 200}, 9);
    EXPECT_EQ(session.SeedText(), "9");
    EXPECT_TRUE(session.HasResult());
}

// The desktop's threads keep their own records; the session takes the finished ones.
TEST(SeriesSession, TakesTheRunsAThreadRunnerFinished) {
    SeriesSession session(".");
    session.Open(kHeliumTube, 5);
    ASSERT_FALSE(session.Start(session.Ticked(), "50", {}, "1", "5", 2));
    std::vector<SeriesRunRecord> records = session.Records();
    records[1].finished = true;
    records[1].fit = HalfLifeFit{250, 20, 30};
    session.FinishFrom(records);
    EXPECT_EQ(session.Done(), 1);
    session.End(false);
    EXPECT_EQ(session.Summaries()[1].halfLives, std::vector<double>{250});
}

} // namespace
} // namespace vindeka
