#pragma once

#include "vindeka/drawing/DrawingSurface.h"

namespace vindeka {

// A surface that ignores every call, for runs where only the simulation matters: the
// series of runs, the soak test and the benchmarks.
class NullSurface final : public DrawingSurface {
public:
    void Clear() override {}
    void SetLineWidth(int) override {}
    void SetFillSolid() override {}
    void SetFillColour(Colour) override {}
    void Line(float, float, float, float, Colour) override {}
    void LineTo(float, float, Colour) override {}
    void Circle(float, float, float) override {}
    void MoveLabel(float, float) override {}
    void SetLabelVisible(bool) override {}
};

} // namespace vindeka
