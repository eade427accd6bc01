#include "vindeka/diagram/PlotDrawing.h"

#include <algorithm>
#include <cstddef>

#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

constexpr int kFontPixels = 11;
constexpr double kLine = 15;    // px, the height of a line of text
constexpr double kPad = 6;      // px, between the box's edge, the texts and the frame
constexpr double kTick = 4;     // px, a tick mark outside the frame
constexpr double kKeyLine = 20; // px, a curve's sample in the key
constexpr Colour kInk{0, 0, 0};
constexpr Colour kGrid{224, 224, 224};

// Room for a text, px: the painters' fonts are not known here, so a generous average width
// per character of a sans face (0.6 of its size) stands in for measuring.
double Room(const std::string& text) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80; // not a UTF-8 continuation
    });
    return 0.6 * kFontPixels * static_cast<double>(characters);
}

double WidestTick(const Axis& axis) {
    double widest = 0;
    for (const AxisTick& tick : axis.ticks) {
        widest = std::max(widest, Room(tick.text));
    }
    return widest;
}

// The frame the data is drawn in, px, and the mapping of an axis's values into it.
struct Frame {
    double left = 0, top = 0, right = 0, bottom = 0;
    Axis x, y;
    PlotPoint At(double vx, double vy) const {
        const auto share = [](double v, const Axis& a) {
            return a.high > a.low ? std::clamp((v - a.low) / (a.high - a.low), 0.0, 1.0) : 0.0;
        };
        return {left + share(vx, x) * (right - left), bottom - share(vy, y) * (bottom - top)};
    }
};

PlotDrawing Begin(double width, double height, Msg title, Language language) {
    PlotDrawing d;
    d.width = width;
    d.height = height;
    d.fontPixels = kFontPixels;
    d.texts.push_back(
        {{width / 2, kPad + kLine / 2}, std::string(Text(title, language)), 0.5, false, true});
    return d;
}

// The time axis under the frame: a grid line, a tick and a text at each of its ticks, and
// its title centred beneath them at `titleMiddle` px from the top; then the frame.
void DrawFrame(PlotDrawing& d, const Frame& f, Msg xTitle, double titleMiddle, Language language,
               bool yGrid) {
    for (const AxisTick& tick : f.x.ticks) {
        const double x = f.At(tick.value, f.y.low).x;
        d.lines.push_back({{{x, f.top}, {x, f.bottom}}, kGrid, 1});
        d.lines.push_back({{{x, f.bottom}, {x, f.bottom + kTick}}, kInk, 1});
        d.texts.push_back({{x, f.bottom + kTick + kLine / 2}, tick.text, 0.5});
    }
    if (yGrid) {
        for (const AxisTick& tick : f.y.ticks) {
            const double y = f.At(f.x.low, tick.value).y;
            d.lines.push_back({{{f.left, y}, {f.right, y}}, kGrid, 1});
            d.lines.push_back({{{f.left - kTick, y}, {f.left, y}}, kInk, 1});
            d.texts.push_back({{f.left - kTick - 3, y}, tick.text, 1});
        }
    }
    d.texts.push_back(
        {{(f.left + f.right) / 2, titleMiddle}, std::string(Text(xTitle, language)), 0.5});
    d.left = f.left;
    d.top = f.top;
    d.right = f.right;
    d.bottom = f.bottom;
    d.lines.push_back({{{f.left, f.top},
                        {f.right, f.top},
                        {f.right, f.bottom},
                        {f.left, f.bottom},
                        {f.left, f.top}},
                       kInk,
                       1});
}

} // namespace

PlotDrawing DrawRunsPlot(const std::vector<PlotCurve>& curves, const Axis& time,
                         const Axis& fraction, Language language, double width, double height) {
    PlotDrawing d = Begin(width, height, Msg::RunsChartTitle, language);
    // From the bottom up: the key, a line per curve; the time axis's title and its texts.
    const double keyTop = height - kPad - kLine * static_cast<double>(curves.size());
    const double xTitle = keyTop - kPad - kLine / 2;
    Frame f;
    f.x = time;
    f.y = fraction;
    f.top = 2 * kPad + kLine;
    f.bottom = xTitle - kLine / 2 - kLine - kTick;
    f.left = kPad + kLine + kPad + WidestTick(fraction) + kTick + 3;
    f.right = width - kPad - (time.ticks.empty() ? 0 : Room(time.ticks.back().text) / 2);
    DrawFrame(d, f, Msg::TimeAxisTitle, xTitle, language, true);
    d.texts.push_back({{kPad + kLine / 2, (f.top + f.bottom) / 2},
                       std::string(Text(Msg::FractionAxisTitle, language)),
                       0.5,
                       true});
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const PlotCurve& c = curves[i];
        PlotLine curve{{}, c.colour, c.width};
        for (std::size_t p = 0; p < c.seconds.size() && p < c.fractions.size(); ++p) {
            curve.points.push_back(f.At(c.seconds[p], c.fractions[p]));
        }
        d.curves.push_back(std::move(curve));
        const double y = keyTop + kLine * (static_cast<double>(i) + 0.5);
        d.lines.push_back({{{f.left, y}, {f.left + kKeyLine, y}}, c.colour, c.width});
        d.texts.push_back({{f.left + kKeyLine + kPad, y}, c.label, 0});
        d.key.push_back(c.label);
    }
    return d;
}

PlotDrawing DrawSeriesPlot(const SeriesPlot& plot, Language language, double width, double height) {
    PlotDrawing d = Begin(width, height, Msg::SeriesChartTitle, language);
    double names = 0;
    for (const SeriesPlotRow& row : plot.rows) {
        names = std::max(names, Room(row.name));
    }
    const double xTitle = height - kPad - kLine / 2;
    Frame f;
    f.x = plot.halfLives;
    f.y = Axis{plot.rowsLow, plot.rowsHigh, {}};
    f.top = 2 * kPad + kLine;
    f.bottom = xTitle - kLine / 2 - kLine - kTick;
    f.left = kPad + names + kTick + 3;
    f.right = width - kPad -
              (plot.halfLives.ticks.empty() ? 0 : Room(plot.halfLives.ticks.back().text) / 2);
    for (const SeriesPlotRow& row : plot.rows) {
        const double y = f.At(f.x.low, row.level).y;
        d.lines.push_back({{{f.left, y}, {f.right, y}}, kGrid, 1});
        d.texts.push_back({{f.left - kTick - 3, y}, row.name, 1});
    }
    DrawFrame(d, f, Msg::HalfLifeAxisTitle, xTitle, language, false);
    for (const SeriesPlotRow& row : plot.rows) {
        for (std::size_t i = 0; i < row.dotsX.size() && i < row.dotsY.size(); ++i) {
            d.dots.push_back(
                {f.At(row.dotsX[i], row.dotsY[i]), double(plot.dotPixels), row.colour});
        }
        if (row.hasBar) {
            d.curves.push_back({{f.At(row.barLow, row.meanLevel), f.At(row.barHigh, row.meanLevel)},
                                kInk,
                                double(plot.barPixels)});
        }
        if (row.hasMean) {
            d.dots.push_back({f.At(row.mean, row.meanLevel), double(plot.meanPixels), kInk});
        }
    }
    return d;
}

} // namespace vindeka
