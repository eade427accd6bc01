#pragma once

#include <cmath>

#include "vindeka/model/SimulationState.h"

namespace vindeka {

// A point on the drawing surface in whole twips, carried as single precision.
struct ScreenPoint {
    float x = 0;
    float y = 0;
};

// Maps a model point to the surface: x_s = floor(3150 + 2260 x), y_s = floor(ScreenOriginY +
// ScreenScaleY y), computed in double precision and rounded towards minus infinity. Inline:
// the step maps every molecule on every tick.
inline ScreenPoint ModelToScreen(const SimulationState& state, double x, double y) {
    const double xs = std::floor(3150 + 2260 * x);
    const double ys = std::floor(state.ScreenOriginY + state.ScreenScaleY * y);
    return {static_cast<float>(xs), static_cast<float>(ys)};
}

// The two orientations of the flask picture and their vertical mapping.
inline constexpr std::int16_t kUprightOriginY = 8770;
inline constexpr std::int16_t kUprightScaleY = -5400;
inline constexpr std::int16_t kInvertedOriginY = 490;
inline constexpr std::int16_t kInvertedScaleY = 5400;

} // namespace vindeka
