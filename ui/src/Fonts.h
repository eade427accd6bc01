#pragma once

#include <QFont>

namespace vindeka::ui {

// The windows' face, "MS Sans Serif", with plain sans faces of the same pixel size standing in
// where it is missing. Sizes are points at 96 dots per inch: 8.25 pt = 11 px, 9.75 pt = 13 px,
// 12 pt = 16 px, 13.5 pt = 18 px.
QFont SansFont(int pixelSize, bool bold);

} // namespace vindeka::ui
