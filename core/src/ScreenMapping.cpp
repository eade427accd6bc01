/*
 * Turns a point in model units into a screen position rounded down to whole units, with y placed
 * by the state's origin and scale.
 */
#include "vindeka/ScreenMapping.h"

#include <cmath>

namespace vindeka {

ScreenPoint ModelToScreen(const SimulationState& state, double x, double y) {
    const double xs = std::floor(3150 + 2260 * x);
    const double ys = std::floor(state.ScreenOriginY + state.ScreenScaleY * y);
    return {static_cast<float>(xs), static_cast<float>(ys)};
}

} // namespace vindeka
