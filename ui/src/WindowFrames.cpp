#include "WindowFrames.h"

#include <QCloseEvent>

namespace vindeka::ui {

void FramedWindow::closeEvent(QCloseEvent* event) {
    event->ignore(); // hidden once the program has it closed
    closing_();
}

void FramedDialog::done(int /*result*/) {
    closing_(); // hidden once the program has it closed
}

} // namespace vindeka::ui
