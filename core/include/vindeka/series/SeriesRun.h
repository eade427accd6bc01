#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vindeka/diagram/HalfLife.h"
#include "vindeka/model/GasTable.h"

namespace vindeka {

struct SimulationState;
class UniformSource;

// A run of a series ends at the first census whose mole fraction has fallen below this, so
// the fit's window (0.9 to 0.1) is covered.
inline constexpr double kSeriesEndFraction = kFitLowerFraction;
// ... or after this many ticks, whichever comes first: about fifteen half-lives (a half-life
// is some 13 000 ticks whatever the gas and tube, which change only the time scale), far beyond
// the 45 000 or so ticks a run needs.
inline constexpr long long kSeriesMaxTicks = 200000;

// One run of a series as it is handed to whoever runs it (a thread, a worker, the page): the
// gas and tube, the run's seed and the most ticks it may take.
struct SeriesJob {
    ApparatusInput apparatus;
    std::uint32_t seed = 0;
    long long maxTicks = kSeriesMaxTicks;
};

// One run to its end, without drawing.
struct SeriesRunOutcome {
    std::vector<CensusPoint> points; // every census of the run
    std::optional<HalfLifeFit> fit;  // ShownHalfLife of the points
    long long ticks = 0;
    bool reachedEnd = false; // the fraction fell below kSeriesEndFraction before the cap
    bool cancelled = false;  // stopped early by the cancel flag; the rest means nothing
};

// One run of a series taken a few ticks at a time, for a page that has no worker thread and
// must not hold its window still for the whole run: the molecules placed from a source seeded
// with `seed`, then the clock, as the main window's timer runs it, until the end fraction or
// the cap; then the half-life fitted.
class SeriesRunInSteps {
public:
    explicit SeriesRunInSteps(const SeriesJob& job);
    ~SeriesRunInSteps();
    // Runs up to `ticks` more ticks, stopping early (with the outcome's `cancelled` set) when
    // `cancel` is set at a census. True once the run has ended, cancelled or not.
    bool Advance(long long ticks, const std::atomic<bool>* cancel = nullptr);
    bool Ended() const { return ended_; }
    const SeriesRunOutcome& Outcome() const { return outcome_; }

private:
    std::unique_ptr<SimulationState> state_; // some 330 kB: on the heap, not a thread's stack
    std::unique_ptr<UniformSource> source_;
    long long maxTicks_;
    bool ended_ = false;
    SeriesRunOutcome outcome_;
};

// The whole run at once. Checks `cancel` (when given) at every census.
SeriesRunOutcome RunSeriesRun(const SeriesJob& job, const std::atomic<bool>* cancel = nullptr);

// The seed of run `run` (0, 1, ...) of the gas of seed key `gasKey` (SeedKeyOf) in a series
// with the given seed: a mixing function, so that neighbouring runs and gases get unrelated
// seeds.
std::uint32_t SeriesRunSeed(std::uint32_t seriesSeed, int gasKey, int run);

} // namespace vindeka
