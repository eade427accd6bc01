#pragma once

namespace vindeka {

// A box in pixels: left and top edges, width and height.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

} // namespace vindeka
