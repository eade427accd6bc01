#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/series/SeriesPlot.h"
#include "vindeka/series/SeriesSummary.h"

namespace vindeka {
namespace {

std::vector<std::string> TickTexts(const Axis& axis) {
    std::vector<std::string> texts;
    for (const AxisTick& tick : axis.ticks) {
        texts.push_back(tick.text);
    }
    return texts;
}

struct NiceCase {
    double low, high;
    int ticks;
    double niceLow, niceHigh;
    std::vector<std::string> texts;
};

class NiceAxes : public ::testing::TestWithParam<NiceCase> {};

// Round steps of 1, 2 or 5 times a power of ten, the range widened to whole steps.
TEST_P(NiceAxes, CutTheRangeIntoRoundSteps) {
    const NiceCase& c = GetParam();
    const Axis axis = NiceAxis(c.low, c.high, c.ticks, ",");
    EXPECT_EQ(axis.low, c.niceLow);
    EXPECT_EQ(axis.high, c.niceHigh);
    EXPECT_EQ(TickTexts(axis), c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NiceAxes,
    ::testing::Values(NiceCase{0, 1, 6, 0, 1, {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}},
                      NiceCase{0, 137, 5, 0, 150, {"0", "50", "100", "150"}},
                      NiceCase{-12, 31, 5, -20, 40, {"-20", "0", "20", "40"}},
                      NiceCase{0, 0.3, 5, 0, 0.3, {"0,0", "0,1", "0,2", "0,3"}},
                      NiceCase{5, 5, 5, 5, 6, {"5,0", "5,5", "6,0"}}));

RunHistory HistoryUpTo(double lastSeconds) {
    RunHistory history;
    history.SetApparatus({});
    history.StartRun();
    for (double t = 0; t <= lastSeconds; t += lastSeconds / 10) {
        history.AddCensus({t, 1 - t / (2 * lastSeconds), 50, 100});
    }
    return history;
}

// The axis stands still while a run grows within it, moves on with a quarter to spare when
// the run leaves it, and shrinks when the curves fill less than a third of it.
TEST(TimeAxis, StandsStillUntilTheCurvesLeaveItOrFillTooLittleOfIt) {
    TimeAxis axis;
    axis.Follow(HistoryUpTo(100));
    const Axis first = axis.Shown(".");
    EXPECT_EQ(first.low, 0);
    EXPECT_GE(first.high, 125);
    axis.Follow(HistoryUpTo(110));
    EXPECT_EQ(axis.Shown(".").high, first.high);
    axis.Follow(HistoryUpTo(400));
    EXPECT_GE(axis.Shown(".").high, 500);
    axis.Follow(HistoryUpTo(20));
    const Axis shrunk = axis.Shown(".");
    EXPECT_LE(shrunk.high, 30);
    EXPECT_EQ(shrunk.ticks.front().text, "0");
}

TEST(TimeAxis, ShowsDecimalsOnlyForStepsBelowASecond) {
    TimeAxis axis;
    axis.Follow(HistoryUpTo(0.4));
    EXPECT_EQ(axis.Shown(",").ticks[1].text, "0,2");
    axis.Follow(HistoryUpTo(40));
    EXPECT_EQ(axis.Shown(",").ticks[1].text, "20");
}

// A gas has one colour wherever it is drawn: its runs' curves (faint for an earlier run) and
// its row of the series' plot, whatever order the series takes the gases in; no two gases
// share one.
TEST(GasColours, OneForEachGasOnBothPages) {
    SeriesPlan plan;
    plan.gases = {2, 1, 5, 0, 4, 3};
    const SeriesPlot plot = MakeSeriesPlot(SummariseSeries(plan, {}), ",", Language::Swedish);
    ASSERT_EQ(plot.rows.size(), std::size_t{kGasCount});
    std::set<std::array<int, 3>> distinct;
    for (const SeriesPlotRow& row : plot.rows) {
        EXPECT_EQ(row.colour, RunColour(row.gas, true)) << row.name;
        const Colour faint = RunColour(row.gas, false);
        EXPECT_EQ(faint.alpha, 90);
        EXPECT_EQ((std::array<int, 3>{faint.r, faint.g, faint.b}),
                  (std::array<int, 3>{row.colour.r, row.colour.g, row.colour.b}));
        distinct.insert({row.colour.r, row.colour.g, row.colour.b});
    }
    EXPECT_EQ(distinct.size(), std::size_t{kGasCount});
    EXPECT_GT(RunPenWidth(true), RunPenWidth(false));
}

} // namespace
} // namespace vindeka
