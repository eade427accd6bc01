#pragma once

#include <vector>

#include "vindeka/drawing/PixelBox.h"

namespace vindeka {

// Joins the boxes a picture of `width` x `height` pixels changed in into a few rectangles
// that cover every one of them, for a view to copy instead of the whole picture.
//
// Each rectangle a view copies costs it about kDamageRectCost pixels' worth beyond its own
// pixels (one more call to put pixels on a screen). The picture is cut into bands of
// kDamageBandRows rows; within a band, neighbouring boxes become one rectangle, as high as
// the rows they reach, when that rectangle costs no more than copying them apart, and a
// rectangle that reaches the band's bottom goes on into the next band when one there spans
// the same columns from its top. When the rectangles cost at least as much as copying the
// whole picture, the whole picture is the one rectangle. Boxes are clipped to the picture;
// none, or only empty ones, give no rectangle.
inline constexpr int kDamageBandRows = 32;
inline constexpr long long kDamageRectCost = 1024; // pixels

std::vector<PixelBox> MergeDamage(const std::vector<PixelBox>& boxes, int width, int height);

} // namespace vindeka
