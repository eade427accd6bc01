#pragma once

#include <functional>

#include "vindeka/text/Texts.h"

class QMessageBox;
class QWidget;

namespace vindeka::ui {

// "Om Vindeka": name, version, what the program shows and its keys, and the choice of
// language, each language by its own name. Not modal, so the clock goes on while it is open.
// Choosing a language closes the box, as any of its buttons does, and calls `choose`.
QMessageBox* MakeAboutBox(QWidget* parent, const std::function<void(Language)>& choose);

// Writes the box's texts in a language.
void ShowAboutTexts(QMessageBox* box, Language language);

// Gives `window` the program's keys (F1, F2), each calling `does` with its command.
void BindKeys(QWidget* window, const std::function<void(KeyCommand)>& does);

} // namespace vindeka::ui
