#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlotDrawingChecks.h"
#include "vindeka/diagram/PlotDrawing.h"
#include "vindeka/text/Texts.h"

namespace vindeka {
namespace {

Axis TimeAxisTo(double high) {
    return NiceAxis(0, high, 6, ",");
}

// The runs' plot: the axes' ends are the frame's corners, so a curve from (0 s, 1) to the
// axis's end at 0 runs corner to corner; each curve keeps its points, colour and width, and
// has its name in the key, beneath the time axis's texts, in the order of the curves.
TEST(RunsPlot, MapsTheAxesOntoTheFrameAndKeysEveryCurve) {
    const Axis time = TimeAxisTo(1000);
    const std::vector<PlotCurve> curves = {
        {"Koldioxid, d = 8 mm", RunColour(2, false), 1, {0, 500, 1000}, {1, 0.5, 0}},
        {"Helium, d = 10 mm", RunColour(1, true), 2, {0, 250}, {1, 0.25}},
    };
    const PlotDrawing d =
        DrawRunsPlot(curves, time, FractionAxis(","), Language::Swedish, 600, 370);
    ExpectInside(d);
    ASSERT_EQ(d.curves.size(), 2u);
    const std::vector<PlotPoint>& first = d.curves[0].points;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(d.curves[1].points.size(), 2u);
    EXPECT_EQ(d.curves[0].colour, RunColour(2, false));
    EXPECT_EQ(d.curves[1].width, 2);
    // Corner to corner through the middle.
    EXPECT_EQ(first[0].x, d.left);
    EXPECT_EQ(first[0].y, d.top);
    EXPECT_EQ(first[2].x, d.right);
    EXPECT_EQ(first[2].y, d.bottom);
    EXPECT_DOUBLE_EQ(first[1].x, (first[0].x + first[2].x) / 2);
    EXPECT_DOUBLE_EQ(first[1].y, (first[0].y + first[2].y) / 2);

    const PlotText* last = FindText(d, time.ticks.back().text);
    const PlotText* key1 = FindText(d, curves[0].label);
    const PlotText* key2 = FindText(d, curves[1].label);
    const PlotText* title = FindText(d, std::string(Text(Msg::TimeAxisTitle, Language::Swedish)));
    ASSERT_TRUE(last && key1 && key2 && title);
    EXPECT_DOUBLE_EQ(last->at.x, first[2].x); // the axis's last tick stands at its end
    EXPECT_GT(last->at.y, first[2].y);
    EXPECT_GT(title->at.y, last->at.y);
    EXPECT_GT(key1->at.y, title->at.y);
    EXPECT_GT(key2->at.y, key1->at.y);
    EXPECT_EQ(d.key, (std::vector<std::string>{curves[0].label, curves[1].label}));
    EXPECT_TRUE(FindText(d, "0,4") != nullptr); // the fraction axis's ticks
    EXPECT_TRUE(FindText(d, std::string(Text(Msg::RunsChartTitle, Language::Swedish))));
}

// The titles follow the language; with the most curves the diagram keeps, the frame still
// has room in the page's box, and a point beyond the axes stays on the frame.
TEST(RunsPlot, SpeaksTheLanguageAndKeepsRoomForEveryCurve) {
    std::vector<PlotCurve> curves(RunHistory::kMaxEarlierRuns + 1,
                                  PlotCurve{"Run", RunColour(1, true), 2, {0, 2000}, {1, -0.5}});
    const PlotDrawing d =
        DrawRunsPlot(curves, TimeAxisTo(1000), FractionAxis("."), Language::English, 600, 370);
    ExpectInside(d);
    EXPECT_TRUE(FindText(d, std::string(Text(Msg::RunsChartTitle, Language::English))));
    EXPECT_TRUE(FindText(d, std::string(Text(Msg::FractionAxisTitle, Language::English))));
    EXPECT_TRUE(FindText(d, "0.4"));
    EXPECT_GT(d.bottom - d.top, 150);
    const PlotPoint beyond = d.curves[0].points[1];
    EXPECT_EQ(beyond.x, d.right);
    EXPECT_EQ(beyond.y, d.bottom);
}

} // namespace
} // namespace vindeka
