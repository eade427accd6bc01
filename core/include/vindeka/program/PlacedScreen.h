#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/diagram/PlotDrawing.h"
#include "vindeka/drawing/Colour.h"
#include "vindeka/drawing/PixelBox.h"
#include "vindeka/program/Screens.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// A window as both painters show it, for one language and one size: every control placed in
// pixels (mirrored for a language written right to left), its caption, tip and what a screen
// reader is told in that language. The painters make their widgets or elements from this and
// work nothing of it out themselves.

struct PlacedControl {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    // Its caption in the language (a gas's tick box: the gas's name); none where it has none,
    // so that a painter leaves whatever the program writes into it.
    std::optional<std::string> caption;
    // For a screen reader: its name (its caption, its label's or its own, without the blanks
    // that set a caption off a button's edge; empty: none), the label that names it (empty:
    // none), and a description (empty: none).
    std::string accessibleName;
    std::string_view labelledBy;
    std::string description;
    std::string tip; // shown where the pointer rests; empty: none
    // Px, within what holds it, from the holder's outer corner (a holder's border lies inside
    // its own box). A line's box holds both its end points.
    PixelBox box;
    int fontPixels = 13;
    bool bold = true;
    // How its text stands in its box as it shows: a left-aligned caption stands at the right
    // in a window laid out right to left.
    Alignment alignment = Alignment::Left;
    int tabIndex = 0;                 // place in the keyboard order, 1 first; 0: takes no focus
    std::string_view within;          // the frame, tabs, page or surface that holds it; empty: none
    bool followsSize = false;         // placed anew when its window is resized
    std::optional<Colour> foreground; // of its text and of a line; none: the window's
    std::optional<Colour> background; // none: the window's
    int borderPixels = 0;             // a frame inside the box, in the foreground colour
    bool live = false;                // a status line, read out when it changes
    std::string_view language;        // its caption's language by code, where not the window's
};

struct PlacedWindow {
    std::string_view name;
    std::string title;
    // Px: its client area's size, and where a desktop window first stands on the screen (a
    // dialog on the page: over the window it belongs to, from that window's corner).
    PixelBox box;
    Colour background;
    int fontPixels = 13;
    bool bold = true;
    WindowRole role = WindowRole::Window;
    bool modal = false;
    // Px: the least client area where the user may resize it (0 x 0: it keeps its size), and
    // how far it stands to the right of the window before it when they stand side by side.
    int leastWidth = 0;
    int leastHeight = 0;
    int gapPixels = 0;
    Language language = Language::Swedish;
    bool rightToLeft = false;
    std::vector<PlacedControl> controls; // in the table's order
};

// `screen` for `language`, its client area `widthPx` x `heightPx` (the table's own size
// unless the user resized the window), each control as it follows that size.
PlacedWindow Place(const Screen& screen, Language language, int widthPx, int heightPx);
// The same at the table's own size.
PlacedWindow Place(const Screen& screen, Language language);
// Every window at its table's size, in the order they stand, the lowest first.
std::vector<PlacedWindow> PlaceAll(Language language);

// What a screen reader is told a plot shows beyond its name (its title): the names in its
// key, one a line, which it cannot read off the picture.
std::string PlotDescription(const PlotDrawing& drawing);

} // namespace vindeka
