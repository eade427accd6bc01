/*
 * Shows the series dialog and starts or stops a series from it. The result of a start is read from
 * whether series_ is running afterwards. While a series runs, the start button is ignored and the
 * cancel button asks for a stop instead of closing the window.
 */
#include "Parts.h"

// The series dialog "Kör serie", over the diagram.

namespace vindeka {

namespace n = names::Series;

Program::SeriesPart::SeriesPart(Program& program) : Part(program, SeriesDialogScreen()) {}

WindowShown Program::SeriesPart::Shown(bool withControls) {
    Program& p = program_;
    WindowShown shown = Frame();
    shown.open = p.seriesDialog_.IsOpen() && BesideMainOpen();
    shown.focus = p.series_.Running() ? n::Avbryt : n::Kor;
    shown.defaultButton = n::Kor;
    if (withControls) {
        shown.controls = p.seriesDialog_.Shown();
    }
    return shown;
}

ActionReply Program::SeriesPart::Act(const Control* control, const UserAction& action,
                                     double /*nowMs*/) {
    Program& p = program_;
    const std::string_view name = NameOf(control);
    if (action.kind == ActionKind::Close) {
        // Cancelling does nothing when no series runs, so it needs no test here.
        p.series_.Cancelling();
        p.CloseSeriesWindow();
    } else if (name == n::Kor && !p.series_.Running()) {
        // Start is handed p.gasX_, so gas X is drawn first; its box is found by the control's gas
        // choice.
        for (const Control& c : SeriesDialogScreen().controls) {
            const ControlHeld* held = HeldBy(action.held, c.name);
            if (c.gas == kGasXChoice && held != nullptr && held->checked) {
                p.DrawGasX(); // "Okänd gas X" ticked
            }
        }
        p.Refuse(n::Window, p.seriesDialog_.Start(action.held, p.processors_, p.gasX_));
        // After a refused start the plan is still the one from before, so its gas X is kept only
        // if a series is running.
        for (const Gas& gas : p.series_.Plan().gases) {
            if (gas.unknown && p.series_.Running()) {
                p.KeepGasX(gas);
            }
        }
        if (p.series_.Running()) {
            p.focus_ = FocusRequest{n::Window, n::Avbryt}; // "Kör" cannot hold it while disabled
        }
    } else if (name == n::Avbryt) {
        if (p.series_.Running()) {
            p.series_.Cancelling();
        } else {
            p.CloseSeriesWindow();
        }
    }
    return {};
}

} // namespace vindeka
