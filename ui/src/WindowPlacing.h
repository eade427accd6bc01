#pragma once

#include <QMargins>
#include <QWidget>

namespace vindeka::ui {

// Where a window of the program stands on the screen, frame and title bar included, within
// the screen's free area (its available geometry: the screen less the desktop's panels).

// The frame the window system puts around a window (px): its title bar and borders, as it
// has framed `framed`; none for a window it has not framed yet.
QMargins FrameOf(const QWidget& framed);

// Puts a window of its own to the right of `main`, its frame's top level with main's, as far
// as the screen allows: on a narrow screen (1024 px, say) it narrows so that both stay in full
// view, and only below its least width does it overlap the main window. `frame`: the frame
// the window will get; `width` (px): the client width its table gives it.
void PlaceBeside(QWidget& window, const QWidget& main, int width, int gap, const QMargins& frame);

// Moves a window that stands where its table or the program put it so that it lies, with
// `frame` around it, within the free area of its screen; one larger than that area keeps its
// title bar on screen, at the area's top left.
void KeepOnScreen(QWidget& window, const QMargins& frame);

} // namespace vindeka::ui
