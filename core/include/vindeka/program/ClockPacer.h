#pragma once

namespace vindeka {

// The clock ticks once a millisecond (the 1 ms timer), and the model follows the wall clock:
// a view wakes once a display frame and does the ticks owed since its last wake. A machine too
// slow for them slows the model rather than freezing: at most kMostTicksPerWake at a wake,
// and of what is still owed after them no more than one tick is carried over.
inline constexpr double kMillisecondsPerTick = 1;
inline constexpr int kMostTicksPerWake = 100;
// While the clock runs, the outputs' texts are written at most this often, ms: a text that
// changes every frame cannot be read, and laying it out anew every frame costs a share of a
// core. A stopped clock shows those of its last tick.
inline constexpr int kOutputsEveryMs = 50;

class ClockPacer {
public:
    // The clock starts or starts afresh: its next wake ticks once at once and counts on from
    // there.
    void Restart() { restart_ = true; }
    // The time until `nowMs` is not owed (a page nobody sees).
    void Hold(double nowMs);
    // The ticks owed at `nowMs`, milliseconds on a steady clock; a clock that goes back owes
    // nothing.
    int Owed(double nowMs);
    // Does the ticks owed at `nowMs`, calling `tick` once for each; how many it did.
    template <class Tick> int TickOwed(double nowMs, Tick&& tick) {
        const int ticks = Owed(nowMs);
        for (int i = 0; i < ticks; ++i) {
            tick();
        }
        return ticks;
    }

private:
    double lastMs_ = 0; // ms, the last wake
    double owedMs_ = 0; // ms of model time not yet ticked
    bool restart_ = true;
};

} // namespace vindeka
