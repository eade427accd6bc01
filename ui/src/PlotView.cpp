/*
 * Paints a plot from a drawing kept between paints. Refresh asks the draw function for one at the
 * widget's present size, takes the accessible description from it and schedules a repaint; a
 * resize does the same. Painting only reads the kept drawing, from back to front: background,
 * lines, curves, dots, texts.
 */
#include "PlotView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "Fonts.h"
#include "LocaleText.h"
#include "QtColour.h"
#include "vindeka/program/PlacedScreen.h"

namespace vindeka::ui {

namespace {

void PaintLines(QPainter& painter, const std::vector<PlotLine>& lines) {
    for (const PlotLine& line : lines) {
        QPen pen(ToQColor(line.colour));
        pen.setWidthF(line.width);
        painter.setPen(pen);
        QPolygonF points;
        for (const PlotPoint& p : line.points) {
            points << QPointF(p.x, p.y);
        }
        painter.drawPolyline(points);
    }
}

} // namespace

PlotView::PlotView(QWidget* parent, Draw draw) : QWidget(parent), draw_(std::move(draw)) {}

void PlotView::Refresh() {
    shown_ = draw_(width(), height());
    const QString description = FromUtf8(PlotDescription(shown_));
    // Setting it unchanged could notify a screen reader for nothing.
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
    update();
}

void PlotView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Refresh();
}

void PlotView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(shown_.background));
    // The grid, the frame and the ticks on whole pixels, sharp; the data smoothed.
    PaintLines(painter, shown_.lines);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip holds for the curves alone; dots and texts may reach past it. Smoothing is set
    // before the save, so it outlasts the restore.
    painter.save();
    const PlotBox& clip = shown_.clip;
    painter.setClipRect(QRectF(QPointF(clip.left, clip.top), QPointF(clip.right, clip.bottom)));
    PaintLines(painter, shown_.curves);
    painter.restore();
    painter.setPen(Qt::NoPen);
    for (const PlotDot& dot : shown_.dots) {
        painter.setBrush(ToQColor(dot.colour));
        painter.drawEllipse(QPointF(dot.centre.x, dot.centre.y), dot.diameter / 2,
                            dot.diameter / 2);
    }
    painter.setPen(ToQColor(shown_.ink));
    for (const PlotText& t : shown_.texts) {
        const QFont font = SansFont(shown_.fontPixels, t.bold);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        const QString text = FromUtf8(t.text);
        painter.save();
        painter.translate(t.at.x, t.at.y);
        painter.rotate(t.turnDegrees);
        // The text's point is now the origin. An align of 0 starts the text there, 0.5 centres it
        // and 1 ends it there. With ascent 12 and descent 4 the baseline lies 4 below, so the text
        // spans -8 to 8.
        painter.drawText(QPointF(-t.align * metrics.horizontalAdvance(text),
                                 (metrics.ascent() - metrics.descent()) / 2),
                         text);
        painter.restore();
    }
}

} // namespace vindeka::ui
