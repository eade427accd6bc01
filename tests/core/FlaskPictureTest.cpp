#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "vindeka/drawing/FlaskPicture.h"

namespace vindeka {
namespace {

// FNV-1a over every pixel: the picture, pixel for pixel, in any build.
std::uint64_t Fingerprint(const GreyRaster& raster) {
    std::uint64_t hash = 1469598103934665603u;
    for (const std::uint8_t p : raster.pixels) {
        hash = (hash ^ p) * 1099511628211u;
    }
    return hash;
}

TEST(FlaskPicture, LinesOfTheApparatusAtTheirPlaces) {
    const GreyRaster upright = UprightFlaskPicture();
    ASSERT_EQ(upright.width, 415);
    ASSERT_EQ(upright.height, 616);
    ASSERT_EQ(upright.pixels.size(), 415u * 616u);
    EXPECT_EQ(upright.At(190, 100), 8);   // left tube wall, columns 187-192
    EXPECT_EQ(upright.At(210, 100), 255); // the bore
    EXPECT_EQ(upright.At(143, 200), 8);   // outer side of the left stopper block
    EXPECT_EQ(upright.At(200, 595), 8);   // the base line, rows 593-598
    EXPECT_EQ(upright.At(200, 400), 255); // inside the flask
    // Only the lower left corner is smoothed: greys between ink and paper there alone.
    std::set<int> columnsWithGreys;
    for (int r = 0; r < upright.height; ++r) {
        for (int c = 0; c < upright.width; ++c) {
            const int p = upright.At(c, r);
            if (p != 8 && p != 255) {
                columnsWithGreys.insert(c);
            }
        }
    }
    ASSERT_FALSE(columnsWithGreys.empty());
    EXPECT_LT(*columnsWithGreys.rbegin(), 100);
}

TEST(FlaskPicture, InvertedIsTheUprightMirroredTopToBottom) {
    const GreyRaster upright = UprightFlaskPicture();
    const GreyRaster inverted = InvertedFlaskPicture();
    for (int r = 0; r < upright.height; ++r) {
        for (int c = 0; c < upright.width; c += 7) {
            ASSERT_EQ(inverted.At(c, r), upright.At(c, 615 - r)) << c << ", " << r;
        }
    }
    EXPECT_EQ(inverted.At(200, 20), 8); // the base line at the top
}

TEST(FlaskPicture, IsTheSamePictureInEveryBuild) {
    // The value the desktop build gives; the browser build must give it too.
    EXPECT_EQ(Fingerprint(UprightFlaskPicture()), 230835784358357093u);
}

} // namespace
} // namespace vindeka
