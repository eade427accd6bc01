#include "vindeka/model/GasRace.h"

#include <cmath>

#include "vindeka/model/Clock.h"
#include "vindeka/model/Placement.h"

namespace vindeka {

namespace {

constexpr double kHalfFraction = 0.5; // the mole fraction a half-life is read at
// The slower flask's ticks at one tick of the faster: one, now and then two as the model
// times' rounding falls; never more, whatever the apparatus.
constexpr int kMostSlowTicks = 2;

RaceFlask FlaskOf(ApparatusInput apparatus, const Gas& gas, std::uint32_t seed) {
    apparatus.gas = gas;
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
    flask.secondsPerTick = flask.state->TimeStep * flask.state->TimeScale;
    return flask;
}

} // namespace

GasRace::GasRace(const ApparatusInput& apparatus, const Gas& gasA, const Gas& gasB,
                 std::uint32_t seedA, std::uint32_t seedB)
    : flasks_{FlaskOf(apparatus, gasA, seedA), FlaskOf(apparatus, gasB, seedB)},
      faster_(MolarMassOf(gasB) < MolarMassOf(gasA) ? 1 : 0),
      slowModelPerFast_(std::sqrt(MolarMassOf(faster_ == 0 ? gasA : gasB) /
                                  MolarMassOf(faster_ == 0 ? gasB : gasA))) {}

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
    const double fastModelTime = flasks_[fast].state->ModelTime; // what this tick shows
    shownSeconds_ = TickFlask(flasks_[fast], *surfaces[fast]);
    // A gas changes only the time scale, as √M, so at one shown time the slower flask's model
    // time is √(M_fast / M_slow) times the faster's, whatever the tube. Comparing model times,
    // not shown seconds, keeps this bounded where the shown time stands still (a length of
    // 0, or a tube so wide that the time scale is 0), runs backwards (a negative length) or
    // leaves the range of numbers.
    RaceFlask& slow = flasks_[1 - fast];
    const double reached = fastModelTime * slowModelPerFast_;
    for (int i = 0; i < kMostSlowTicks && slow.state->ModelTime <= reached; ++i) {
        TickFlask(slow, *surfaces[1 - fast]);
    }
}

} // namespace vindeka
