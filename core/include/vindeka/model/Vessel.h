#pragma once

#include <cmath>

// The apparatus in model units: x across with 0 on the flask's axis, y along the axis with
// 0 at the floor, 1 at the rim, 1.2 at the top of the stopper, 1.4 at the tube's mouth and
// 1.7 at the top edge of the box. Every inequality is strict: a boundary belongs to no region.
// Defined here, inline, because the step tests them for every proposed move.

namespace vindeka {

inline constexpr double kBoxHalfWidth = 1.25; // side edges at |x| = 1.25
inline constexpr double kBoxTop = 1.7;        // top edge, the open air beyond the tube

// Solid regions, where no molecule may stand.

// The conical glass wall, 0.2 thick along x.
inline bool InGlassWall(double x, double y) {
    const double ax = std::fabs(x);
    return y < 1 && ax > 1 - 0.6 * y && ax < 1.2 - 0.6 * y;
}

// The stopper on the rim, pierced by the bore.
inline bool InStopper(double x, double y) {
    const double ax = std::fabs(x);
    return y > 1 && y < 1.2 && ax > 0.08 && ax < 0.5;
}

// The tube wall above the stopper.
inline bool InTubeWall(double x, double y) {
    const double ax = std::fabs(x);
    return y > 1.2 && y < 1.4 && ax > 0.08 && ax < 0.23;
}

// True when any of the three solid regions holds. All three are evaluated, without
// short-circuit branches: the answer is the same, and the step, which asks for every proposed
// move, runs faster without branches that the random walk makes unpredictable.
inline bool InSolid(double x, double y) {
    const bool glass = InGlassWall(x, y);
    const bool stopper = InStopper(x, y);
    const bool tubeWall = InTubeWall(x, y);
    return glass | stopper | tubeWall;
}

// Interior regions, which decide a molecule's colour at the start of a run.

// Inside the flask below the rim.
inline bool InFlask(double x, double y) {
    return y < 1 && std::fabs(x) < 1 - 0.6 * y;
}

// Inside the bore, from the rim to the tube's mouth.
inline bool InTube(double x, double y) {
    return y > 1 && y < 1.4 && std::fabs(x) < 0.08;
}

// The census's flask-body test: narrower than InFlask (half-width 0.95 - 0.6 y).
inline bool InCensusFlaskBody(double x, double y) {
    return y < 1 && std::fabs(x) < 0.95 - 0.6 * y;
}

} // namespace vindeka
