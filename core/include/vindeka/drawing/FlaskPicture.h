#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vindeka {

// A picture of 8-bit grey levels (0 black .. 255 white), row by row from the top.
struct GreyRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width x height

    std::uint8_t& At(int column, int row) {
        return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(column)];
    }
    std::uint8_t At(int column, int row) const {
        return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(column)];
    }
};

// The flask with its stopper and tube, 415 x 616 pixels: near-black lines (grey 8) on white
// (255). Drawn from its parts (blocks, the cone walls, the rounded bottom corners), the same
// in every build of the program.
inline constexpr int kFlaskPictureWidth = 415;
inline constexpr int kFlaskPictureHeight = 616;

GreyRaster UprightFlaskPicture();
// The upright picture mirrored top to bottom, for gases lighter than air.
GreyRaster InvertedFlaskPicture();

// The picture of an orientation, made once for the whole program.
const GreyRaster& FlaskPictureFor(bool inverted);

} // namespace vindeka
