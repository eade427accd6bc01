#include <cmath>

#include "vindeka/model/Placement.h"
#include "vindeka/model/Vessel.h"

namespace vindeka {

namespace {

constexpr double kDiffusionCoefficient = 1.5e-5; // model units^2 per model time unit
constexpr double kTimeStep = 0.2;                // model time units per tick

} // namespace

void PlaceMolecules(SimulationState& state, UniformSource& source) {
    // Reset the run, in a fixed order.
    state.MoleculeCount = kMoleculesPerRun;
    state.ModelTime = 0;
    state.TimeStep = kTimeStep;
    state.TickCount = 1;
    state.TrailCut = 0;
    // One-dimensional diffusion over one tick, times 10: about 0.0245 model units.
    state.StepSigma = 10 * std::sqrt((2 * kDiffusionCoefficient) * state.TimeStep);
    source.ReseedFromClock();

    // Scatter by rejection: draw x then y over the box, again while inside glass, stopper or
    // tube wall.
    for (int i = 1; i <= state.MoleculeCount; ++i) {
        do {
            state.PosX[i] = (2 * static_cast<double>(source.NextUniform()) - 1) * kBoxHalfWidth;
            state.PosY[i] = static_cast<double>(source.NextUniform()) * kBoxTop;
        } while (InSolid(state.PosX[i], state.PosY[i]));
    }

    // Colour: original gas inside the flask or the bore, air elsewhere. The tracked molecule is
    // the lowest-numbered one inside the flask proper; its position starts the trail.
    state.TrackedMolecule = 0;
    for (int i = 1; i <= state.MoleculeCount; ++i) {
        state.MoleculeColour[i] = kColourAir;
        if (InFlask(state.PosX[i], state.PosY[i])) {
            state.MoleculeColour[i] = kColourOriginalGas;
            if (state.TrackedMolecule == 0) {
                state.TrackedMolecule = static_cast<std::int16_t>(i);
                state.TrailLength = 1;
                state.TrailX[1] = state.PosX[i];
                state.TrailY[1] = state.PosY[i];
            }
        }
        if (InTube(state.PosX[i], state.PosY[i])) {
            state.MoleculeColour[i] = kColourOriginalGas;
        }
    }
}

} // namespace vindeka
