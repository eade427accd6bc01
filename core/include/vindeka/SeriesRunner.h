#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "vindeka/GasTable.h"
#include "vindeka/HalfLife.h"
#include "vindeka/SeriesRun.h"

namespace vindeka {

// What a series is: runs of each gas in the same tube, each from its own seed.
struct SeriesPlan {
    std::vector<int> gases; // gas indices; the first is the reference of the ratios
    int runsPerGas = 20;
    std::uint32_t seed = 1;
    double volumeLitres = 0.5; // changes only the weight, kept for the record
    double diameterMm = 10;
    double lengthMm = 200;
    long long maxTicks = kSeriesMaxTicks;

    int RunCount() const { return static_cast<int>(gases.size()) * runsPerGas; }
    ApparatusInput Apparatus(int gasIndex) const {
        return {gasIndex, volumeLitres, diameterMm, lengthMm};
    }
};

// One run of a series, at its place in the series (gas by gas, run by run).
struct SeriesRunRecord {
    int gasIndex = 0;
    int run = 0; // 0, 1, ... within its gas
    std::uint32_t seed = 0;
    bool finished = false; // the run went to its end (not cancelled, not yet started)
    bool reachedEnd = false;
    long long ticks = 0;
    std::optional<HalfLifeFit> fit;
};

// Runs a series on a pool of worker threads, without drawing. Each worker takes the next run
// index in turn and writes its result at that index, so the results do not depend on the
// number of threads or on which run finishes first. Starts at once; the destructor cancels
// and waits for every worker.
class SeriesRunner {
public:
    SeriesRunner(SeriesPlan plan, int threads);
    ~SeriesRunner();
    SeriesRunner(const SeriesRunner&) = delete;
    SeriesRunner& operator=(const SeriesRunner&) = delete;

    const SeriesPlan& Plan() const { return plan_; }
    int Total() const { return plan_.RunCount(); }
    int Done() const { return done_.load(std::memory_order_relaxed); } // runs finished so far
    // True once every worker has stopped (all runs done, or cancelled).
    bool Finished() const { return activeWorkers_.load(std::memory_order_acquire) == 0; }
    // Asks the workers to stop: a run under way stops at its next census.
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    // Waits until every worker has stopped.
    void Wait();
    // Every run of the series by its index; runs not finished have finished = false. Only
    // once Finished() or Wait().
    const std::vector<SeriesRunRecord>& Records() const { return records_; }

private:
    void Work();

    SeriesPlan plan_;
    std::vector<SeriesRunRecord> records_;
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
    std::atomic<int> activeWorkers_{0};
    std::atomic<bool> cancel_{false};
    std::vector<std::thread> workers_;
};

// The threads to use when none are named: one per core.
int DefaultSeriesThreads();

} // namespace vindeka
