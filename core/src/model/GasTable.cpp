#include "vindeka/model/GasTable.h"

#include <cmath>

#include "vindeka/model/ScreenMapping.h"
#include "vindeka/text/NumberText.h"

namespace vindeka {

namespace {

constexpr double kAirMolarMass = 28.8;    // g/mol
constexpr double kMolesPerLitre = 0.0401; // mol of gas per litre of flask volume
// g/mol: Koldioxid, whose time scale is 10 s per model unit in a tube of d 8 mm, L 100 mm.
constexpr double kReferenceMolarMass = kGasMolarMass[kDefaultGasIndex];

} // namespace

DerivedQuantities ComputeDerived(const ApparatusInput& input) {
    DerivedQuantities out;
    if (!Usable(input.gas)) {
        out.problem = DerivedProblem::UnusableGas;
        return out;
    }
    if (input.diameterMm == 0) {
        out.problem = DerivedProblem::ZeroDiameter;
        return out;
    }
    const double m = MolarMassOf(input.gas);

    // Time scale: grows with the square root of the molar mass, falls with the square of the
    // diameter and grows with the length, in exactly this order of operations.
    // The square root and the square are rounded once each, exactly as IEEE 754 prescribes,
    // so every build gets the same time scale (a library's power function need not).
    const double q = m / kReferenceMolarMass;
    const double r = std::sqrt(q) * 10;
    const double ratio = 8 / input.diameterMm;
    const double s = ratio * ratio;
    out.timeScale = ((r * s) * input.lengthMm) / 100;

    out.weightChange = (kMolesPerLitre * input.volumeLitres) * (m - kAirMolarMass);

    // Lighter than air: the flask is shown upside down. A negative zero is not below zero.
    out.inverted = out.weightChange < 0;
    out.screenOriginY = out.inverted ? kInvertedOriginY : kUprightOriginY;
    out.screenScaleY = out.inverted ? kInvertedScaleY : kUprightScaleY;

    if (!std::isfinite(out.timeScale)) {
        out.problem = DerivedProblem::TimeScaleNotFinite;
    } else if (!std::isfinite(out.weightChange)) {
        out.problem = DerivedProblem::WeightNotFinite;
    } else if (!FitsInSingle(out.weightChange)) {
        out.problem = DerivedProblem::WeightBeyondSingle;
    }
    return out;
}

void ApplyDerived(SimulationState& state, const ApparatusInput& input,
                  const DerivedQuantities& derived) {
    state.GasIndex = input.gas.listed;
    for (int i = 0; i < kGasCount; ++i) {
        state.MolarMass[static_cast<std::size_t>(i)] = kGasMolarMass[static_cast<std::size_t>(i)];
    }
    state.TimeScale = derived.timeScale;
    state.WeightChange = derived.weightChange;
    state.ScreenOriginY = derived.screenOriginY;
    state.ScreenScaleY = derived.screenScaleY;
}

void SetStartupQuantities(SimulationState& state) {
    state.ScreenOriginY = kUprightOriginY;
    state.ScreenScaleY = kUprightScaleY;
    state.WeightChange = kStartWeightChange;
    state.TimeScale = kStartTimeScale;
}

} // namespace vindeka
