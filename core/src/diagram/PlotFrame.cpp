/*
 * Holds what a plot needs around its curves: a drawing begun with its title, the mapping from axis
 * values to pixels, and the frame with its grid, ticks and texts. BeginPlot comes first;
 * DrawPlotFrame then adds to that drawing and copies the frame's edges into it, using
 * PlotFrame::At for each tick so that grid and curves share one mapping.
 */
#include "vindeka/diagram/PlotFrame.h"

#include <algorithm>

namespace vindeka {

namespace {

constexpr int kFontPixels = 11; // of every text

} // namespace

// An estimate of a text's width without measuring the font: 0.6 of the font size per character, so
// "0.25" takes 4 x 6.6 = 26.4 px. Bytes that continue a character are not counted, or accented
// letters would count twice.
double TextRoom(const std::string& text) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80; // not a UTF-8 continuation
    });
    return 0.6 * kFontPixels * static_cast<double>(characters);
}

// Values outside an axis are held at the frame's edge, and an axis without a positive span puts
// everything at its low end. The y share is taken off the bottom because pixels count downwards: a
// share of 0.25 in a frame from 20 to 220 gives 170.
PlotPoint PlotFrame::At(double vx, double vy) const {
    const auto share = [](double v, const Axis& a) {
        return a.high > a.low ? std::clamp((v - a.low) / (a.high - a.low), 0.0, 1.0) : 0.0;
    };
    return {left + share(vx, x) * (right - left), bottom - share(vy, y) * (bottom - top)};
}

PlotDrawing BeginPlot(double width, double height, Msg title, Language language) {
    PlotDrawing d;
    d.width = width;
    d.height = height;
    d.fontPixels = kFontPixels;
    d.texts.push_back(
        {{width / 2, kPlotPad + kPlotLine / 2}, std::string(Text(title, language)), 0.5, 0, true});
    return d;
}

void DrawPlotFrame(PlotDrawing& d, const PlotFrame& f, Msg xTitle, double titleMiddle,
                   Language language, bool yGrid) {
    for (const AxisTick& tick : f.x.ticks) {
        const double x = f.At(tick.value, f.y.low).x;
        d.lines.push_back({{{x, f.top}, {x, f.bottom}}, kPlotGrid, 1});
        d.lines.push_back({{{x, f.bottom}, {x, f.bottom + kPlotTick}}, kPlotInk, 1});
        d.texts.push_back({{x, f.bottom + kPlotTick + kPlotLine / 2}, tick.text, 0.5});
    }
    // Without yGrid the y axis gets no grid, ticks or texts, and the caller has to supply its own.
    if (yGrid) {
        for (const AxisTick& tick : f.y.ticks) {
            const double y = f.At(f.x.low, tick.value).y;
            d.lines.push_back({{{f.left, y}, {f.right, y}}, kPlotGrid, 1});
            d.lines.push_back({{{f.left - kPlotTick, y}, {f.left, y}}, kPlotInk, 1});
            d.texts.push_back({{f.left - kPlotTick - kPlotTickGap, y}, tick.text, 1});
        }
    }
    d.texts.push_back(
        {{(f.left + f.right) / 2, titleMiddle}, std::string(Text(xTitle, language)), 0.5});
    d.left = f.left;
    d.top = f.top;
    d.right = f.right;
    d.bottom = f.bottom;
    // One pixel wider than the frame on each side, so a curve running along an edge keeps its pen
    // width.
    d.clip = {f.left - 1, f.top - 1, f.right + 1, f.bottom + 1};
    d.lines.push_back({{{f.left, f.top},
                        {f.right, f.top},
                        {f.right, f.bottom},
                        {f.left, f.bottom},
                        {f.left, f.top}},
                       kPlotInk,
                       1});
}

} // namespace vindeka
