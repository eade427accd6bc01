/*
 * Turns the core's grey rasters into Qt images through one shared conversion, which copies each
 * pixel byte as an index into a palette of 256 greys.
 */
#include "FlaskPictures.h"

#include <QColor>
#include <QVector>
#include <cstring>

#include "vindeka/drawing/FlaskPicture.h"

namespace vindeka::ui {

namespace {

static_assert(kPictureWidth == kFlaskPictureWidth && kPictureHeight == kFlaskPictureHeight);

QImage ToImage(const GreyRaster& raster) {
    QImage image(raster.width, raster.height, QImage::Format_Indexed8);
    QVector<QRgb> greys(256);
    for (int i = 0; i < 256; ++i) {
        greys[i] = qRgb(i, i, i);
    }
    image.setColorTable(greys);
    // Copied row by row because QImage pads each scan line to a multiple of four bytes: a row of
    // 415 pixels takes 416, so one copy of the whole raster would skew the picture.
    for (int r = 0; r < raster.height; ++r) {
        std::memcpy(
            image.scanLine(r),
            &raster.pixels[static_cast<std::size_t>(r) * static_cast<std::size_t>(raster.width)],
            static_cast<std::size_t>(raster.width));
    }
    return image;
}

} // namespace

QImage UprightFlaskPicture() {
    return ToImage(vindeka::UprightFlaskPicture());
}

QImage InvertedFlaskPicture() {
    return ToImage(vindeka::InvertedFlaskPicture());
}

} // namespace vindeka::ui
