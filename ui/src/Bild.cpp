#include "Bild.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "Fonts.h"
#include "Texts.h"
#include "Twips.h"
#include "vindeka/program/Screens.h"

namespace vindeka::ui {

Bild::Bild(QWidget* parent, PixelSurface& pixels) : QFrame(parent), pixels_(pixels) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The "start" label: black on white, the surface's 8.25 pt regular font, hidden at first.
    const Control& start = *FindControl(MainWindowScreen(), "Label4");
    label_ = new QLabel(this);
    label_->setObjectName(Name(start));
    label_->setFont(SansFont(start.fontPixels, start.bold));
    label_->setAutoFillBackground(true);
    QPalette labelPalette = label_->palette();
    labelPalette.setColor(QPalette::Window, Qt::white);
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(labelPalette);
    label_->setGeometry(TwipsRect(start.box).translated(frameWidth(), frameWidth()));
    label_->hide();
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
    if (pixels_.LabelVisible()) {
        label_->move(frameWidth() + pixels_.LabelLeft(), frameWidth() + pixels_.LabelTop());
    }
    if (label_->isHidden() == pixels_.LabelVisible()) {
        label_->setVisible(pixels_.LabelVisible());
    }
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
