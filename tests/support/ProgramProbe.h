#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vindeka/program/Program.h"

namespace vindeka {

// The tests' look inside the program, where an update (Program::Act, Wake) shows only what
// changed: every window at once with its controls, the outputs' texts, and what an update
// would take (the focus, the sentences, the description) for a test that drives the program
// through its commands rather than through actions.
struct ProgramProbe {
    // Every window as the program has it now, in the order they stand, each with its controls
    // (what an entry holds only when the program has filled the entries anew since).
    static std::vector<WindowShown> Windows(Program& program) {
        std::vector<WindowShown> windows;
        for (const std::unique_ptr<WindowPart>& part : program.parts_) {
            windows.push_back(part->Shown(true));
        }
        return windows;
    }
    // The outputs: Tidruta (s), NB (mole fraction) and NT (g).
    static const std::string& TimeText(const Program& program) { return program.timeText_; }
    static const std::string& FractionText(const Program& program) { return program.fractionText_; }
    static const std::string& WeightText(const Program& program) { return program.weightText_; }
    // The flask is shown upside down (the confirmed gas is lighter than air).
    static bool Inverted(const Program& program) { return program.inverted_; }
    static const std::string& Separator(const Program& program) { return program.separator_; }
    static SeriesPresenter& SeriesDialog(Program& program) { return program.seriesDialog_; }
    static bool Ended(const Program& program) { return program.ended_; }
    static bool ClocksRunning(const Program& program) {
        return program.commands_.clockRunning || program.compare_.Running();
    }
    // The commands, as the windows' parts give them.
    static void Start(Program& program) { program.Start(); }
    static void Pause(Program& program) { program.Pause(); }
    static void Continue(Program& program) { program.Continue(); }
    static void ShowTrajectory(Program& program) { program.ShowTrajectory(); }
    static void OpenDialog(Program& program) { program.OpenDialog(); }
    static std::optional<InputRefusal> ConfirmDialog(Program& program, int gas,
                                                     const std::array<std::string, 3>& texts) {
        return program.ConfirmDialog(gas, texts);
    }
    static std::optional<EntryRefusal> ConfirmDialog(Program& program,
                                                     const std::vector<ControlHeld>& held) {
        return program.ConfirmDialog(held);
    }
    static std::optional<EntryRefusal> ConfirmLink(Program& program,
                                                   const std::vector<LinkParameter>& parameters) {
        return program.ConfirmLink(parameters);
    }
    static void CancelDialog(Program& program) { program.CancelDialog(); }
    static void ToggleDiagram(Program& program) { program.ToggleDiagram(); }
    static void DiagramClosed(Program& program) { program.DiagramClosed(); }
    static void Exit(Program& program) { program.Exit(); }
    static bool Click(Program& program, std::string_view button) { return program.Click(button); }
    static int Advance(Program& program, double nowMs) { return program.Advance(nowMs); }
    static bool OutputsDue(Program& program, double nowMs) { return program.OutputsDue(nowMs); }
    static std::string PictureDescription(const Program& program) {
        return program.PictureDescription();
    }
    static const ApparatusInput& Input(const Program& program) { return program.Input(); }
    static const std::array<std::string, 3>& FieldTexts(const Program& program) {
        return program.FieldTexts();
    }
    // What an update would take: where the focus goes, what is said, the description.
    static std::optional<FocusRequest> TakeFocus(Program& program) {
        return std::exchange(program.focus_, std::nullopt);
    }
    static std::vector<std::string> TakeAnnouncements(Program& program) {
        return program.TakeAnnouncements();
    }
    static std::optional<std::string> DescriptionUpdate(Program& program, double nowMs) {
        return program.narration_.DescriptionUpdate(nowMs, program.Facts());
    }
};

} // namespace vindeka
