#include "vindeka/drawing/FlaskPicture.h"

#include <algorithm>
#include <cmath>

namespace vindeka {

namespace {

constexpr int kWhite = 255;
constexpr int kInk = 8; // near-black grey of every line

// Fills columns c0..c1 and rows r0..r1, all inclusive.
void Block(GreyRaster& image, int c0, int c1, int r0, int r1) {
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            image.At(c, r) = kInk;
        }
    }
}

// A rounded corner: the band between two quarter ellipses around (cx, cy) with outer radii
// (ox, oy) and inner radii (ix, iy), on the side given by the sign of dx (-1 left, +1 right)
// and below cy. With smoothing, edge pixels take the grey of their covered share (4 x 4
// samples a pixel).
void Corner(GreyRaster& image, int dx, double cx, double cy, double ox, double oy, double ix,
            double iy, int r0, int r1, bool smooth) {
    const int samples = smooth ? 4 : 1;
    // Only the columns the quarter ellipse can reach.
    const int first = std::max(0, static_cast<int>(std::floor(dx < 0 ? cx - ox : cx)) - 1);
    const int last =
        std::min(kFlaskPictureWidth - 1, static_cast<int>(std::ceil(dx < 0 ? cx : cx + ox)) + 1);
    for (int r = r0; r <= r1; ++r) {
        for (int c = first; c <= last; ++c) {
            int covered = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double px = c + (sx + 0.5) / samples;
                    const double py = r + (sy + 0.5) / samples;
                    const double ux = (px - cx) * dx;
                    const double uy = py - cy;
                    if (ux < 0 || uy < 0) {
                        continue;
                    }
                    const double outer = (ux * ux) / (ox * ox) + (uy * uy) / (oy * oy);
                    const double inner = (ux * ux) / (ix * ix) + (uy * uy) / (iy * iy);
                    if (outer <= 1 && inner > 1) {
                        ++covered;
                    }
                }
            }
            if (covered == 0) {
                continue;
            }
            const int share = samples * samples;
            const int grey = kWhite - (kWhite - kInk) * covered / share;
            std::uint8_t& pixel = image.At(c, r);
            pixel = static_cast<std::uint8_t>(std::min<int>(pixel, grey));
        }
    }
}

} // namespace

GreyRaster UprightFlaskPicture() {
    constexpr std::size_t kPixels = static_cast<std::size_t>(kFlaskPictureWidth) *
                                    static_cast<std::size_t>(kFlaskPictureHeight);
    GreyRaster image{kFlaskPictureWidth, kFlaskPictureHeight,
                     std::vector<std::uint8_t>(kPixels, kWhite)};

    // Tube walls, running down through the stopper; the bore is columns 193-229.
    Block(image, 187, 192, 87, 219);
    Block(image, 230, 235, 87, 219);

    // Stopper blocks: top, outer side and bottom edges (the tube walls close them inside).
    Block(image, 141, 192, 159, 164);
    Block(image, 141, 145, 159, 219);
    Block(image, 141, 192, 213, 219);
    Block(image, 230, 279, 158, 163);
    Block(image, 274, 279, 158, 219);
    Block(image, 230, 279, 213, 219);

    // Cone walls from the stopper's outer bottom corners down to row 572, moving outwards one
    // column about every four rows.
    for (int r = 220; r <= 572; ++r) {
        const int left = 140 - static_cast<int>(std::lround((r - 220) * 91.0 / 352.0));
        Block(image, left, left + 5, r, r);
        const int rightInner = 275 + static_cast<int>(std::lround((r - 220) * 89.0 / 352.0));
        const int rightOuter = 280 + static_cast<int>(std::lround((r - 220) * 90.0 / 352.0));
        Block(image, rightInner, rightOuter, r, r);
    }

    // Rounded bottom corners joining the walls to the bottom; the left one is smoothed.
    Corner(image, -1, 65, 573, 16, 20, 10, 16, 573, 592, true);
    Corner(image, +1, 358, 573, 14, 20, 7, 16, 573, 592, false);

    // Flask bottom and, directly below it, the base line.
    Block(image, 55, 368, 589, 592);
    Block(image, 13, 407, 593, 598);
    return image;
}

GreyRaster InvertedFlaskPicture() {
    const GreyRaster upright = UprightFlaskPicture();
    GreyRaster inverted = upright;
    for (int r = 0; r < upright.height; ++r) {
        for (int c = 0; c < upright.width; ++c) {
            inverted.At(c, r) = upright.At(c, upright.height - 1 - r);
        }
    }
    return inverted;
}

const GreyRaster& FlaskPictureFor(bool inverted) {
    // Each made when first shown: most runs never turn the flask over.
    if (inverted) {
        static const GreyRaster upsideDown = InvertedFlaskPicture();
        return upsideDown;
    }
    static const GreyRaster upright = UprightFlaskPicture();
    return upright;
}

} // namespace vindeka
