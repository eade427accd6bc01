#include <cmath>

#include "vindeka/drawing/Palette.h"
#include "vindeka/model/NormalDeviate.h"
#include "vindeka/model/ScreenMapping.h"
#include "vindeka/model/Step.h"
#include "vindeka/model/Vessel.h"

namespace vindeka {

namespace {

constexpr float kMoleculeRadius = 100; // twips, about 7 pixels

// Proposes steps from molecule i's position until one is allowed, then moves it there.
// A proposal beyond the top edge turns the molecule into air and is rejected like the others.
void MoveMolecule(SimulationState& state, UniformSource& source, int i) {
    for (;;) {
        const double nx = state.PosX[i] + state.StepSigma * NormalDeviate(source);
        const double ny = state.PosY[i] + state.StepSigma * NormalDeviate(source);
        if (std::fabs(nx) > kBoxHalfWidth || ny < 0) {
            continue;
        }
        if (ny > kBoxTop) {
            state.MoleculeColour[i] = kColourAir;
            state.TrailCut = state.TrailLength;
            continue;
        }
        if (InSolid(nx, ny)) {
            continue;
        }
        state.PosX[i] = nx;
        state.PosY[i] = ny;
        return;
    }
}

} // namespace

void StepMolecules(SimulationState& state, UniformSource& source, DrawingSurface& surface) {
    // Stages of a tick: clear, set the pen, move and draw each molecule in turn, then record
    // the tracked molecule's new position once.
    surface.Clear();
    surface.SetLineWidth(1);
    surface.SetFillSolid();
    for (int i = 1; i <= state.MoleculeCount; ++i) {
        MoveMolecule(state, source, i);
        surface.SetFillColour(PaletteColour(state.MoleculeColour[i]));
        const ScreenPoint p = ModelToScreen(state, state.PosX[i], state.PosY[i]);
        surface.Circle(p.x, p.y, kMoleculeRadius);
    }

    // The trail ring: 19999 is followed by 2; point 1, the start, stays.
    state.TrailLength = state.TrailLength < kTrailLast
                            ? static_cast<std::int16_t>(state.TrailLength + 1)
                            : std::int16_t{2};
    state.TrailX[state.TrailLength] = state.PosX[state.TrackedMolecule];
    state.TrailY[state.TrailLength] = state.PosY[state.TrackedMolecule];
}

} // namespace vindeka
