#pragma once

#include <memory>

#include "vindeka/program/Update.h"
#include "vindeka/series/SeriesRunner.h"
#include "vindeka/series/SeriesSession.h"

namespace vindeka::ui {

// Runs the program's series of runs on the machine's threads, in the background: starts them
// when the session has a series running, reports how many have finished, stops them when the
// session is cancelling, and hands the runs' records to the session when they end.
class SeriesWorker {
public:
    // How often a view follows the runs, ms.
    static constexpr int kPollMilliseconds = 100;

    // Brings the runs and the session up to date with each other, as `needs` (the program's
    // last update) says: the workers start when a series runs, stop when its cancel is asked.
    void Follow(const SeriesNeeds& needs, SeriesSession& session);
    // The runs under way; none between series.
    const SeriesRunner* Runner() const { return runner_.get(); }

private:
    std::unique_ptr<SeriesRunner> runner_; // its destructor cancels the runs and waits
};

} // namespace vindeka::ui
