#pragma once

#include "vindeka/text/Language.h"

class QMessageBox;
class QWidget;

namespace vindeka::ui {

// "Om Vindeka": name, version, what the program shows and its two keys. Not modal, so the
// clock goes on while it is open.
QMessageBox* MakeAboutBox(QWidget* parent, Language language);

} // namespace vindeka::ui
