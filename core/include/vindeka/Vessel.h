#pragma once

// The apparatus in model units: x across with 0 on the flask's axis, y along the axis with
// 0 at the floor, 1 at the rim, 1.2 at the top of the stopper, 1.4 at the tube's mouth and
// 1.7 at the top edge of the box. Every inequality is strict: a boundary belongs to no region.

namespace vindeka {

inline constexpr double kBoxHalfWidth = 1.25; // side edges at |x| = 1.25
inline constexpr double kBoxTop = 1.7;        // top edge, the open air beyond the tube

// Solid regions, where no molecule may stand.
bool InGlassWall(double x, double y); // the conical glass wall, 0.2 thick along x
bool InStopper(double x, double y);   // the stopper on the rim, pierced by the bore
bool InTubeWall(double x, double y);  // the tube wall above the stopper

// True when any of the three solid regions holds (tested in the order above).
bool InSolid(double x, double y);

// Interior regions, which decide a molecule's colour at the start of a run.
bool InFlask(double x, double y); // inside the flask below the rim
bool InTube(double x, double y);  // inside the bore, from the rim to the tube's mouth

// The census's flask-body test: narrower than InFlask (half-width 0.95 - 0.6 y).
bool InCensusFlaskBody(double x, double y);

} // namespace vindeka
