#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/program/Shown.h"

namespace vindeka {

// What the user did to a window, as a view passes it on.
enum class ActionKind {
    Click,  // a button pressed, or a tab chosen (its page's index in `value`)
    Key,    // a key pressed in the window, named in `value` as on the keyboard ("F1", "Esc")
    Close,  // the window closed through its frame, or Esc in it
    Copied, // the view put the text it was given on the clipboard ("1") or could not ("0")
    Saved,  // the view wrote the file it was given ("1") or could not ("0"); the user may also
            // have cancelled its dialog, which is no action at all
};

// The control that has the keyboard focus as a view sends an action: its window and its name
// there, by the names of their table; both empty when the focus is in none of the program's
// controls. The program gives the focus back to it when a window the action opens closes.
struct FocusedControl {
    std::string window = {};
    std::string control = {};
};

// One user action: the window by the name of its table, the control by its name there (empty
// for the window itself), what happened, what the window's entries hold now, and the control
// that has the focus.
struct UserAction {
    std::string window = {};
    std::string control = {};
    ActionKind kind = ActionKind::Click;
    std::string value = {};
    std::vector<ControlHeld> held = {};
    FocusedControl focused = {};
};

// A file for the view to save where the user chooses (a save dialog) or to download: the name
// to suggest, its bytes and its media type; for a save dialog its title and the files it
// offers (a Qt name filter: "CSV file (*.csv)"), in the user's language.
struct FileToSave {
    std::string name;
    std::string bytes;
    std::string mediaType;
    std::string title = {};
    std::string filter = {};
};

// The program's answer: a fault when the action names no window, control or key the program
// has (a view's mistake, said in words; nothing changed), a text for the clipboard when the
// action copies one, and a file when it saves one.
struct ActionReply {
    std::optional<std::string> fault = std::nullopt;
    std::optional<std::string> clipboard = std::nullopt;
    std::optional<FileToSave> file = std::nullopt;
};

} // namespace vindeka
