#pragma once

#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/model/SimulationState.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka {

// One tick: clears the surface, moves every molecule by one random step that the walls may
// reject, draws it, and appends the tracked molecule's position to the trail.
void StepMolecules(SimulationState& state, UniformSource& source, DrawingSurface& surface);

} // namespace vindeka
