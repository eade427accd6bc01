/*
 * Each Follow call moves a background series one step on: it starts a runner, or passes on cancel
 * and progress and, once finished, hands over the records.
 */
#include "SeriesWorker.h"

namespace vindeka::ui {

void SeriesWorker::Follow(const SeriesNeeds& needs, SeriesSession& session) {
    if (!runner_) {
        if (!needs.running) {
            return;
        }
        runner_ = std::make_unique<SeriesRunner>(session.Plan(), needs.workers);
        return;
    }
    if (needs.cancelAsked) {
        runner_->Cancel();
    }
    // Reported before the finish check, so the call that ends the series also passes on its last
    // count.
    session.Progressed(runner_->Done());
    if (!runner_->Finished()) {
        return;
    }
    runner_->Wait();
    // Leaves runner_ empty, so a later Follow can start the next series.
    const std::unique_ptr<SeriesRunner> runner = std::move(runner_);
    session.FinishFrom(runner->Records());
    session.End(runner->Cancelled());
}

} // namespace vindeka::ui
