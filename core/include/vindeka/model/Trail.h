#pragma once

#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/model/SimulationState.h"

namespace vindeka {

// Draws the tracked molecule's path with its start cross, the "start" label and the end dot.
void DrawTrail(SimulationState& state, DrawingSurface& surface);

} // namespace vindeka
