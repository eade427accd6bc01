#pragma once

#include <cmath>

#include "vindeka/RunHistory.h"

namespace vindeka::bench {

// Six finished runs of 4000 census points each (20 s apart, half-lives of 20000 to 25000 s),
// the most earlier curves the diagram keeps: its heaviest load.
inline void AddSixFinishedRuns(RunHistory& history) {
    for (int run = 0; run < 6; ++run) {
        history.StartRun();
        for (int i = 0; i < 4000; ++i) {
            const double t = 20.0 * i;
            const double fraction = std::exp2(-t / (20000.0 + 1000 * run));
            history.AddCensus({t, fraction, static_cast<int>(80 * fraction), 80});
        }
    }
}

} // namespace vindeka::bench
