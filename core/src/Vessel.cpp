/*
 * Sorts model points into the solid parts of the vessel and the spaces they enclose, taking |x| so
 * both sides count alike; the strict comparisons leave a point exactly on a boundary outside that
 * region.
 */
#include "vindeka/Vessel.h"

#include <cmath>

namespace vindeka {

bool InGlassWall(double x, double y) {
    const double ax = std::fabs(x);
    // At y = 0.5 the wall lies between |x| = 0.7 and 0.9.
    return y < 1 && ax > 1 - 0.6 * y && ax < 1.2 - 0.6 * y;
}

bool InStopper(double x, double y) {
    const double ax = std::fabs(x);
    return y > 1 && y < 1.2 && ax > 0.08 && ax < 0.5;
}

bool InTubeWall(double x, double y) {
    const double ax = std::fabs(x);
    return y > 1.2 && y < 1.4 && ax > 0.08 && ax < 0.23;
}

bool InSolid(double x, double y) {
    return InGlassWall(x, y) || InStopper(x, y) || InTubeWall(x, y);
}

bool InFlask(double x, double y) {
    return y < 1 && std::fabs(x) < 1 - 0.6 * y;
}

bool InTube(double x, double y) {
    return y > 1 && y < 1.4 && std::fabs(x) < 0.08;
}

bool InCensusFlaskBody(double x, double y) {
    return y < 1 && std::fabs(x) < 0.95 - 0.6 * y;
}

} // namespace vindeka
