#pragma once

#include "vindeka/drawing/Colour.h"

namespace vindeka {

// What the simulation draws on. Coordinates are twips (15 twips = 1 pixel) from the top-left
// corner of the surface's client area, x right, y down; line widths are pixels.
// Drawing persists until Clear, which keeps the background picture.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void Clear() = 0;
    virtual void SetLineWidth(int pixels) = 0;
    virtual void SetFillSolid() = 0;
    virtual void SetFillColour(Colour colour) = 0;
    // Segment from (x1, y1) to (x2, y2); (x2, y2) becomes the drawing position.
    virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;
    // Segment from the drawing position to (x2, y2), which becomes the drawing position.
    virtual void LineTo(float x2, float y2, Colour colour) = 0;
    // Circle outlined in black with the current line width, filled when fill is solid.
    virtual void Circle(float x, float y, float radius) = 0;

    // The "start" label that marks the beginning of a drawn trail.
    virtual void MoveLabel(float left, float top) = 0;
    virtual void SetLabelVisible(bool visible) = 0;
};

} // namespace vindeka
