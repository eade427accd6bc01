/*
 * Shows the input dialog and passes on its two ways out: closing cancels and refills the fields,
 * while OK hands the held entries to ConfirmDialog, whose result goes to Refuse. It is open only
 * while dialogShown is set, the flag that closes the main window.
 */
#include "Parts.h"

// The input dialog "Indata", in the main window's place while it is open.

namespace vindeka {

namespace n = names::Indata;

Program::IndataPart::IndataPart(Program& program) : Part(program, IndataScreen()) {}

WindowShown Program::IndataPart::Shown(bool withControls) {
    Program& p = program_;
    WindowShown shown = Frame();
    shown.open = p.commands_.dialogShown && !p.ended_;
    shown.focus = n::OK;
    shown.defaultButton = n::OK;
    if (withControls) {
        shown.controls = p.indata_.Shown(p.language_);
    }
    return shown;
}

ActionReply Program::IndataPart::Act(const Control* control, const UserAction& action,
                                     double /*nowMs*/) {
    Program& p = program_;
    if (action.kind == ActionKind::Close) {
        p.CancelDialog();
        p.indata_.Refill();
    } else if (control != nullptr && control->name == n::OK) {
        p.Refuse(n::Window, p.ConfirmDialog(action.held));
    }
    return {};
}

} // namespace vindeka
