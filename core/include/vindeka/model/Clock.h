#pragma once

#include <optional>

#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/model/SimulationState.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka {

// What one census found among the molecules inside the flask body and the tube.
struct CensusResult {
    int originalGas = 0;     // G: molecules of colour 12 inside
    int inside = 0;          // N: all molecules inside, original gas and air
    double moleFraction = 0; // G / N in double precision; 0 when nobody is inside
    double weightGrams = 0;  // (G x WeightChange) / N in double precision; 0 when nobody is inside
};

// Counts the molecules inside (strict tests; index 0 never counts), stores G in
// GasInFlaskCount and sets TickCount to 0.
CensusResult TakeCensus(SimulationState& state);

// What one tick of the clock shows.
struct TickOutputs {
    double shownSeconds = 0;            // ModelTime x TimeScale before this tick's advance
    std::optional<CensusResult> census; // present on the tick that takes the census
};

// One tick of the clock, in this order: step and draw the molecules, form the time to show,
// take the census when TickCount is 10, advance TickCount by 1 and ModelTime by TimeStep.
TickOutputs ClockTick(SimulationState& state, UniformSource& source, DrawingSurface& surface);

} // namespace vindeka
