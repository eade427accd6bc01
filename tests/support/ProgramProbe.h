#pragma once

#include <optional>
#include <string>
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
