#pragma once

#include <cmath>

#include "vindeka/RunHistory.h"

namespace vindeka::testing {

// Adds a run of 200 census points that follow an exact decay with the given half-life (s),
// 80 molecules inside, 50 points per half-life, and fits it.
inline void AddExactRun(RunHistory& history, const ApparatusInput& apparatus, double halfLife) {
    history.SetApparatus(apparatus);
    history.StartRun();
    for (int i = 0; i < 200; ++i) {
        const double t = i * halfLife / 50;
        const double fraction = std::exp2(-t / halfLife);
        history.AddCensus({t, fraction, static_cast<int>(std::lround(80 * fraction)), 80});
    }
    history.RefitCurrent();
}

} // namespace vindeka::testing
