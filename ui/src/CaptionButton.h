#pragma once

#include <QPushButton>

namespace vindeka::ui {

// A push button whose caption wraps onto centred lines when it does not fit on one, as the
// captions of the program's wider commands must. Leading blanks of the caption are kept.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vindeka::ui
