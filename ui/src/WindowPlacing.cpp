#include "WindowPlacing.h"

#include <QScreen>
#include <algorithm>

namespace vindeka::ui {

namespace {

// The first of `start` and the places after it at which `length` px fit into [low, high),
// or `low` when they do not fit at all.
int Within(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

QMargins FrameOf(const QWidget& framed) {
    const QRect frame = framed.frameGeometry();
    const QRect client = framed.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void PlaceBeside(QWidget& window, const QWidget& main, int width, int gap, const QMargins& frame) {
    // A move places the window's frame, so the corner is the frame's.
    QPoint corner(main.frameGeometry().right() + 1 + gap, main.frameGeometry().top());
    if (const QScreen* screen = main.screen()) {
        const QRect free = screen->availableGeometry();
        const int room = free.right() + 1 - corner.x() - frame.left() - frame.right();
        window.resize(std::clamp(room, window.minimumWidth(), width), window.height());
        const QSize framed = window.size().grownBy(frame);
        corner.setX(std::min(corner.x(), free.right() + 1 - framed.width()));
        corner.setY(Within(corner.y(), framed.height(), free.top(), free.bottom() + 1));
    }
    window.move(corner);
}

void KeepOnScreen(QWidget& window, const QMargins& frame) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect free = screen->availableGeometry();
    const QRect framed = window.geometry().marginsAdded(frame);
    const QPoint corner(Within(framed.left(), framed.width(), free.left(), free.right() + 1),
                        Within(framed.top(), framed.height(), free.top(), free.bottom() + 1));
    if (corner != framed.topLeft()) {
        window.setGeometry(QRect(corner, framed.size()).marginsRemoved(frame));
    }
}

} // namespace vindeka::ui
