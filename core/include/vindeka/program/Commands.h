#pragma once

namespace vindeka {

// What the commands of the main window and of the input dialog leave running and on screen.
// The desktop and the browser both keep one and show what it says.
struct CommandState {
    bool clockRunning = false;        // the 1 ms clock ticks
    bool runStarted = false;          // a run has been started: "Fortsätt" can be used
    bool dialogShown = false;         // Indata is shown in place of the main window
    bool diagramShown = false;        // the diagram is shown beside the main window
    bool diagramBeforeDialog = false; // the diagram was shown when the dialog opened
    friend bool operator==(const CommandState&, const CommandState&) = default;
};

enum class Command {
    Start,         // " Starta": a new run, the clock runs
    Pause,         // "Paus": the clock stops
    Continue,      // "Fortsätt": the clock runs on with the same molecules
    Trajectory,    // "Färdväg för molekyl nr 1": the clock stops for the drawing
    OpenDialog,    // "Indata": the clock stops, the dialog is the only window shown
    CloseDialog,   // the dialog confirmed or cancelled: the main window (and diagram) return
    ToggleDiagram, // F2, while the main window is shown
    Exit,          // "    Avsluta programmet": everything stops and goes
};

// The state after a command.
CommandState After(CommandState state, Command command);

} // namespace vindeka
