#pragma once

#include <QFont>

namespace vindeka::ui {

// The windows' faces as the program names them, at a size in pixels.
QFont SansFont(int pixelSize, bool bold);

} // namespace vindeka::ui
