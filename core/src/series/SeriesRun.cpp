#include "vindeka/series/SeriesRun.h"

#include <memory>

#include "vindeka/drawing/NullSurface.h"
#include "vindeka/model/Clock.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka {

SeriesRunOutcome RunSeriesRun(const ApparatusInput& apparatus, std::uint32_t seed,
                              long long maxTicks, const std::atomic<bool>* cancel) {
    SeriesRunOutcome outcome;
    // The state is some 330 kB: on the heap, not on a worker thread's stack.
    auto state = std::make_unique<SimulationState>();
    const DerivedQuantities derived = ComputeDerived(apparatus);
    ApplyDerived(*state, apparatus, derived);
    FixedSeedUniform source(seed);
    NullSurface surface;
    PlaceMolecules(*state, source);

    while (outcome.ticks < maxTicks) {
        const TickOutputs out = ClockTick(*state, source, surface);
        ++outcome.ticks;
        if (!out.census) {
            continue;
        }
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            outcome.cancelled = true;
            return outcome;
        }
        const CensusResult& c = *out.census;
        outcome.points.push_back({out.shownSeconds, c.moleFraction, c.originalGas, c.inside});
        if (c.inside > 0 && c.moleFraction < kSeriesEndFraction) {
            outcome.reachedEnd = true;
            break;
        }
    }
    outcome.fit = FitHalfLife(outcome.points);
    return outcome;
}

std::uint32_t SeriesRunSeed(std::uint32_t seriesSeed, int gasIndex, int run) {
    // SplitMix64 over the three numbers packed into one.
    std::uint64_t z = (static_cast<std::uint64_t>(seriesSeed) << 32) ^
                      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(gasIndex)) << 24) ^
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(run));
    z += 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

} // namespace vindeka
