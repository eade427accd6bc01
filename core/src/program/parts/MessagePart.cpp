/*
 * Shows the program's pending message and takes it away on OK or close. The optional message_ is
 * the whole state: the box is open while it holds a value, and its title, text and the window it
 * stands over are read from it.
 */
#include "Parts.h"

// The message box that says why an entry was refused, over the window of the entry.

namespace vindeka {

namespace n = names::Message;

Program::MessagePart::MessagePart(Program& program) : Part(program, MessageScreen()) {}

WindowShown Program::MessagePart::Shown(bool withControls) {
    Program& p = program_;
    WindowShown shown = Frame();
    shown.open = p.message_.has_value();
    shown.focus = n::OK;
    shown.defaultButton = n::OK;
    if (p.message_) {
        shown.title = std::string(Text(p.message_->title, p.language_));
        shown.over = p.message_->over;
        if (withControls) {
            shown.controls.push_back({.name = n::MeddelandeText, .text = p.message_->text});
        }
    }
    return shown;
}

ActionReply Program::MessagePart::Act(const Control* control, const UserAction& action,
                                      double /*nowMs*/) {
    Program& p = program_;
    const bool ok = control != nullptr && control->name == n::OK;
    if ((action.kind == ActionKind::Close || ok) && p.message_) {
        // The window and control to return to are read from the message, so this must come before
        // the reset.
        p.focus_ = FocusRequest{p.message_->over, p.message_->control, true};
        p.message_.reset();
    }
    return {};
}

} // namespace vindeka
