#pragma once

// Checks of a run's state shared by the step tests and the soak.

#include <cmath>
#include <sstream>
#include <string>

#include "vindeka/model/SimulationState.h"
#include "vindeka/model/Vessel.h"

namespace vindeka::testing {

// Molecules of the original gas (colour 12) in the run.
inline int CountOriginalGas(const SimulationState& state) {
    int n = 0;
    for (int i = 1; i <= state.MoleculeCount; ++i) {
        n += state.MoleculeColour[i] == kColourOriginalGas ? 1 : 0;
    }
    return n;
}

// The first molecule outside the box, inside a solid region or of a colour other than 9 or 12,
// described; empty when every molecule is where and what it may be.
inline std::string FirstMoleculeOutOfPlace(const SimulationState& state) {
    for (int i = 1; i <= state.MoleculeCount; ++i) {
        const double x = state.PosX[i];
        const double y = state.PosY[i];
        const std::int16_t colour = state.MoleculeColour[i];
        const bool placed =
            std::fabs(x) <= kBoxHalfWidth && y >= 0 && y <= kBoxTop && !InSolid(x, y);
        if (!placed || (colour != kColourAir && colour != kColourOriginalGas)) {
            std::ostringstream text;
            text << "molecule " << i << " at (" << x << ", " << y << ") colour " << colour;
            return text.str();
        }
    }
    return {};
}

} // namespace vindeka::testing
