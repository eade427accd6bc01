/*
 * Maps a command and the current state to the next state, working on a copy so the caller's state
 * changes only if it stores the result.
 */
#include "vindeka/program/Commands.h"

namespace vindeka {

CommandState After(CommandState s, Command command) {
    switch (command) {
    case Command::Start:
        s.clockRunning = true;
        s.runStarted = true;
        break;
    case Command::Pause:
    case Command::Trajectory:
        s.clockRunning = false;
        break;
    case Command::Continue:
        s.clockRunning = true;
        break;
    case Command::OpenDialog:
        s.clockRunning = false;
        // Remembered so that CloseDialog can restore the diagram as it was.
        s.diagramBeforeDialog = s.diagramShown;
        s.diagramShown = false;
        s.dialogShown = true;
        break;
    case Command::CloseDialog:
        // The clock is not restarted here; it stays stopped until Start or Continue.
        s.dialogShown = false;
        s.diagramShown = s.diagramBeforeDialog;
        s.diagramBeforeDialog = false;
        break;
    case Command::ToggleDiagram:
        if (!s.dialogShown) {
            s.diagramShown = !s.diagramShown;
        }
        break;
    case Command::Exit:
        s = CommandState{};
        break;
    }
    return s;
}

} // namespace vindeka
