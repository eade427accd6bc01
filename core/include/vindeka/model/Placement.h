#pragma once

#include "vindeka/model/SimulationState.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka {

// Starts a run: resets the run fields, reseeds the source, scatters the molecules over the
// free part of the box, colours them and chooses the tracked molecule. Draws nothing.
void PlaceMolecules(SimulationState& state, UniformSource& source);

} // namespace vindeka
