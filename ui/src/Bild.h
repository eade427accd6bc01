#pragma once

#include <QFrame>
#include <QImage>

#include "vindeka/drawing/PixelSurface.h"

class QLabel;

namespace vindeka::ui {

// The drawing surface of the main window: shows the program's pixels (the flask picture with
// what the simulation drew over it) inside a 1 pixel border, and the "start" label where the
// program puts it.
class Bild final : public QFrame {
public:
    // Client area in pixels: 417 x 617 with a 1 pixel border.
    static constexpr int kClientWidth = PixelSurface::kWidth;
    static constexpr int kClientHeight = PixelSurface::kHeight;

    // The "start" label's text is the window's to set.
    Bild(QWidget* parent, PixelSurface& pixels);

    // What the client area shows now: picture and drawing (without the "start" label).
    const QImage& Canvas();
    QLabel* StartLabel() const { return label_; }

    // Brings the label and the next paint up to date with the program's pixels; cheap when
    // nothing changed.
    void Sync();

protected:
    // With the keyboard focus, the border and the pixels just inside it are drawn in the
    // palette's highlight colour, a ring 2 pixels wide that shows where the focus is (a change
    // of focus repaints the whole widget).
    void paintEvent(QPaintEvent* event) override;

private:
    PixelSurface& pixels_;
    QImage canvas_; // over the program's pixels, no copy
    QLabel* label_ = nullptr;
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    bool repaintRequested_ = false;
};

} // namespace vindeka::ui
