#pragma once

#include <QFrame>
#include <QImage>
#include <vector>

#include "vindeka/drawing/PixelSurface.h"

namespace vindeka::ui {

// A drawing surface: shows the program's pixels (the flask picture with what the simulation
// drew over it) inside a border of its own width, in the palette's text colour.
class Bild final : public QFrame {
public:
    // Client area in pixels: 415 x 615.
    static constexpr int kClientWidth = PixelSurface::kWidth;
    static constexpr int kClientHeight = PixelSurface::kHeight;

    Bild(QWidget* parent, PixelSurface& pixels, int borderPixels);

    // What the client area shows now: picture and drawing.
    const QImage& Canvas();

    // Asks for a paint of the rectangles the program's pixels changed in since the last
    // call; nothing when nothing changed.
    void Sync();
    // Asks for a paint of `damage`, rectangles of the client area (px) whose pixels changed.
    void Show(const std::vector<PixelBox>& damage);

protected:
    // With the keyboard focus, the border and the pixels just inside it are drawn in the
    // palette's highlight colour, a ring 2 pixels wide that shows where the focus is (a change
    // of focus repaints the whole widget).
    void paintEvent(QPaintEvent* event) override;

private:
    PixelSurface& pixels_;
    QImage canvas_; // over the program's pixels, no copy
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
};

} // namespace vindeka::ui
