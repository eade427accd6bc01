/*
 * Shows the compare window and turns what the user does in it into calls on the program's compare
 * state. Shown reports the window as open only while that state is open and the main window is
 * neither replaced by the input dialog nor ended. Act picks one branch by the control's name and
 * returns an empty reply. Gas X is shared with the rest of the program, so it is drawn before a
 * start and kept after it.
 */
#include "Parts.h"

// "Jämför gaser": two gases on one clock, beside the main window.

namespace vindeka {

namespace n = names::Compare;

Program::ComparePart::ComparePart(Program& program) : Part(program, CompareScreen()) {}

WindowShown Program::ComparePart::Shown(bool withControls) {
    Program& p = program_;
    WindowShown shown = Frame();
    shown.open = p.compare_.IsOpen() && BesideMainOpen();
    shown.focus = n::Starta;
    shown.defaultButton = n::Starta;
    if (withControls) {
        shown.controls = p.compare_.Shown();
    }
    return shown;
}

ActionReply Program::ComparePart::Act(const Control* control, const UserAction& action,
                                      double nowMs) {
    Program& p = program_;
    const std::string_view name = NameOf(control);
    if (action.kind == ActionKind::Close || name == n::Stang) {
        p.compare_.Close();
    } else if (name == n::Starta) {
        const std::uint32_t seed = p.FreshSeed(nowMs);
        // Start is handed p.gasX_, so gas X must be drawn before it; either chooser may hold the
        // unknown gas.
        for (const std::string_view chooser : {n::ComboA, n::ComboB}) {
            const ControlHeld* held = HeldBy(action.held, chooser);
            if (held != nullptr && held->chosen == kGasXChoice) {
                p.DrawGasX();
            }
        }
        p.Refuse(n::Window, p.compare_.Start(action.held, p.indata_.Input(), seed,
                                             p.FreshSeed(nowMs), p.gasX_));
        p.KeepGasX(p.compare_.RaceGasX());
    } else if (name == n::Kontrollera) {
        p.Refuse(n::Window, p.compare_.Check(action.held, p.SeriesGasX()));
        // A race without gas X has an empty RaceGasX, so that is tested before its shown flag is
        // read.
        if (p.compare_.RaceGasX() && p.compare_.RaceGasX()->shown) {
            p.ShowGasX();
        }
    } else if (name == n::VisaGasen) {
        p.ShowGasX();
    } else if (name == n::Paus) {
        p.compare_.Pause();
    } else if (name == n::Fortsatt) {
        p.compare_.Continue();
    }
    return {};
}

} // namespace vindeka
