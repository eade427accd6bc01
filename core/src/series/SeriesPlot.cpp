/*
 * Turns the gas summaries of a series into a chart with a row for each gas: a dot for each
 * half-life, and below the dots the mean with its error bar. MakeSeriesPlot works in seconds and
 * row levels, and DrawSeriesPlot maps these to the given width and height, so one plot can be
 * drawn at different sizes.
 */
#include "vindeka/series/SeriesPlot.h"

#include <algorithm>
#include <cstddef>

#include "vindeka/diagram/PlotFrame.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

constexpr int kHalfLifeTicks = 5;       // about this many ticks on the half-life axis
constexpr double kHalfLifeSpare = 1.05; // the axis reaches this far beyond the longest

// A small spread of the dots up and down: the same for the same run, so that the picture of
// a series repeats with the series.
double Jitter(std::size_t run) {
    // The remainder takes 11 different values before it repeats, so dots of neighbouring runs land
    // apart. Run 1 gives 37 % 11 = 4, then (4 - 5) * 0.035 = -0.035; the range is -0.175 to 0.175.
    return (static_cast<double>((run * 37) % 11) - 5) * 0.035;
}

} // namespace

SeriesPlot MakeSeriesPlot(const std::vector<GasSummary>& summaries, std::string_view separator,
                          Language language) {
    SeriesPlot plot;
    const auto count = static_cast<double>(summaries.size());
    // Three gases get the levels 3, 2 and 1 on an axis from 0.5 to 3.5, half a row spare at each
    // end.
    plot.rowsLow = 0.5;
    plot.rowsHigh = count + 0.5;
    // Starting at 1 gives the axis a length even when no run has a half-life.
    double high = 1;
    for (std::size_t g = 0; g < summaries.size(); ++g) {
        const GasSummary& s = summaries[g];
        SeriesPlotRow row;
        row.gas = s.gas;
        row.name = GasLabel(s.gas, separator, language);
        row.colour = GasColour(s.gas);
        row.level = count - static_cast<double>(g);
        for (std::size_t i = 0; i < s.halfLives.size(); ++i) {
            row.dotsX.push_back(s.halfLives[i]);
            // With the jitter the dots lie between 0.025 below the level and 0.325 above it, clear
            // of the mean at 0.25 below.
            row.dotsY.push_back(row.level + 0.15 + Jitter(i));
            high = std::max(high, s.halfLives[i]);
        }
        row.meanLevel = row.level - 0.25;
        row.hasMean = s.n > 0;
        row.mean = s.mean;
        // The bar reaches two standard errors each way: a mean of 40 with an error of 1.5 gives 37
        // to 43. Without a standard error there is no bar, though the mean may still be shown.
        if (s.standardError) {
            row.hasBar = true;
            row.barLow = s.mean - 2 * *s.standardError;
            row.barHigh = s.mean + 2 * *s.standardError;
        }
        plot.rows.push_back(std::move(row));
    }
    plot.halfLives = NiceAxis(0, high * kHalfLifeSpare, kHalfLifeTicks, separator);
    return plot;
}

PlotDrawing DrawSeriesPlot(const SeriesPlot& plot, Language language, double width, double height) {
    PlotDrawing d = BeginPlot(width, height, Msg::SeriesChartTitle, language);
    double names = 0;
    for (const SeriesPlotRow& row : plot.rows) {
        // The widest name sets the left margin, so all names are measured before the frame is
        // placed.
        names = std::max(names, TextRoom(row.name));
    }
    const double xTitle = height - kPlotPad - kPlotLine / 2;
    PlotFrame f;
    f.x = plot.halfLives;
    f.y = Axis{plot.rowsLow, plot.rowsHigh, {}};
    f.top = 2 * kPlotPad + kPlotLine;
    f.bottom = xTitle - kPlotLine / 2 - kPlotLine - kPlotTick;
    f.left = kPlotPad + names + kPlotTick + kPlotTickGap;
    // Half of the last tick's text reaches beyond the end of the axis, so that much is kept free;
    // with no ticks there is no last one to read.
    f.right = width - kPlotPad -
              (plot.halfLives.ticks.empty() ? 0 : TextRoom(plot.halfLives.ticks.back().text) / 2);
    for (const SeriesPlotRow& row : plot.rows) {
        const double y = f.At(f.x.low, row.level).y;
        d.lines.push_back({{{f.left, y}, {f.right, y}}, kPlotGrid, 1});
        d.texts.push_back({{f.left - kPlotTick - kPlotTickGap, y}, row.name, 1});
    }
    DrawPlotFrame(d, f, Msg::HalfLifeAxisTitle, xTitle, language, false);
    for (const SeriesPlotRow& row : plot.rows) {
        for (std::size_t i = 0; i < row.dotsX.size() && i < row.dotsY.size(); ++i) {
            d.dots.push_back(
                {f.At(row.dotsX[i], row.dotsY[i]), double(plot.dotPixels), row.colour});
        }
        if (row.hasBar) {
            d.curves.push_back({{f.At(row.barLow, row.meanLevel), f.At(row.barHigh, row.meanLevel)},
                                kPlotInk,
                                double(plot.barPixels)});
        }
        if (row.hasMean) {
            d.dots.push_back({f.At(row.mean, row.meanLevel), double(plot.meanPixels), kPlotInk});
        }
    }
    return d;
}

} // namespace vindeka
