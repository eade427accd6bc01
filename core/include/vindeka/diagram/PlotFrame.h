#pragma once

#include <string>

#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/diagram/PlotDrawing.h"
#include "vindeka/drawing/Colour.h"
#include "vindeka/text/Language.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// What every plot drawing shares: its measures, its title, and the frame its data is plotted
// in with the time axis beneath it. The runs' plot and the series' plot are laid out on it.

inline constexpr double kPlotLine = 15;   // px, the height of a line of text
inline constexpr double kPlotPad = 6;     // px, between the box's edge, the texts and the frame
inline constexpr double kPlotTick = 4;    // px, a tick mark outside the frame
inline constexpr double kPlotTickGap = 3; // px, between a tick mark and its text
inline constexpr Colour kPlotInk = kBlackColour;
inline constexpr Colour kPlotGrid{224, 224, 224};

// Room for a text, px: the painters' fonts are not known here, so a generous average width
// per character of a sans face (0.6 of its size) stands in for measuring.
double TextRoom(const std::string& text);

// The frame the data is drawn in, px, and the mapping of the axes' values into it; a value
// beyond an axis lands on the frame's edge.
struct PlotFrame {
    double left = 0, top = 0, right = 0, bottom = 0;
    Axis x, y;
    PlotPoint At(double vx, double vy) const;
};

// A drawing for a box of `width` x `height` px with its title centred at the top.
PlotDrawing BeginPlot(double width, double height, Msg title, Language language);

// The time axis under the frame: a grid line, a tick and a text at each of its ticks, and
// its title centred beneath them at `titleMiddle` px from the top; with `yGrid` the same for
// the vertical axis at the frame's left; then the frame itself.
void DrawPlotFrame(PlotDrawing& d, const PlotFrame& f, Msg xTitle, double titleMiddle,
                   Language language, bool yGrid);

} // namespace vindeka
