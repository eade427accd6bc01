#pragma once

#include <QImage>

namespace vindeka::ui {

// The flask with its stopper and tube, 415 x 616 pixels, 8 bits per pixel with a grey palette
// (entry i is RGB (i, i, i)): near-black lines (grey 8) on white (255).
inline constexpr int kPictureWidth = 415;
inline constexpr int kPictureHeight = 616;

QImage UprightFlaskPicture();
// The upright picture mirrored top to bottom, for gases lighter than air.
QImage InvertedFlaskPicture();

} // namespace vindeka::ui
