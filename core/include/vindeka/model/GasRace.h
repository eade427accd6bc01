#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/SimulationState.h"
#include "vindeka/model/UniformSource.h"

namespace vindeka {

// One of the two flasks of a race: its gas, its simulation and random source, and what its
// censuses have found so far.
struct RaceFlask {
    Gas gas = kDefaultGasIndex;
    std::unique_ptr<SimulationState> state; // some 330 kB: on the heap
    std::unique_ptr<UniformSource> source;
    double secondsPerTick = 0; // shown seconds of one tick: the time step times the time scale
    long long ticks = 0;
    int originalCount = 0;   // molecules of the gas at the start, all in the flask
    int originalInFlask = 0; // of them inside at the last census
    double fraction = 1;     // mole fraction at the last census
    // The time shown at the first census whose mole fraction was at or below one half, s.
    std::optional<double> halfSeconds;
};

// Two gases leaving two flasks of the same apparatus on one clock. A gas changes only the
// time scale, so with the same seed both flasks make the same walk, the lighter gas faster.
// The flask of the lighter gas takes one tick at each of the race's ticks; the other takes
// the ticks it needs to reach the time the first has reached, so both always show the same
// time. Where the tube makes the time scale 0 both times stand still at 0 while the walks go
// on, and where it is negative both run backwards, as the main window's clock does.
class GasRace {
public:
    // Gases `gasA` and `gasB` in `apparatus` (its own gas is not used), each source seeded
    // with its seed; the molecules placed in both flasks.
    GasRace(const ApparatusInput& apparatus, const Gas& gasA, const Gas& gasB, std::uint32_t seedA,
            std::uint32_t seedB);
    // Gas X is shown: both flasks name it from now on.
    void ShowGasX() {
        for (RaceFlask& flask : flasks_) {
            flask.gas.shown = flask.gas.unknown;
        }
    }

    // One tick of the faster flask, and the ticks of the other up to the same shown time;
    // each flask draws its molecules on its own surface as it ticks.
    void Tick(DrawingSurface& surfaceA, DrawingSurface& surfaceB);
    // The time both flasks show: that of the faster flask's last tick, s.
    double ShownSeconds() const { return shownSeconds_; }
    // Flask 0 (A) or 1 (B).
    const RaceFlask& Flask(int side) const { return flasks_.at(static_cast<std::size_t>(side)); }
    // The flask of the lighter gas, 0 or 1 (0 when both are as heavy).
    int Faster() const { return faster_; }

private:
    // One tick of a flask; the time it shows, s.
    static double TickFlask(RaceFlask& flask, DrawingSurface& surface);

    std::array<RaceFlask, 2> flasks_;
    int faster_ = 0;
    double slowModelPerFast_ = 1; // the slower flask's model time per the faster's, ≤ 1
    double shownSeconds_ = 0;
};

} // namespace vindeka
