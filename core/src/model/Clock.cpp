/*
 * Advances the simulation one tick at a time and, on every tenth tick, counts the molecules in the
 * flask body and tube to give the mole fraction and weight.
 */
#include "vindeka/model/Clock.h"

#include "vindeka/model/Step.h"
#include "vindeka/model/Vessel.h"

namespace vindeka {

namespace {

constexpr std::int16_t kTicksPerCensus = 10;

} // namespace

CensusResult TakeCensus(SimulationState& state) {
    CensusResult result;
    for (int i = 1; i <= state.MoleculeCount; ++i) {
        const double x = state.PosX[i];
        const double y = state.PosY[i];
        if (!InCensusFlaskBody(x, y) && !InTube(x, y)) {
            continue;
        }
        ++result.inside;
        if (state.MoleculeColour[i] == kColourOriginalGas) {
            ++result.originalGas;
        }
    }
    state.GasInFlaskCount = static_cast<std::int16_t>(result.originalGas);
    state.TickCount = 0;
    // With nobody inside there is no fraction to form: both outputs show 0.
    if (result.inside > 0) {
        const double n = result.inside;
        result.moleFraction = result.originalGas / n;
        result.weightGrams = (result.originalGas * state.WeightChange) / n;
    }
    return result;
}

TickOutputs ClockTick(SimulationState& state, UniformSource& source, DrawingSurface& surface) {
    TickOutputs out;
    StepMolecules(state, source, surface);
    // Read before ModelTime advances, so the first tick after placement shows 0.
    out.shownSeconds = state.ModelTime * state.TimeScale;
    // PlaceMolecules starts the count at 1, so the tenth tick finds 10. The census zeroes it and
    // the increment below makes it 1 again, which keeps the period at ten.
    if (state.TickCount == kTicksPerCensus) {
        out.census = TakeCensus(state);
    }
    state.TickCount = static_cast<std::int16_t>(state.TickCount + 1);
    state.ModelTime += state.TimeStep;
    return out;
}

} // namespace vindeka
