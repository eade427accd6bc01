#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "vindeka/series/SeriesPlan.h"

namespace vindeka {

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
