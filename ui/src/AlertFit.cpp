#include "AlertFit.h"

#include <QLabel>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace vindeka::ui {

namespace {

// The sizes the table gives, kept on the widgets the first time a box is fitted.
constexpr const char* kTableSize = "vindekaTableSize";

QSize TableSize(QWidget& widget) {
    const QVariant kept = widget.property(kTableSize);
    if (kept.isValid()) {
        return kept.toSize();
    }
    widget.setProperty(kTableSize, widget.size());
    return widget.size();
}

// The width in pixels of the widest piece of the label's text that no line may break: the
// text between two of the places where Qt's own line breaking may break it.
int WidestUnbroken(const QLabel& label) {
    const QString text = label.text();
    const QFontMetrics metrics(label.font());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(from, at - from).trimmed()));
        from = at;
    }
    const QMargins margins = label.contentsMargins();
    return widest + margins.left() + margins.right() + 2 * label.margin() + 2; // 2 px to spare
}

// Moves the window's other controls that stand beyond `edge` (px, in the window) by `by` px,
// across or down.
void MoveBeyond(QWidget& alert, const QWidget& label, bool across, int edge, int by) {
    for (QWidget* other : alert.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == &label) {
            continue;
        }
        const int at = across ? other->geometry().center().x() : other->y();
        if (at > edge) {
            other->move(other->pos() + (across ? QPoint(by, 0) : QPoint(0, by)));
        }
    }
}

} // namespace

void FitAlertToText(QWidget& alert) {
    const QSize table = TableSize(alert);
    QSize room(table.width() * 4, table.height() * 8); // px, where no screen says otherwise
    if (const QScreen* screen = alert.screen()) {
        const QSize frame = alert.frameGeometry().size() - alert.size();
        room = screen->availableGeometry().size() - frame;
    }
    room = room.expandedTo(table);
    std::vector<QLabel*> labels;
    for (QLabel* label : alert.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->wordWrap()) {
            labels.push_back(label);
        }
    }
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    QSize grown(0, 0); // px beyond the table's size
    for (QLabel* label : labels) {
        const QSize least = TableSize(*label);
        // Wider first, as far as its widest unbroken piece needs and the screen allows; the
        // controls on the right half keep their distance from the right edge (on the left in a
        // mirrored window, which its table places so).
        const int wide = std::clamp(WidestUnbroken(*label), least.width(),
                                    least.width() + room.width() - table.width() - grown.width());
        if (wide != label->width()) {
            MoveBeyond(alert, *label, true, alert.width() / 2, wide - label->width());
            label->resize(wide, label->height());
        }
        const int high =
            std::clamp(label->heightForWidth(wide), least.height(),
                       least.height() + room.height() - table.height() - grown.height());
        if (high != label->height()) {
            MoveBeyond(alert, *label, false, label->geometry().bottom(), high - label->height());
            label->resize(wide, high);
        }
        grown = grown.expandedTo(QSize(wide - least.width(), 0));
        grown.rheight() += high - least.height();
    }
    alert.setFixedSize(table + grown);
}

} // namespace vindeka::ui
