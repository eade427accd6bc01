#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "Captions.h"
#include "vindeka/program/Screens.h"

namespace vindeka::ui {

// A window's widgets by the names of their controls in the core's table.
using MadeControls = std::map<std::string_view, QWidget*>;

// Makes the controls a window makes itself (the drawing surface and its pictures, the plots),
// in `parent`; returns null for a control the builder is to make.
using OwnControl = std::function<QWidget*(const Control&, QWidget* parent)>;

// Builds the controls of `screen` in `window` by going through its table: each named, placed
// in pixels, in its font, captioned in the program's language through `captions`, named for a
// screen reader, with its tip, and in the table's keyboard order, the first of which gets the
// focus. A control within a frame, tabs or a tab page is theirs. Lines are drawn, not
// returned. Where controls follow the window's size, they are placed anew as it changes.
MadeControls BuildScreen(QWidget* window, const Screen& screen, Captions& captions,
                         const OwnControl& own = {});

// What a window's entries hold now: the text boxes' texts, the ticks and the choosers'
// choices, by the controls' names.
std::vector<ControlHeld> Held(const MadeControls& made);

// Shows what the program says its controls show now: texts, whether they take input, ticks,
// choices and the page in front.
void ShowControls(const MadeControls& made, const std::vector<ControlShown>& shown);

} // namespace vindeka::ui
