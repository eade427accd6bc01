#include "Bild.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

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
    Show(pixels_.TakeDamage());
}

void Bild::Show(const std::vector<PixelBox>& damage) {
    // Only the rectangles the pixels changed in, within the client area: the border needs
    // painting only when a paint reaches it anyway. Qt joins the requests until the next
    // paint, and the window's frame pacer lets it through at most once a display frame.
    const QPoint client = contentsRect().topLeft();
    QRegion changed;
    for (const PixelBox& box : damage) {
        changed += QRect(client.x() + box.left, client.y() + box.top, box.width, box.height);
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void Bild::paintEvent(QPaintEvent* event) {
    const QImage& canvas = Canvas();
    if (!contentsRect().contains(event->rect())) {
        QFrame::paintEvent(event); // the border, only when the paint reaches it
    }
    QPainter painter(this);
    const QRect client = contentsRect();
    for (const QRect& exposed : event->region().intersected(client)) {
        painter.drawImage(exposed.topLeft(), canvas, exposed.translated(-client.topLeft()));
    }
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace vindeka::ui
