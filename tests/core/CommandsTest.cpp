/*
 * Feeds lists of commands through After, which takes a state and a command and returns the next
 * state, and checks the four flags left at the end. No window or running clock is involved, so
 * each row of the table is a complete scenario.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vindeka/program/Commands.h"

namespace vindeka {
namespace {

// Commands in turn from the start-up state, and what they leave: clock, "Fortsätt", dialog,
// diagram.
struct Sequence {
    const char* name;
    std::vector<Command> commands;
    bool clock, started, dialog, diagram;
};

class CommandSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(CommandSequences, LeaveTheClockAndTheWindowsAsTheyShould) {
    // A default CommandState is the start-up state; the StartUp row, with no commands, checks just
    // that.
    CommandState s;
    for (const Command c : GetParam().commands) {
        s = After(s, c);
    }
    EXPECT_EQ(s.clockRunning, GetParam().clock);
    EXPECT_EQ(s.runStarted, GetParam().started);
    EXPECT_EQ(s.dialogShown, GetParam().dialog);
    EXPECT_EQ(s.diagramShown, GetParam().diagram);
}

using C = Command;
// Opening the dialog stops the clock, and closing it does not start it again: that takes Continue.
// The diagram is hidden while the dialog is open and comes back only if it was shown before, and
// toggling it in the meantime has no effect, even later. Pause keeps runStarted, so the run can go
// on, while Exit clears that flag along with the rest.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandSequences,
    ::testing::Values(
        Sequence{"StartUp", {}, false, false, false, false},
        Sequence{"Start", {C::Start}, true, true, false, false},
        Sequence{"StartPause", {C::Start, C::Pause}, false, true, false, false},
        Sequence{"PauseContinue", {C::Start, C::Pause, C::Continue}, true, true, false, false},
        Sequence{"Trajectory", {C::Start, C::Trajectory}, false, true, false, false},
        Sequence{"DialogStopsTheClock", {C::Start, C::OpenDialog}, false, true, true, false},
        Sequence{
            "DialogThenBack", {C::Start, C::OpenDialog, C::CloseDialog}, false, true, false, false},
        Sequence{"DiagramHidesWithTheDialogAndReturns",
                 {C::ToggleDiagram, C::OpenDialog, C::CloseDialog},
                 false,
                 false,
                 false,
                 true},
        Sequence{"DiagramHiddenWhileTheDialogIsOpen",
                 {C::ToggleDiagram, C::OpenDialog},
                 false,
                 false,
                 true,
                 false},
        Sequence{"NoDiagramWhileTheDialogIsOpen",
                 {C::OpenDialog, C::ToggleDiagram, C::CloseDialog},
                 false,
                 false,
                 false,
                 false},
        Sequence{"DiagramClosedStaysClosed",
                 {C::ToggleDiagram, C::ToggleDiagram, C::OpenDialog, C::CloseDialog},
                 false,
                 false,
                 false,
                 false},
        Sequence{"ExitStopsEverything",
                 {C::Start, C::ToggleDiagram, C::Exit},
                 false,
                 false,
                 false,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vindeka
