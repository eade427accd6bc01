#pragma once

#include <QWidget>
#include <functional>

#include "vindeka/diagram/PlotDrawing.h"

namespace vindeka::ui {

// A plot as the program draws it: lines, dots and texts on its background, at the places the
// program gives for the widget's size. Draws anew when asked and whenever its size changes.
class PlotView final : public QWidget {
public:
    using Draw = std::function<PlotDrawing(double width, double height)>; // px
    PlotView(QWidget* parent, Draw draw);

    // Takes what the program draws now and paints it.
    void Refresh();
    // The drawing painted.
    const PlotDrawing& Shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Draw draw_;
    PlotDrawing shown_;
};

} // namespace vindeka::ui
