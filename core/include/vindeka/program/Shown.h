#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/drawing/PixelBox.h"
#include "vindeka/text/ShownTable.h"

namespace vindeka {

// A progress bar: how far it has come, of how far it goes, and that as the figure the bar
// shows ("12 / 40", in the language's own form).
struct ProgressShown {
    int value = 0;
    int maximum = 1;
    std::string figure = {};
    friend bool operator==(const ProgressShown&, const ProgressShown&) = default;
};

// What a control shows beyond its table entry, as the program has it now: a text that is no
// fixed caption (a caption with a number in it, what an entry holds, an output, a status
// line), whether it takes input and whether it is seen, whether a tick box is ticked, a
// chooser's or tabs' choice (the index of its item or page), a table's heading and rows, a
// progress bar's place, a chooser's items, and a box the program moves (the "start" label).
// An empty optional: the control keeps what it has.
struct ControlShown {
    std::string_view name;
    std::optional<std::string> text = std::nullopt;
    bool enabled = true;
    bool visible = true;
    std::optional<bool> checked = std::nullopt;
    std::optional<int> chosen = std::nullopt;
    std::optional<ShownTable> table = std::nullopt;
    std::optional<ProgressShown> progress = std::nullopt;
    std::optional<std::vector<std::string>> items = std::nullopt;
    std::optional<PixelBox> place = std::nullopt;
    friend bool operator==(const ControlShown&, const ControlShown&) = default;
};

// What a control holds as the user left it: an entry's text, whether a tick box is ticked,
// a chooser's choice (the index of its item; -1: none). A view gives what all its entries
// hold, and the program reads each from the control it knows it by.
struct ControlHeld {
    std::string name;
    std::string text = {};
    bool checked = false;
    int chosen = -1;
};

// What the control of that name holds, among what a view gave; none when it gave nothing for
// it.
inline const ControlHeld* HeldBy(const std::vector<ControlHeld>& held, std::string_view name) {
    for (const ControlHeld& h : held) {
        if (h.name == name) {
            return &h;
        }
    }
    return nullptr;
}

// A window as the program has it now: whether it is open, its title, the control that takes
// the focus as it opens, the button Enter presses, and what its controls show.
struct WindowShown {
    std::string_view name;
    bool open = false;
    std::string title = {};
    std::string_view focus = {};         // empty: the window takes no focus as it opens
    std::string_view defaultButton = {}; // empty: Enter presses nothing
    // A box that stands over another window (a message over the dialog it answers): that
    // window's name; empty for every other window.
    std::string_view over = {};
    std::vector<ControlShown> controls = {};
    friend bool operator==(const WindowShown&, const WindowShown&) = default;
};

// Where the program puts the focus: a control of a window, its text selected for a text box
// that the user is to put right. With `onlyFrom`, only when the focus is in that window (or in
// none): a window that closes gives the focus back, and takes it from nowhere else.
struct FocusRequest {
    std::string_view window = {};
    std::string_view control = {};
    bool select = false;
    std::string_view onlyFrom = {};
    friend bool operator==(const FocusRequest&, const FocusRequest&) = default;
};

} // namespace vindeka
