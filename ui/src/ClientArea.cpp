/*
 * Lays out a client widget and the strips beside it inside one top-level window. Holding or
 * releasing a strip keeps the client's size and fits the window around it. Any other resize goes
 * to the client, less the room held for the strips.
 */
#include "ClientArea.h"

#include <QEvent>
#include <algorithm>

namespace vindeka::ui {

ClientArea::ClientArea(QWidget& top)
    : QObject(&top), top_(top), client_(*new QWidget(&top)), least_(top.minimumSize()) {
    client_.setGeometry(top.rect());
    top.installEventFilter(this);
}

QMargins ClientArea::RoomNeeded() const {
    QMargins room;
    const QRect client(QPoint(0, 0), client_.size());
    // The farthest reach on a side counts, not the sum: with a client 400 px wide (right() is
    // 399), a box 60 px wide at x = 400 ends at 459 and needs 60.
    for (const auto& [strip, box] : strips_) {
        room.setLeft(std::max(room.left(), client.left() - box.left()));
        room.setTop(std::max(room.top(), client.top() - box.top()));
        room.setRight(std::max(room.right(), box.right() - client.right()));
        room.setBottom(std::max(room.bottom(), box.bottom() - client.bottom()));
    }
    return room;
}

void ClientArea::Hold(QWidget& strip, const QRect& box) {
    strips_[&strip] = box;
    Arrange();
}

void ClientArea::Release(QWidget& strip) {
    strips_.erase(&strip);
    Arrange();
}

void ClientArea::Arrange() {
    room_ = RoomNeeded();
    // Copied before the window is resized, because the event filter may resize the client
    // meanwhile.
    const QSize client = client_.size();
    const QSize size = client.grownBy(room_);
    if (top_.minimumSize() == top_.maximumSize()) { // a window of a fixed size
        top_.setFixedSize(size);
    } else if (!least_.isEmpty()) {
        top_.setMinimumSize(least_.grownBy(room_));
    }
    // The window keeps its corner on the screen; the client area moves within it.
    top_.resize(size);
    client_.setGeometry(QRect(QPoint(room_.left(), room_.top()), client));
    for (const auto& [strip, box] : strips_) {
        strip->setGeometry(box.translated(room_.left(), room_.top()));
    }
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &top_ && event->type() == QEvent::Resize) {
        client_.setGeometry(top_.rect().marginsRemoved(room_));
    }
    return false;
}

} // namespace vindeka::ui
