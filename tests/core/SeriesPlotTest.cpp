#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlotDrawingChecks.h"
#include "vindeka/series/SeriesPlot.h"
#include "vindeka/text/Texts.h"

namespace vindeka {
namespace {

TEST(SeriesPlot, PutsTheFirstGasAtTheTopWithItsMeanAndTwoStandardErrorsBeneath) {
    GasSummary helium;
    helium.gas = 1;
    helium.halfLives = {100, 120};
    helium.n = 2;
    helium.mean = 110;
    helium.standardError = 10;
    GasSummary argon;
    argon.gas = 0; // no half-life: no mean, no bar
    const SeriesPlot plot = MakeSeriesPlot({helium, argon}, ".", Language::Swedish);
    ASSERT_EQ(plot.rows.size(), 2u);
    EXPECT_EQ(plot.rows[0].name, "Helium");
    EXPECT_EQ(plot.rows[0].level, 2);
    EXPECT_EQ(plot.rows[1].level, 1);
    EXPECT_EQ(plot.rowsHigh, 2.5);
    EXPECT_EQ(plot.rows[0].dotsX, (std::vector<double>{100, 120}));
    EXPECT_NE(plot.rows[0].dotsY[0], plot.rows[0].dotsY[1]); // spread apart
    EXPECT_TRUE(plot.rows[0].hasBar);
    EXPECT_EQ(plot.rows[0].barLow, 90);
    EXPECT_EQ(plot.rows[0].barHigh, 130);
    EXPECT_LT(plot.rows[0].meanLevel, plot.rows[0].level);
    EXPECT_FALSE(plot.rows[1].hasMean);
    EXPECT_FALSE(plot.rows[1].hasBar);
    EXPECT_GE(plot.halfLives.high, 120 * 1.05);
}

// The series' plot: a row per gas named at its left, the first gas at the top; every
// half-life a dot in its gas's colour, and the mean a black dot on its bar.
TEST(SeriesPlotDrawing, DrawsEveryHalfLifeAndEachGasMeanOnItsRow) {
    SeriesPlot plot;
    plot.halfLives = NiceAxis(0, 30000, 5, ",");
    plot.rowsLow = 0.5;
    plot.rowsHigh = 2.5;
    SeriesPlotRow co2{1, "Koldioxid", {200, 40, 40}, 2, {27000, 28000}, {2.1, 1.9}};
    co2.hasMean = co2.hasBar = true;
    co2.mean = 27500;
    co2.barLow = 26000;
    co2.barHigh = 29000;
    co2.meanLevel = 1.7;
    SeriesPlotRow helium{2, "Helium", {0, 140, 60}, 1, {9000}, {1}};
    plot.rows = {co2, helium};
    const PlotDrawing d = DrawSeriesPlot(plot, Language::Swedish, 600, 300);
    ExpectInside(d);
    ASSERT_EQ(d.dots.size(), 4u); // three half-lives and one mean
    EXPECT_EQ(d.dots[0].colour, co2.colour);
    EXPECT_EQ(d.dots[0].diameter, plot.dotPixels);
    EXPECT_EQ(d.dots[2].colour, (Colour{0, 0, 0}));
    EXPECT_EQ(d.dots[2].diameter, plot.meanPixels);
    EXPECT_EQ(d.dots[3].colour, helium.colour);
    ASSERT_EQ(d.curves.size(), 1u); // the one bar
    EXPECT_EQ(d.curves[0].points[0].y, d.dots[2].centre.y);
    EXPECT_LT(d.curves[0].points[0].x, d.dots[2].centre.x);
    EXPECT_GT(d.curves[0].points[1].x, d.dots[2].centre.x);

    const PlotText* first = FindText(d, "Koldioxid");
    const PlotText* second = FindText(d, "Helium");
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->at.y, second->at.y);
    EXPECT_EQ(first->align, 1); // ends at the frame's left
    EXPECT_LT(first->at.x, d.dots[3].centre.x);
    EXPECT_TRUE(FindText(d, std::string(Text(Msg::HalfLifeAxisTitle, Language::Swedish))));
}

} // namespace
} // namespace vindeka
