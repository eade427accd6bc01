#pragma once

#include <QWidget>
#include <map>
#include <string_view>
#include <vector>

#include "vindeka/program/PlacedScreen.h"
#include "vindeka/program/Program.h"

namespace vindeka::ui {

// A window's widgets by the names of their controls in the core's table.
using MadeControls = std::map<std::string_view, QWidget*>;

// Builds the controls of `screen` in `window` as the core places them in the program's
// language: each named, placed in pixels, in its font and colours, captioned, named for a
// screen reader, with its tip, and in the table's keyboard order, the first of which gets the
// focus. A control within a frame, tabs, tab page or surface is theirs; a hidden picture lies
// in the window's surface, under what it shows. The surface shows the program's pixels and a
// plot what the program draws for it. Where controls follow the window's size, they are placed
// anew as it changes.
MadeControls BuildScreen(QWidget* window, const Screen& screen, Program& program);

// A window's controls that take the keyboard focus, in the table's keyboard order.
std::vector<QWidget*> KeyboardOrder(const Screen& screen, const MadeControls& made);

// Shows a window's controls as the core placed them: places, captions, tips and what a screen
// reader is told (after a change of language, say).
void ShowPlaced(const PlacedWindow& placed, const MadeControls& made);
// How the core places `screen` in `language` at the size `window` has now (the table's own
// for a window the user cannot resize).
PlacedWindow PlacedNow(const QWidget& window, const Screen& screen, Language language);

// What a window's entries hold now: the text boxes' texts, the ticks and the choosers'
// choices, by the controls' names.
std::vector<ControlHeld> Held(const MadeControls& made);

// Shows what the program says its controls show now: texts, whether they take input and are
// seen, ticks, choices and the page in front, tables, progress, a chooser's items and a box
// the program moves (while it is seen). Only what differs from what a widget shows is written.
void ShowControls(const MadeControls& made, const std::vector<ControlShown>& shown);

} // namespace vindeka::ui
