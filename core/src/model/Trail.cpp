#include "vindeka/model/Trail.h"
#include "vindeka/drawing/Palette.h"
#include "vindeka/model/ScreenMapping.h"

namespace vindeka {

namespace {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kYellow = 14;
constexpr double kCrossArm = 100;    // twips, half-length of each arm of the start cross
constexpr double kLabelRight = 200;  // twips from the start point to the label's left edge
constexpr double kLabelAbove = 100;  // twips from the start point up to the label's top edge
constexpr float kEndDotRadius = 100; // twips, the size of a molecule

ScreenPoint TrailPoint(const SimulationState& state, int i) {
    return ModelToScreen(state, state.TrailX[i], state.TrailY[i]);
}

float Offset(float twips, double by) {
    return static_cast<float>(static_cast<double>(twips) + by);
}

void DrawCross(DrawingSurface& surface, ScreenPoint s, Colour colour) {
    surface.Line(Offset(s.x, -kCrossArm), s.y, Offset(s.x, kCrossArm), s.y, colour);
    surface.Line(s.x, Offset(s.y, -kCrossArm), s.x, Offset(s.y, kCrossArm), colour);
}

} // namespace

void DrawTrail(SimulationState& state, DrawingSurface& surface) {
    // A top-edge crossing cuts the trail for good: the path ends where it was then.
    if (state.TrailCut > 0) {
        state.TrailLength = state.TrailCut;
    }
    surface.SetFillSolid();
    surface.SetLineWidth(2);

    // The path, one segment per recorded point, starting with a zero-length one at point 1.
    const Colour black = PaletteColour(kBlack);
    ScreenPoint s = TrailPoint(state, 1);
    surface.Line(s.x, s.y, s.x, s.y, black);
    for (int i = 1; i <= state.TrailLength; ++i) {
        const ScreenPoint p = TrailPoint(state, i);
        surface.LineTo(p.x, p.y, black);
    }

    // The start: the label beside it, then a blue cross on a wider yellow one.
    s = TrailPoint(state, 1);
    surface.MoveLabel(Offset(s.x, kLabelRight), Offset(s.y, -kLabelAbove));
    surface.SetLineWidth(4);
    DrawCross(surface, s, PaletteColour(kYellow));
    surface.SetLineWidth(2);
    DrawCross(surface, s, PaletteColour(kBlue));
    surface.SetLineWidth(1);

    // The end: a green dot the size of a molecule.
    const ScreenPoint e = TrailPoint(state, state.TrailLength);
    surface.SetFillColour(PaletteColour(kGreen));
    surface.Circle(e.x, e.y, kEndDotRadius);
    surface.SetLabelVisible(true);
}

} // namespace vindeka
