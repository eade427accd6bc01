#pragma once

#include <string_view>

#include "frmMain.h"
#include "vindeka/program/ScreenNames.h"

// The main window's buttons, keys and clock as the tests and benchmarks work them, named as
// the window's handlers were: each passes its action on as the window's own button, key or
// timer does.

namespace vindeka::ui {

inline void Press(frmMain& window, std::string_view button) {
    window.Act(names::Main::Window, button, ActionKind::Click);
}
inline void cmdRita_Click(frmMain& window) {
    Press(window, names::Main::cmdRita);
}
inline void cmdPaus_Click(frmMain& window) {
    Press(window, names::Main::cmdPaus);
}
inline void Command1_Click(frmMain& window) {
    Press(window, names::Main::Command1);
}
inline void Command3_Click(frmMain& window) {
    Press(window, names::Main::Command3);
}
inline void Ind_Click(frmMain& window) {
    Press(window, names::Main::Ind);
}
inline void Command2_Click(frmMain& window) {
    Press(window, names::Main::Command2);
}
// One tick of the clock, its outputs written at once.
inline void Timer1_Timer(frmMain& window) {
    window.Tick();
}
// F2: the diagram shown or hidden; F1: "Om Vindeka".
inline void ToggleDiagram(frmMain& window) {
    window.Act(names::Main::Window, {}, ActionKind::Key, "F2");
}
inline void ShowAbout(frmMain& window) {
    window.Act(names::Main::Window, {}, ActionKind::Key, "F1");
}

} // namespace vindeka::ui
