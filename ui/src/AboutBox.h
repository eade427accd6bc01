#pragma once

#include <functional>

#include "vindeka/text/Language.h"

class QMessageBox;
class QWidget;

namespace vindeka::ui {

// "Om Vindeka": name, version, what the program shows and its two keys, and the choice of
// language, each language by its own name. Not modal, so the clock goes on while it is open.
// Choosing a language closes the box, as any of its buttons does, and calls `choose`.
QMessageBox* MakeAboutBox(QWidget* parent, const std::function<void(Language)>& choose);

// Writes the box's texts in a language.
void ShowAboutTexts(QMessageBox* box, Language language);

} // namespace vindeka::ui
