#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "vindeka/diagram/HalfLife.h"
#include "vindeka/model/GasTable.h"

namespace vindeka {

// Two apparatus give comparable times when gas and tube agree; the volume changes only the
// weight, not the time scale.
bool SameGasAndTube(const ApparatusInput& a, const ApparatusInput& b);
bool SameTube(const ApparatusInput& a, const ApparatusInput& b);

// One curve of the diagram: the census points of a run with one gas and one tube.
struct RunRecord {
    int number = 0;           // 1, 2, 3, ... in the order the runs began
    ApparatusInput apparatus; // gas and tube of every point of the run
    std::vector<CensusPoint> points;
    int storeEvery = 1;     // only every storeEvery-th census is kept (see kMaxStoredPoints)
    long long censuses = 0; // censuses seen in this run, kept or not
    std::optional<HalfLifeFit> fit; // ShownHalfLife of the points
};

// The runs the diagram shows: the one going on and up to kMaxEarlierRuns before it.
class RunHistory {
public:
    static constexpr std::size_t kMaxEarlierRuns = 6;
    // A run keeps at most this many points (24 bytes each). When it is full, every other
    // point is dropped and only every second census is kept from then on, so a run left going
    // for a day stays a few megabytes and still covers its whole time.
    static constexpr std::size_t kMaxStoredPoints = 100000;

    // The apparatus of the next points. A change of gas or tube ends a run that already has
    // points: its times belong to the old time scale. Points that follow, when a paused run
    // is continued, begin a new curve. An apparatus whose gas is not in the gas table is
    // refused (false) and changes nothing, so every run names a gas the table can describe.
    bool SetApparatus(const ApparatusInput& apparatus);

    // A new start: the run going on becomes an earlier one and a new, empty run begins.
    void StartRun();
    // Adds a census to the run going on (opening one if there is none). A census with nobody
    // inside, whose fraction means nothing, or with a time that cannot be shown, is skipped.
    void AddCensus(const CensusPoint& point);
    // Refits the run going on; earlier runs were fitted when they ended.
    void RefitCurrent();
    // Removes the earlier runs; the run going on stays.
    void ClearEarlier();

    const std::deque<RunRecord>& Earlier() const { return earlier_; }
    const RunRecord* Current() const { return current_ ? &*current_ : nullptr; }
    // Every run, oldest first, the one going on last.
    std::vector<const RunRecord*> Runs() const;

private:
    void EndRun();
    void OpenRun();

    ApparatusInput apparatus_;
    std::optional<RunRecord> current_;
    std::deque<RunRecord> earlier_;
    int nextNumber_ = 1;
};

} // namespace vindeka
