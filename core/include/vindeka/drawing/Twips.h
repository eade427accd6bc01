#pragma once

namespace vindeka {

// The windows and the drawing surface are measured in twips; at 96 dots per inch 15 twips make
// one pixel.
inline constexpr int kTwipsPerPixel = 15;

} // namespace vindeka
