#include "Bild.h"

#include <QPaintEvent>
#include <QPainter>

namespace vindeka::ui {

Bild::Bild(QWidget* parent, PixelSurface& pixels, int borderPixels)
    : QFrame(parent), pixels_(pixels) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(borderPixels);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Sync();
}

const QImage& Bild::Canvas() {
    const auto* bits = reinterpret_cast<const uchar*>(pixels_.Pixels());
    if (canvas_.constBits() != bits) {
        canvas_ = QImage(bits, kClientWidth, kClientHeight, qsizetype{kClientWidth} * 4,
                         QImage::Format_RGB32);
    }
    return canvas_;
}

void Bild::Sync() {
    if (pixels_.Revision() == shownRevision_) {
        return;
    }
    shownRevision_ = pixels_.Revision();
    // One request until the next paint, however many changes come before it; the client area
    // only: the border needs painting only when a paint reaches it anyway. The window's frame
    // pacer lets the request through at most once a display frame.
    if (!repaintRequested_) {
        repaintRequested_ = true;
        update(contentsRect());
    }
}

void Bild::paintEvent(QPaintEvent* event) {
    repaintRequested_ = false;
    const QImage& canvas = Canvas();
    if (!contentsRect().contains(event->rect())) {
        QFrame::paintEvent(event); // the border, only when the paint reaches it
    }
    QPainter painter(this);
    const QRect client = contentsRect();
    const QRect exposed = event->rect().intersected(client);
    painter.drawImage(exposed.topLeft(), canvas, exposed.translated(-client.topLeft()));
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace vindeka::ui
