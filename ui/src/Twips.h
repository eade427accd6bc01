#pragma once

#include <QRect>

#include "vindeka/drawing/Twips.h"

namespace vindeka::ui {

// Twips as whole pixels.
constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

// A rectangle given as left, top, width and height in twips.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

} // namespace vindeka::ui
