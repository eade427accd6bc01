#pragma once

#include <QColor>

#include "vindeka/drawing/Colour.h"

namespace vindeka::ui {

// The core's colour as Qt's, opacity included.
inline QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b, c.alpha);
}

} // namespace vindeka::ui
