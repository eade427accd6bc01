#pragma once

#include <vector>

#include "vindeka/program/PlacedScreen.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The page's layouts: for each shape of browser window (a phone upright or on its side, a
// tablet upright, a tablet or laptop wider than high), whether the windows of their own may
// stand side by side and each window's form for that shape: the table's own controls with
// their captions, names and keyboard order, re-placed and sized so that a pupil can read and
// tap them there. The desktop keeps the tables as they are; the page asks for the layout of
// its size once each time the browser window changes size.

enum class LayoutShape {
    PhoneUpright,  // narrower than 600 CSS px and higher than wide
    PhoneOnSide,   // lower than 500 CSS px and wider than high
    TabletUpright, // at least 600 CSS px wide and higher than wide
    Wide,          // the rest: a tablet on its side, a laptop, a projector, a desktop screen
};

struct Layout {
    LayoutShape shape = LayoutShape::Wide;
    // The windows of their own that are open stand side by side where the whole stays
    // readable (its smallest text at least `leastTextPixels` CSS px once scaled to the
    // browser window), else only the one in front shows; false: always one at a time.
    bool sideBySide = true;
    int leastTextPixels = 11;
    // Every window in its form for the shape, in the language asked for, in the order they
    // stand, the lowest first. A strip's box stands from the client corner of the window it
    // belongs to (a negative top: above it).
    std::vector<PlacedWindow> windows;
};

// The shape of a browser window of `widthPx` x `heightPx` CSS px.
LayoutShape ShapeOf(int widthPx, int heightPx);

// The layout for a browser window of `widthPx` x `heightPx` CSS px, in `language`.
Layout LayoutFor(int widthPx, int heightPx, Language language);

} // namespace vindeka
