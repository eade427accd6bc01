#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <map>

namespace vindeka::ui {

// A window's client area as a widget of its own within its top-level window, so that a strip
// of commands can stand beside it within the same frame: the client area keeps the size its
// table gives it, where the window's controls are placed, and the top-level window holds the
// strips' room around it, growing by as much as they stand outside the client area.
class ClientArea final : public QObject {
public:
    // Makes the client area in `top`, filling it.
    explicit ClientArea(QWidget& top);

    QWidget& Client() const { return client_; }
    // Puts `strip` at `box` (px, from the client area's top-left corner; outside it, a box
    // to the left or above has a negative corner) and makes room for it; the window keeps its
    // top-left corner on the screen.
    void Hold(QWidget& strip, const QRect& box);
    // Gives back the room a strip held.
    void Release(QWidget& strip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the top-level window must hold beyond the client area on each side (px) for the
    // strips it holds.
    QMargins RoomNeeded() const;
    // Sizes the top-level window to the client area and the strips' room, and places both.
    void Arrange();

    QWidget& top_;
    QWidget& client_;
    QSize least_; // the client area's least size where the window can be resized
    std::map<QWidget*, QRect> strips_;
    QMargins room_; // held now beyond the client area on each side (px)
};

} // namespace vindeka::ui
