/*
 * Lays a plan out as one record for each run and copies a run's outcome into its record.
 */
#include "vindeka/series/SeriesPlan.h"

#include <algorithm>

namespace vindeka {

void FinishRecord(SeriesRunRecord& record, const SeriesRunOutcome& outcome) {
    record.finished = true;
    record.reachedEnd = outcome.reachedEnd;
    record.ticks = outcome.ticks;
    record.fit = outcome.fit;
}

std::vector<SeriesRunRecord> PlanRecords(const SeriesPlan& plan) {
    std::vector<SeriesRunRecord> records(static_cast<std::size_t>(plan.RunCount()));
    for (int i = 0; i < plan.RunCount(); ++i) {
        SeriesRunRecord& r = records[static_cast<std::size_t>(i)];
        // Records are grouped by gas: with 10 runs per gas, record 23 is run 3 of gas 2, both
        // counted from 0.
        r.gas = plan.gases[static_cast<std::size_t>(i / plan.runsPerGas)];
        r.run = i % plan.runsPerGas;
        r.seed = SeriesRunSeed(plan.seed, SeedKeyOf(r.gas), r.run);
    }
    return records;
}

// The smallest of the three limits, but at least 1 even for 0 processors.
int SeriesWorkerCount(int processors, int runs) {
    return std::max(1, std::min({processors, runs, kMostSeriesWorkers}));
}

} // namespace vindeka
