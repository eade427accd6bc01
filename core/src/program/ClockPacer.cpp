/*
 * Converts elapsed milliseconds into whole ticks due, carrying the remainder to the next call.
 */
#include "vindeka/program/ClockPacer.h"

#include <algorithm>
#include <cmath>

namespace vindeka {

void ClockPacer::Hold(double nowMs) {
    lastMs_ = nowMs;
    owedMs_ = 0;
}

int ClockPacer::Owed(double nowMs) {
    if (restart_) {
        restart_ = false;
        lastMs_ = nowMs;
        owedMs_ = kMillisecondsPerTick; // the first tick at once
    }
    owedMs_ += std::max(nowMs - lastMs_, 0.0);
    lastMs_ = nowMs;
    const double ticks = std::min(std::floor(owedMs_ / kMillisecondsPerTick),
                                  static_cast<double>(kMostTicksPerWake));
    // At most one tick's worth is carried over, so a long stall leaves no backlog to work off.
    owedMs_ = std::min(owedMs_ - ticks * kMillisecondsPerTick, kMillisecondsPerTick);
    return static_cast<int>(ticks);
}

} // namespace vindeka
