#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "vindeka/model/Gas.h"
#include "vindeka/model/SimulationState.h"

namespace vindeka {

// The six gases of Indata's chooser: the first six of the listed gases (Gas.h).
inline constexpr int kGasCount = 6;
inline constexpr int kDefaultGasIndex = 2; // Koldioxid, also the reference gas of the time scale

// The apparatus as the user describes it.
struct ApparatusInput {
    Gas gas = kDefaultGasIndex;
    double volumeLitres = 0.5;
    double diameterMm = 10;
    double lengthMm = 200;
};

// Why an input cannot be used; None when it can.
enum class DerivedProblem {
    None,
    UnusableGas,        // a listed index out of range, or an own gas's mass out of range
    ZeroDiameter,       // 8 / d cannot be formed
    TimeScaleNotFinite, // the time scale overflows or is undefined
    WeightNotFinite,    // the weight change overflows
    WeightBeyondSingle, // the weight change cannot be shown in single precision
};

// The quantities derived from an input.
struct DerivedQuantities {
    DerivedProblem problem = DerivedProblem::None;
    double timeScale = 0;    // seconds shown per model time unit
    double weightChange = 0; // grams, flask full of the gas
    bool inverted = false;   // flask upside down (gas lighter than air)
    std::int16_t screenOriginY = 0;
    std::int16_t screenScaleY = 0;
};

// Computes the time scale, the weight change and the orientation, in the fixed order of
// operations, and says whether the result can be used. Changes nothing.
DerivedQuantities ComputeDerived(const ApparatusInput& input);

// Writes a usable result into the state: GasIndex, MolarMass, TimeScale, WeightChange and the
// vertical mapping. Positions, colours, the trail and the clock are left alone.
void ApplyDerived(SimulationState& state, const ApparatusInput& input,
                  const DerivedQuantities& derived);

// The values the main window sets when it loads, before the dialog is ever confirmed.
inline constexpr double kStartWeightChange = 0.3049604999999999; // grams
inline constexpr double kStartTimeScale = 10;                    // seconds per model time unit
void SetStartupQuantities(SimulationState& state);

} // namespace vindeka
