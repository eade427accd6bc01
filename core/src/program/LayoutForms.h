#pragma once

#include <span>
#include <string_view>

#include "vindeka/drawing/PixelBox.h"
#include "vindeka/program/Layouts.h"

namespace vindeka {

// A control of a window's table where a form puts it: its box in px from the window's client
// corner, as laid out left to right (the core mirrors it for a language written right to
// left), and its least font in px (0: the table's own).
struct MovedControl {
    std::string_view control;
    PixelBox box;
    int fontPixels = 0;
};

// A window's form for a shape of the page: its client area's size in px, where it moves
// controls (those it does not move stand where they follow that size), and, for a strip of
// commands, its buttons in one row across its width, the strip across the top of the window
// it belongs to.
struct WindowForm {
    LayoutShape shape;
    std::string_view window;
    int widthPixels;
    int heightPixels;
    std::span<const MovedControl> moved;
    bool inOneRow = false;
};

// The form of the window named `window` for `shape`; none where the window keeps its table's
// own places there (grown for touch all the same).
const WindowForm* FormOf(LayoutShape shape, std::string_view window);

} // namespace vindeka
