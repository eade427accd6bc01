#pragma once

#include <QFrame>
#include <QImage>

#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/drawing/FlaskPicture.h"
#include "vindeka/drawing/PixelSurface.h"

class QLabel;

namespace vindeka::ui {

// The drawing surface of the main window: shows the program's pixels (the flask picture with
// what the simulation drew over it) inside a 1 pixel border, and the "start" label where the
// program puts it. Drawing calls made on it go to the program's pixels; coordinates are twips
// of the client area, 15 twips a pixel.
class Bild final : public QFrame, public DrawingSurface {
public:
    // Client area in pixels: 417 x 617 with a 1 pixel border.
    static constexpr int kClientWidth = PixelSurface::kWidth;
    static constexpr int kClientHeight = PixelSurface::kHeight;

    // The "start" label's text is the window's to set.
    Bild(QWidget* parent, PixelSurface& pixels);

    // Replaces the background picture; a different picture removes what was drawn and the
    // "start" label with it.
    void SetBackgroundPicture(const GreyRaster& picture);

    // What the client area shows now: picture and drawing (without the "start" label).
    const QImage& Canvas();
    QLabel* StartLabel() const { return label_; }

    // Brings the label and the next paint up to date with the program's pixels; cheap when
    // nothing changed.
    void Sync();

    void Clear() override;
    void SetLineWidth(int pixels) override;
    void SetFillSolid() override;
    void SetFillColour(Rgb colour) override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void LineTo(float x2, float y2, Rgb colour) override;
    void Circle(float x, float y, float radius) override;
    void MoveLabel(float left, float top) override;
    void SetLabelVisible(bool visible) override;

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
