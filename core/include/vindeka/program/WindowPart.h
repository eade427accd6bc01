#pragma once

#include "vindeka/program/Actions.h"
#include "vindeka/program/Screens.h"
#include "vindeka/program/Shown.h"

namespace vindeka {

// One window of the program behind its table: what it shows now and what an action on it
// does. The program holds one part for each window, in the order the windows stand
// (AllScreens), and routes each action to the part of its window.
class WindowPart {
public:
    WindowPart() = default;
    virtual ~WindowPart() = default;
    WindowPart(const WindowPart&) = delete;
    WindowPart& operator=(const WindowPart&) = delete;

    // The window's table.
    virtual const Screen& Table() const = 0;
    // Whether the window is open, its title, the control that takes the focus as it opens,
    // the button Enter presses and the window it stands over; with `withControls`, what its
    // controls show.
    virtual WindowShown Shown(bool withControls) = 0;
    // A click, a close or a view's report (Copied, Saved) on the window at `nowMs` (the view's
    // steady clock): `control` is the control named, none for the window itself. A fault when
    // the action asks what the window cannot do.
    virtual ActionReply Act(const Control* control, const UserAction& action, double nowMs) = 0;
};

} // namespace vindeka
