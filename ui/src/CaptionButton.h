#pragma once

#include <QPushButton>

namespace vindeka::ui {

// A push button whose caption wraps onto centred lines when it does not fit on one, as the
// captions of the program's wider commands must. Leading blanks of the caption are kept.
// Enter presses it when it has the focus, as Space does (and as on the page); the focus is
// marked by a dark frame 2 px wide, to be seen from the back of a classroom.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);

    static constexpr int kFocusFramePixels = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vindeka::ui
