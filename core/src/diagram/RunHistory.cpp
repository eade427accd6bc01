/*
 * Keeps the run being measured and a bounded queue of ended ones. Censuses go to the current run,
 * which is thinned as it grows; RefitCurrent fits it on request, and EndRun fits it a last time
 * before queueing it. SetApparatus has to come before StartRun or AddCensus for a new run to carry
 * the right gas and tube.
 */
#include "vindeka/diagram/RunHistory.h"

#include <cmath>

namespace vindeka {

bool SameTube(const ApparatusInput& a, const ApparatusInput& b) {
    return a.diameterMm == b.diameterMm && a.lengthMm == b.lengthMm;
}

bool SameGasAndTube(const ApparatusInput& a, const ApparatusInput& b) {
    return a.gas == b.gas && SameTube(a, b);
}

bool RunHistory::SetApparatus(const ApparatusInput& apparatus) {
    if (!Usable(apparatus.gas)) {
        return false;
    }
    // A change outside gas and tube leaves the open run and its recorded apparatus alone. After
    // EndRun no run is open until StartRun or the next accepted census.
    if (current_ && !SameGasAndTube(current_->apparatus, apparatus)) {
        if (current_->points.empty()) {
            current_->apparatus = apparatus; // nothing measured yet with the old one
        } else {
            EndRun();
        }
    }
    apparatus_ = apparatus;
    return true;
}

void RunHistory::StartRun() {
    EndRun();
    OpenRun();
}

void RunHistory::AddCensus(const CensusPoint& point) {
    if (point.inside <= 0 || !std::isfinite(point.seconds)) {
        return;
    }
    if (!current_) {
        OpenRun();
    }
    RunRecord& run = *current_;
    ++run.censuses;
    if ((run.censuses - 1) % run.storeEvery != 0) {
        return;
    }
    // When full, every second point goes and the step doubles: at step 1, censuses 1, 2, 3, 4
    // become 1 and 3, and later ones are kept at 5, 7 and so on, so the spacing stays even.
    if (run.points.size() >= kMaxStoredPoints) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < run.points.size(); i += 2) {
            run.points[kept++] = run.points[i];
        }
        run.points.resize(kept);
        run.storeEvery *= 2;
        if ((run.censuses - 1) % run.storeEvery != 0) {
            return;
        }
    }
    run.points.push_back(point);
}

void RunHistory::RefitCurrent() {
    if (current_) {
        current_->fit = ShownHalfLife(current_->points);
    }
}

void RunHistory::ClearEarlier() {
    earlier_.clear();
}

// Oldest run first, the current one last. The pointers lead into this history and may dangle once
// a run ends or is cleared.
std::vector<const RunRecord*> RunHistory::Runs() const {
    std::vector<const RunRecord*> runs;
    for (const RunRecord& run : earlier_) {
        runs.push_back(&run);
    }
    if (current_) {
        runs.push_back(&*current_);
    }
    return runs;
}

void RunHistory::EndRun() {
    if (current_ && !current_->points.empty()) {
        current_->fit = ShownHalfLife(current_->points);
        earlier_.push_back(std::move(*current_));
        if (earlier_.size() > kMaxEarlierRuns) {
            earlier_.pop_front();
        }
    }
    // A run without points is dropped here, but its number stays used.
    current_.reset();
}

void RunHistory::OpenRun() {
    current_.emplace();
    current_->number = nextNumber_++;
    current_->apparatus = apparatus_;
}

} // namespace vindeka
