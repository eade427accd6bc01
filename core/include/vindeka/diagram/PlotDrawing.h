#pragma once

#include <string>
#include <vector>

#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// A plot as a drawing: lines, dots and texts at places in pixels of the box it is drawn for,
// laid out once in the core. Each front-end paints it as it is with its own toolkit, so both
// editions show the same plot. The runs' plot is drawn here, the series' plot in
// vindeka/series/SeriesPlot.h.

struct PlotPoint {
    double x = 0; // px from the box's left edge
    double y = 0; // px from its top edge
};
struct PlotLine {
    std::vector<PlotPoint> points; // joined in order
    Colour colour;
    double width = 1; // px
};
struct PlotDot {
    PlotPoint centre;
    double diameter = 0; // px
    Colour colour;
};
// A text on one line: `at` is its vertical middle, and `align` the share of its width that
// lies before `at` (0 it starts there, 0.5 it is centred, 1 it ends there). A text turned by
// -90 degrees reads from the bottom up, `at` then the middle of its height on the page.
struct PlotText {
    PlotPoint at;
    std::string text;
    double align = 0;
    double turnDegrees = 0; // about `at`, clockwise on the screen; -90: upright
    bool bold = false;
};

// A rectangle in px of the box drawn for.
struct PlotBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Painted in this order: the background, the lines, the curves clipped to `clip`, the dots,
// and the texts in `ink`.
struct PlotDrawing {
    double width = 0, height = 0; // px, the box drawn for
    int fontPixels = 0;           // of every text
    Colour background = kWhiteColour;
    Colour ink = kBlackColour; // of the texts
    // The curves are painted within this: the frame and a pixel around it, so that a line on
    // the frame shows whole.
    PlotBox clip;
    // The frame the data is plotted in, px: the axes' ends lie on its edges, and the curves
    // are painted within it.
    double left = 0, top = 0, right = 0, bottom = 0;
    std::vector<PlotLine> lines;  // painted first: the grid, the frame, the ticks and keys
    std::vector<PlotLine> curves; // then what is plotted: the runs' curves, the series' bars
    std::vector<PlotDot> dots;    // then the dots
    std::vector<PlotText> texts;  // and last the texts
    // The names in the plot's key, in the order of the curves: for a screen reader, which
    // cannot read a painted text.
    std::vector<std::string> key;
};

// A run's curve as the runs' plot shows it: its name in the key, its colour and pen width,
// and its points (shown seconds, mole fractions).
struct PlotCurve {
    std::string label;
    Colour colour;
    double width = 1; // px
    std::vector<double> seconds;
    std::vector<double> fractions;
};

// The runs' plot in a box of `width` x `height` px: its title, the mole fraction against the
// shown time on the given axes, and beneath them a key with each curve's name.
PlotDrawing DrawRunsPlot(const std::vector<PlotCurve>& curves, const Axis& time,
                         const Axis& fraction, Language language, double width, double height);

} // namespace vindeka
