#pragma once

#include "vindeka/DrawingSurface.h"
#include "vindeka/SimulationState.h"
#include "vindeka/UniformSource.h"

namespace vindeka {

// Starts a run: resets the run fields, reseeds the source, scatters the molecules over the
// free part of the box, colours them and chooses the tracked molecule. Draws nothing.
void PlaceMolecules(SimulationState& state, UniformSource& source);

// One tick: clears the surface, moves every molecule by one random step that the walls may
// reject, draws it, and appends the tracked molecule's position to the trail.
void StepMolecules(SimulationState& state, UniformSource& source, DrawingSurface& surface);

// Draws the tracked molecule's path with its start cross, the "start" label and the end dot.
void DrawTrail(SimulationState& state, DrawingSurface& surface);

} // namespace vindeka
