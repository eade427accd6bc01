#include "CaptionButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vindeka::ui {

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the bevel and focus frame come from the style, the caption from us
    painter.drawControl(QStyle::CE_PushButton, option);

    const int margin = 3; // pixels between the caption and the button's edge
    QRect area = rect().adjusted(margin, margin, -margin, -margin);
    if (isDown()) {
        area.translate(1, 1);
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        // Black on the windows' greys (192 and 240): a contrast of 10:1 and more.
        const int half = kFocusFramePixels / 2;
        painter.setPen(QPen(Qt::black, kFocusFramePixels));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(half + 1, half + 1, -half - 1, -half - 1));
    }
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && isEnabled() && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace vindeka::ui
