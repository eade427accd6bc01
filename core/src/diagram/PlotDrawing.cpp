/*
 * Lays out the chart of several runs from the bottom edge upwards: the key, the time axis's title
 * and tick texts, and then the plot area in whatever height is left. The margins follow from the
 * room the tick texts need, so the frame must be complete before DrawPlotFrame or PlotFrame::At
 * uses it.
 */
#include "vindeka/diagram/PlotDrawing.h"

#include <algorithm>
#include <cstddef>

#include "vindeka/diagram/PlotFrame.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

constexpr double kKeyLine = 20;  // px, a curve's sample in the key
constexpr double kUpright = -90; // degrees: a text that reads from the bottom up

// Stays 0 for an axis without ticks, so the left margin then holds only the title and the fixed
// gaps.
double WidestTick(const Axis& axis) {
    double widest = 0;
    for (const AxisTick& tick : axis.ticks) {
        widest = std::max(widest, TextRoom(tick.text));
    }
    return widest;
}

} // namespace

PlotDrawing DrawRunsPlot(const std::vector<PlotCurve>& curves, const Axis& time,
                         const Axis& fraction, Language language, double width, double height) {
    PlotDrawing d = BeginPlot(width, height, Msg::RunsChartTitle, language);
    // From the bottom up: the key, a line per curve; the time axis's title and its texts.
    const double keyTop = height - kPlotPad - kPlotLine * static_cast<double>(curves.size());
    const double xTitle = keyTop - kPlotPad - kPlotLine / 2;
    PlotFrame f;
    f.x = time;
    f.y = fraction;
    f.top = 2 * kPlotPad + kPlotLine;
    // Goes up past half the title's line, one line of tick texts and the tick itself, matching the
    // places DrawPlotFrame gives them.
    f.bottom = xTitle - kPlotLine / 2 - kPlotLine - kPlotTick;
    f.left = kPlotPad + kPlotLine + kPlotPad + WidestTick(fraction) + kPlotTick + kPlotTickGap;
    // The last time text is centred on its tick, so half of it may stick out beyond the frame.
    f.right = width - kPlotPad - (time.ticks.empty() ? 0 : TextRoom(time.ticks.back().text) / 2);
    DrawPlotFrame(d, f, Msg::TimeAxisTitle, xTitle, language, true);
    d.texts.push_back({{kPlotPad + kPlotLine / 2, (f.top + f.bottom) / 2},
                       std::string(Text(Msg::FractionAxisTitle, language)),
                       0.5,
                       kUpright});
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const PlotCurve& c = curves[i];
        PlotLine curve{{}, c.colour, c.width};
        // Stops at the shorter of the two lists, so a time without a fraction is not drawn.
        for (std::size_t p = 0; p < c.seconds.size() && p < c.fractions.size(); ++p) {
            curve.points.push_back(f.At(c.seconds[p], c.fractions[p]));
        }
        d.curves.push_back(std::move(curve));
        // The half line centres each row: the first curve's middle is half a line below keyTop.
        const double y = keyTop + kPlotLine * (static_cast<double>(i) + 0.5);
        d.lines.push_back({{{f.left, y}, {f.left + kKeyLine, y}}, c.colour, c.width});
        d.texts.push_back({{f.left + kKeyLine + kPlotPad, y}, c.label, 0});
        d.key.push_back(c.label);
    }
    return d;
}

} // namespace vindeka
