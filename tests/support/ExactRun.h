#pragma once

#include <cmath>

#include "vindeka/diagram/RunHistory.h"

namespace vindeka::testing {

// Adds a run of `points` census points that follow an exact decay with the given half-life
// (s), 80 molecules inside, a census every `interval` seconds (0: 50 per half-life), and fits
// it.
inline void AddExactRun(RunHistory& history, const ApparatusInput& apparatus, double halfLife,
                        int points = 200, double interval = 0) {
    if (interval <= 0) {
        interval = halfLife / 50;
    }
    history.SetApparatus(apparatus);
    history.StartRun();
    for (int i = 0; i < points; ++i) {
        const double t = i * interval;
        const double fraction = std::exp2(-t / halfLife);
        history.AddCensus({t, fraction, static_cast<int>(std::lround(80 * fraction)), 80});
    }
    history.RefitCurrent();
}

// Six finished runs of 4000 census points each (20 s apart, half-lives of 20000 to 25000 s),
// the most earlier curves the diagram keeps: its heaviest load, for the benchmarks.
inline void AddSixFinishedRuns(RunHistory& history) {
    for (int run = 0; run < 6; ++run) {
        AddExactRun(history, ApparatusInput{}, 20000.0 + 1000 * run, 4000, 20);
    }
}

} // namespace vindeka::testing
