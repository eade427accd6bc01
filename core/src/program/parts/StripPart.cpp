#include "Parts.h"

// The strip of commands beside the main window: each button opens what its key opens, and
// "Kör serie …" the series dialog, as the diagram's button does. Where a key shows or hides a
// window, its button only shows it, and puts the focus in it: a window already open behind
// another (a phone shows one at a time) comes to the front rather than closing unseen. Each
// window closes by a control of its own.

namespace vindeka {

namespace n = names::Strip;

Program::StripPart::StripPart(Program& program) : Part(program, StripScreen()) {}

WindowShown Program::StripPart::Shown(bool /*withControls*/) {
    WindowShown shown = Frame();
    shown.open = BesideMainOpen();
    shown.over = names::Main::Window;
    return shown;
}

ActionReply Program::StripPart::Act(const Control* control, const UserAction& action,
                                    double nowMs) {
    Program& p = program_;
    const std::string_view name = NameOf(control);
    if (action.kind != ActionKind::Click) {
        return {}; // the strip closes only with the main window
    }
    if (name == n::Diagram) {
        if (!p.commands_.diagramShown) {
            p.ToggleDiagram();
        }
        p.focus_ = FocusRequest{names::Diagram::Window, names::Diagram::Flikar};
    } else if (name == n::Jamfor) {
        p.OpenCompareWindow(); // opens it, or puts the focus in it
    } else if (name == n::Serie) {
        p.OpenSeriesWindow(nowMs);
    } else if (name == n::Om) {
        p.DoKeyCommand(KeyCommand::About);
    }
    return {};
}

} // namespace vindeka
