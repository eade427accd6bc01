#pragma once

#include <QWidget>

namespace vindeka::ui {

// Grows a box that alerts (a window of role Alert) to fit its message before it opens, up to
// the screen: each word-wrapped label gets as much width as the widest piece of its text that
// no line may break takes (a quoted entry is one) and the
// height its wrapped text takes, the window grows by as much, and the controls beyond the
// label move with the edge they stand nearer to. A box never gets smaller than its table
// makes it, and each message grows it from the table's size, not from the last message's.
void FitAlertToText(QWidget& alert);

} // namespace vindeka::ui
