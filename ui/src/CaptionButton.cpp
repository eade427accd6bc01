#include "CaptionButton.h"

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
}

} // namespace vindeka::ui
