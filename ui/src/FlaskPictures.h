#pragma once

#include <QImage>

namespace vindeka::ui {

// The flask pictures of the core as 8-bit images with a grey palette (entry i is RGB (i, i, i)).
inline constexpr int kPictureWidth = 415;
inline constexpr int kPictureHeight = 616;

QImage UprightFlaskPicture();
// The upright picture mirrored top to bottom, for gases lighter than air.
QImage InvertedFlaskPicture();

} // namespace vindeka::ui
