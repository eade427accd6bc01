/*
 * Runs one simulation of a series without a picture and gathers its census points until the mole
 * fraction falls below the end value, the tick limit is reached or the run is cancelled. Advance
 * may be called many times with a small number of ticks, or once with the whole limit as
 * RunSeriesRun does; the state, the random source and the outcome carry over between calls.
 */
#include "vindeka/series/SeriesRun.h"

#include <memory>

#include "vindeka/drawing/NullSurface.h"
#include "vindeka/model/Clock.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/SimulationState.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka {

SeriesRunInSteps::SeriesRunInSteps(const SeriesJob& job)
    : state_(std::make_unique<SimulationState>()),
      source_(std::make_unique<FixedSeedUniform>(job.seed)), maxTicks_(job.maxTicks) {
    ApplyDerived(*state_, job.apparatus, ComputeDerived(job.apparatus));
    // The placement draws from the same seeded source as the later ticks, so changing the number
    // of draws here changes the whole run.
    PlaceMolecules(*state_, *source_);
}

SeriesRunInSteps::~SeriesRunInSteps() = default;

bool SeriesRunInSteps::Advance(long long ticks, const std::atomic<bool>* cancel) {
    if (ended_) {
        return true;
    }
    NullSurface surface;
    for (long long done = 0; !ended_ && done < ticks; ++done) {
        if (outcome_.ticks >= maxTicks_) {
            ended_ = true;
            break;
        }
        const TickOutputs out = ClockTick(*state_, *source_, surface);
        ++outcome_.ticks;
        if (!out.census) {
            continue;
        }
        // The flag is looked at only on ticks with a census, so a stop can come some ticks late.
        // The census at hand is then not added.
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            outcome_.cancelled = true;
            return ended_ = true;
        }
        const CensusResult& c = *out.census;
        outcome_.points.push_back({out.shownSeconds, c.moleFraction, c.originalGas, c.inside});
        // A census with nothing inside cannot end the run, whatever its fraction.
        if (c.inside > 0 && c.moleFraction < kSeriesEndFraction) {
            outcome_.reachedEnd = true;
            ended_ = true;
        }
    }
    // When the last tick asked for is also the last one allowed, the run ends in this call and not
    // in the next.
    if (!ended_ && outcome_.ticks >= maxTicks_) {
        ended_ = true;
    }
    if (ended_ && !outcome_.cancelled) { // the run has ended now: its half-life
        outcome_.fit = ShownHalfLife(outcome_.points);
    }
    return ended_;
}

SeriesRunOutcome RunSeriesRun(const SeriesJob& job, const std::atomic<bool>* cancel) {
    SeriesRunInSteps run(job);
    run.Advance(job.maxTicks, cancel);
    return run.Outcome();
}

// The seed depends on these three numbers alone, so a run repeats whichever thread takes it. The
// gas key starts at bit 24, so a run number of 2^24 or more would overlap it.
std::uint32_t SeriesRunSeed(std::uint32_t seriesSeed, int gasKey, int run) {
    // SplitMix64 over the three numbers packed into one.
    std::uint64_t z = (static_cast<std::uint64_t>(seriesSeed) << 32) ^
                      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(gasKey)) << 24) ^
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(run));
    z += 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

} // namespace vindeka
