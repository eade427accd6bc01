#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "vindeka/model/GasXCode.h"
#include "vindeka/program/Screens.h"
#include "vindeka/program/Shown.h"
#include "vindeka/series/SeriesSession.h"

namespace vindeka {

// The series dialog "Kör serie" as a window: open or not, filled afresh as it opens unless a
// series runs, what its controls show with the progress of the series, and stepping aside
// when a series has ended (its result is the diagram's to show).
class SeriesPresenter {
public:
    explicit SeriesPresenter(SeriesSession& series) : series_(series) {}

    bool IsOpen() const { return open_; }
    // Opens the dialog; a dialog not open and no series running is filled afresh for the
    // apparatus of Indata with `freshSeed`.
    void Open(const ApparatusInput& apparatus, std::uint32_t freshSeed);
    void Close() { open_ = false; }

    // "Kör" with what the dialog's controls hold (the gases ticked, the runs, the seed), on a
    // machine with `processors`: the series starts, or the refusal names the entry to put
    // right.
    // Gas X as `gasX` fixes it, else drawn from the series' seed.
    std::optional<EntryRefusal> Start(const std::vector<ControlHeld>& held, int processors,
                                      const GasXChoice& gasX);

    // What the dialog's controls show now: the captions with a number, the tube, the status
    // line and the stop button's caption, which controls take input (none of the entries while
    // a series runs), and the progress; what the entries hold and the ticks only as the dialog
    // was filled (as it opens and as a series ends), not while the user types.
    std::vector<ControlShown> Shown();

    // At a view's wake: whether the dialog is to be shown anew (the series went on or ended).
    // A series that has ended closes the dialog, unless it failed: its status line says why.
    // True in `closed` when it closed it now.
    bool Due(bool& closed);

private:
    SeriesSession& series_;
    bool open_ = false;
    bool entriesDue_ = false;
    int doneShown_ = -1;
    int endingsSeen_ = 0; // the series' endings the dialog has stepped aside for
};

} // namespace vindeka
