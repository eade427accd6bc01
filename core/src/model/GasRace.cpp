/*
 * Runs two flasks of the same apparatus with different gases side by side on one shown time scale.
 * Each flask owns its state and random source. The one with fewer seconds per tick leads and sets
 * the shown time, and the other ticks only as far as that time allows.
 */
#include "vindeka/model/GasRace.h"

#include "vindeka/model/Clock.h"
#include "vindeka/model/Placement.h"

namespace vindeka {

namespace {

constexpr double kHalfFraction = 0.5; // the mole fraction a half-life is read at

RaceFlask FlaskOf(ApparatusInput apparatus, int gas, std::uint32_t seed) {
    apparatus.gasIndex = gas;
    RaceFlask flask;
    flask.gas = gas;
    flask.state = std::make_unique<SimulationState>();
    flask.source = std::make_unique<FixedSeedUniform>(seed);
    ApplyDerived(*flask.state, apparatus, ComputeDerived(apparatus));
    PlaceMolecules(*flask.state, *flask.source);
    for (int i = 1; i <= flask.state->MoleculeCount; ++i) {
        flask.originalCount += flask.state->MoleculeColour[i] == kColourOriginalGas ? 1 : 0;
    }
    flask.originalInFlask = flask.originalCount;
    // Must follow PlaceMolecules, which sets TimeStep.
    flask.secondsPerTick = flask.state->TimeStep * flask.state->TimeScale;
    return flask;
}

} // namespace

// faster_ is computed from flasks_, so flasks_ has to be declared before it in the class. A tie
// picks flask 0.
GasRace::GasRace(const ApparatusInput& apparatus, int gasA, int gasB, std::uint32_t seedA,
                 std::uint32_t seedB)
    : flasks_{FlaskOf(apparatus, gasA, seedA), FlaskOf(apparatus, gasB, seedB)},
      faster_(flasks_[1].secondsPerTick < flasks_[0].secondsPerTick ? 1 : 0) {}

double GasRace::TickFlask(RaceFlask& flask, DrawingSurface& surface) {
    const TickOutputs out = ClockTick(*flask.state, *flask.source, surface);
    ++flask.ticks;
    if (!out.census) {
        return out.shownSeconds;
    }
    flask.originalInFlask = out.census->originalGas;
    flask.fraction = out.census->moleFraction;
    // Kept from the first census at or below one half and not overwritten later. An empty flask
    // reports a fraction of 0, which must not count as a half-life.
    if (!flask.halfSeconds && out.census->inside > 0 && flask.fraction <= kHalfFraction) {
        flask.halfSeconds = out.shownSeconds;
    }
    return out.shownSeconds;
}

void GasRace::Tick(DrawingSurface& surfaceA, DrawingSurface& surfaceB) {
    std::array<DrawingSurface*, 2> surfaces = {&surfaceA, &surfaceB};
    const auto fast = static_cast<std::size_t>(faster_);
    shownSeconds_ = TickFlask(flasks_[fast], *surfaces[fast]);
    // The other flask's next tick shows ModelTime x TimeScale: it ticks while that has not
    // gone beyond the time the faster one shows.
    RaceFlask& slow = flasks_[1 - fast];
    // With 2 s a tick against 5 s, both show 0 at first; the slow flask then waits through 2 and 4
    // and shows 5 when the fast one shows 6.
    while (slow.state->ModelTime * slow.state->TimeScale <= shownSeconds_) {
        TickFlask(slow, *surfaces[1 - fast]);
    }
}

} // namespace vindeka
