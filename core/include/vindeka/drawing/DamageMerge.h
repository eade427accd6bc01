#pragma once

#include <vector>

#include "vindeka/drawing/PixelBox.h"

namespace vindeka {

// Joins the boxes a picture of `width` x `height` pixels changed in into a few rectangles
// that cover every one of them, for a view to copy instead of the whole picture.
//
// The picture is cut into bands of kDamageBandRows rows. Within a band, boxes that overlap or
// lie less than kDamageJoinGap columns apart become one rectangle, as high as the rows they
// reach; a rectangle that reaches the band's bottom goes on into the next band when one there
// spans the same columns from its top. Copying such a gap costs less than one more call to
// put pixels on a screen. When the rectangles come to more than half the picture, the whole
// picture is one rectangle: one copy of everything costs about as much, in one call.
// Boxes are clipped to the picture; none, or only empty ones, give no rectangle.
inline constexpr int kDamageBandRows = 16;
inline constexpr int kDamageJoinGap = 16; // pixels

std::vector<PixelBox> MergeDamage(const std::vector<PixelBox>& boxes, int width, int height);

} // namespace vindeka
