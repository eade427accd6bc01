/*
 * Describes the main window for the view and carries out its clicks. Shown adds the moving label
 * to the controls from the state of the pixel surface, and Act passes a click to the program and
 * then looks at whether it opened the input dialog.
 */
#include "Parts.h"

// The main window: the picture, the commands, the outputs and the "start" label.

namespace vindeka {

namespace n = names::Main;

Program::MainPart::MainPart(Program& program) : Part(program, MainWindowScreen()) {}

WindowShown Program::MainPart::Shown(bool withControls) {
    Program& p = program_;
    WindowShown shown = Frame();
    shown.open = !p.commands_.dialogShown && !p.ended_;
    shown.focus = n::cmdRita;
    // Returning here leaves outputsTicked_ as it was, since the outputs have not been told.
    if (!withControls) {
        return shown;
    }
    shown.controls = p.MainWindowShown();
    p.outputsTicked_ = false; // the view is told the outputs as they are now
    const PixelSurface& s = p.surface_;
    const Control& start = *FindControl(table_, n::Label4);
    const int border = FindControl(table_, n::Bild)->borderPixels;
    // The surface gives the label's place inside the picture's border, so the border is added:
    // border 2 and LabelLeft 10 give 12.
    shown.controls.push_back(
        {.name = start.name,
         .visible = s.LabelVisible(),
         .place = PixelBox{border + s.LabelLeft(), border + s.LabelTop(), Pixels(start.box.width),
                           Pixels(start.box.height)}});
    return shown;
}

ActionReply Program::MainPart::Act(const Control* control, const UserAction& action,
                                   double /*nowMs*/) {
    Program& p = program_;
    if (action.kind == ActionKind::Close) {
        p.Exit();
    } else if (action.kind == ActionKind::Click) {
        p.Click(control->name);
        // The dialog takes the main window's place, so the focus must move to it.
        if (p.commands_.dialogShown) {
            p.aboutOpen_ = false;
            p.indata_.Refill();
            p.focus_ = FocusRequest{names::Indata::Window, names::Indata::OK};
        }
    }
    return {};
}

} // namespace vindeka
