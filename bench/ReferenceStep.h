#pragma once

#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/model/SimulationState.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka::bench {

// The step written out in one loop with every formula inline: the normal deviate, the walls,
// the palette and the screen mapping; the lower bound for the step's own code. In a file of
// its own, as the step is in the library, so that neither is compiled knowing which surface
// it will draw on (a compiler that sees the null surface skips its calls).

// With the program's own logarithm: the same arithmetic as the step, so the same positions.
void ReferenceStep(SimulationState& s, UniformSource& source, DrawingSurface& surface);

// With the C library's logarithm: the speed of the step before it had a logarithm of its own.
// Its walk differs from the step's in the last bits, so it is only timed.
void StdLogStep(SimulationState& s, UniformSource& source, DrawingSurface& surface);

} // namespace vindeka::bench
