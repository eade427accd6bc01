/*
 * Works through the records of a plan on several threads. The records are laid out before the
 * threads start, and each worker takes its next index from a shared counter, so no two workers
 * write the same record and no lock is needed.
 */
#include "vindeka/series/SeriesRunner.h"

#include <algorithm>

namespace vindeka {

SeriesRunner::SeriesRunner(SeriesPlan plan, int threads) : plan_(std::move(plan)) {
    records_ = PlanRecords(plan_);
    // 8 threads for 3 runs become 3, and an empty plan still gets one. The count is stored before
    // the first thread starts, as each worker takes one off when it ends.
    const int count = std::clamp(threads, 1, std::max(1, plan_.RunCount()));
    activeWorkers_.store(count, std::memory_order_relaxed);
    workers_.reserve(static_cast<std::size_t>(count));
    for (int t = 0; t < count; ++t) {
        workers_.emplace_back([this] { Work(); });
    }
}

// The threads use this object's members and must be joined before those go.
SeriesRunner::~SeriesRunner() {
    Cancel();
    Wait();
}

void SeriesRunner::Wait() {
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

void SeriesRunner::Work() {
    for (;;) {
        if (cancel_.load(std::memory_order_relaxed)) {
            break;
        }
        const int index = next_.fetch_add(1, std::memory_order_relaxed);
        if (index >= plan_.RunCount()) {
            break;
        }
        SeriesRunRecord& record = records_[static_cast<std::size_t>(index)];
        const SeriesRunOutcome outcome = RunSeriesRun(plan_.Job(record.gas, record.seed), &cancel_);
        // A cancelled run leaves its record unfinished and is not counted.
        if (outcome.cancelled) {
            break;
        }
        FinishRecord(record, outcome);
        done_.fetch_add(1, std::memory_order_relaxed);
    }
    // Release: whoever sees the count reach 0 also sees every record this worker wrote.
    activeWorkers_.fetch_sub(1, std::memory_order_release);
}

int DefaultSeriesThreads() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace vindeka
