#include "Parts.h"

// The strip of commands over the main window: each button opens what its key opens, and
// "Kör serie …" the series dialog, as the diagram's button does.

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
        p.DoKeyCommand(KeyCommand::Diagram);
    } else if (name == n::Jamfor) {
        p.DoKeyCommand(KeyCommand::Compare);
    } else if (name == n::Serie) {
        p.OpenSeriesWindow(nowMs);
    } else if (name == n::Om) {
        p.DoKeyCommand(KeyCommand::About);
    }
    return {};
}

} // namespace vindeka
