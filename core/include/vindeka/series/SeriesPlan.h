#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "vindeka/diagram/HalfLife.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/series/SeriesRun.h"

namespace vindeka {

// What a series is: runs of each gas in the same tube, each from its own seed.
struct SeriesPlan {
    std::vector<Gas> gases; // the first is the reference of the ratios
    int runsPerGas = 20;
    std::uint32_t seed = 1;
    double volumeLitres = 0.5; // changes only the weight, kept for the record
    double diameterMm = 10;
    double lengthMm = 200;
    long long maxTicks = kSeriesMaxTicks;

    int RunCount() const { return static_cast<int>(gases.size()) * runsPerGas; }
    ApparatusInput Apparatus(const Gas& gas) const {
        return {gas, volumeLitres, diameterMm, lengthMm};
    }
    // A run of `gas` from `seed`, as it is handed out.
    SeriesJob Job(const Gas& gas, std::uint32_t seed) const {
        return {Apparatus(gas), seed, maxTicks};
    }
};

// One run of a series, at its place in the series (gas by gas, run by run).
struct SeriesRunRecord {
    Gas gas;
    int run = 0; // 0, 1, ... within its gas
    std::uint32_t seed = 0;
    bool finished = false; // the run went to its end (not cancelled, not yet started)
    bool reachedEnd = false;
    long long ticks = 0;
    std::optional<HalfLifeFit> fit;
};

// Marks a run as finished with what it gave: its ticks, whether it reached the end, its fit.
void FinishRecord(SeriesRunRecord& record, const SeriesRunOutcome& outcome);

// Every run of the plan at its index (gas by gas, run by run), with its gas, number and seed,
// none finished yet. Whoever runs the series, threads or the browser's workers, fills these in
// by index, so the result does not depend on the order in which runs finish.
std::vector<SeriesRunRecord> PlanRecords(const SeriesPlan& plan);

// Each thread or worker of a series holds a model of its own; in the browser a worker is a
// whole copy of the program, some 16 MB, so a series takes no more than this many.
inline constexpr int kMostSeriesWorkers = 16;
// The threads or workers a series of `runs` runs takes on a machine with `processors`: one per
// processor, but no more than there are runs, nor than kMostSeriesWorkers, and at least one.
int SeriesWorkerCount(int processors, int runs);

} // namespace vindeka
