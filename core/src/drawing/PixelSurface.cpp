#include "vindeka/drawing/PixelSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "vindeka/drawing/DamageMerge.h"
#include "vindeka/drawing/Twips.h"

namespace vindeka {

namespace {

constexpr Colour kBackgroundColour{224, 224, 224}; // where no picture covers the surface
constexpr Colour kRimColour{0, 0, 0};
constexpr std::size_t kTouchedLimit = 2048; // beyond this a clear restores everything
constexpr std::size_t kDamageLimit = 4096;  // beyond this the whole picture counts as changed

// A molecule, radius 100 twips (6 2/3 pixels) with a rim of 1 pixel, as the desktop's window
// toolkit has always drawn it unsmoothed, centred on the middle pixel: '#' rim, 'o' filling,
// '.' not drawn. The small irregularities of its rim are part of how the program looks.
constexpr float kMoleculeRadiusTwips = 100;
constexpr std::array<std::string_view, 17> kMoleculeMask = {
    ".................", //
    "........#........", //
    ".....###o###.....", //
    "....#ooooooo#....", //
    "...#ooooooooo#...", //
    "..#ooooooooooo#..", //
    "..#ooooooooooo#..", //
    "..#ooooooooooo#..", //
    ".#ooooooooooooo#.", //
    "..#oooooooooooo#.", //
    "..#ooooooooooo#..", //
    "..#ooooooooooo#..", //
    "...#oooooooooo#..", //
    "....#oooooooo#...", //
    ".....###oo###....", //
    "........##.......", //
    ".................", //
};

// The pixel that contains a coordinate given in twips.
int PixelOf(float twips) {
    return static_cast<int>(std::floor(static_cast<double>(twips) / kTwipsPerPixel));
}

} // namespace

// A circle worked out once, then copied run by run: the drawn pixels of each row.
struct PixelSurface::Stamp {
    struct Run {
        int row = 0;   // relative to the stamp's top
        int start = 0; // first column, relative to the stamp's left edge
        int end = 0;   // one past the last column
    };
    float radiusTwips = 0;
    int width = 0;
    bool solid = false;
    Colour fill;
    int half = 0; // pixels from the centre to the stamp's edge
    std::vector<Run> runs;
    std::vector<std::uint32_t> pixels; // (2 half + 1)^2 words, row by row
};

// One recorded drawing call, in pixels: a circle's stamp at its top-left corner, or a segment
// with its colour and pen width.
// A circle is kept as it was given, with the pen and fill of the moment: the clock records 200
// a tick and clears them at the next, so nearly all are never rasterised, and working out
// their pixels only when they are saves most of the cost of recording them.
struct PixelSurface::Shape {
    bool circle = false;
    float x = 0, y = 0; // a circle's centre, twips
    float radius = 0;   // twips
    bool solid = false;
    Colour fill;
    int x1 = 0, y1 = 0; // a segment's start, pixels
    int x2 = 0, y2 = 0; // a segment's end, pixels
    std::uint32_t colour = 0;
    int width = 1;
};

PixelSurface::PixelSurface(Layout layout)
    : layout_(layout), plain_(Pack(kBackgroundColour)),
      pixels_(static_cast<std::size_t>(kWidth) * kHeight, plain_) {
    for (int grey = 0; grey < 256; ++grey) {
        const auto g = static_cast<std::uint8_t>(grey);
        greys_[static_cast<std::size_t>(grey)] = Pack({g, g, g});
    }
}

PixelSurface::~PixelSurface() = default;

// The surface is opaque: every pixel word is packed with full opacity, whatever the colour's.
std::uint32_t PixelSurface::Pack(Colour c) const {
    if (layout_ == Layout::Argb) {
        return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
    std::uint32_t word = 0;
    const std::array<std::uint8_t, 4> bytes = {c.r, c.g, c.b, 0xff};
    std::memcpy(&word, bytes.data(), sizeof word);
    return word;
}

void PixelSurface::SetPicture(const GreyRaster& picture) {
    if (&picture == picture_) {
        return;
    }
    picture_ = &picture;
    PaintBackground(pixels_.data());
    background_.clear(); // made again from this picture when a clear needs it
    pending_.clear();
    clearPending_ = false;
    touched_.clear();
    touchedAll_ = false;
    damage_.clear();
    damageAll_ = true;
    labelVisible_ = false; // it marked the start of a trail that is gone now
    ++revision_;
}

const std::uint32_t* PixelSurface::Pixels() {
    Rasterise();
    return pixels_.data();
}

std::vector<PixelBox> PixelSurface::TakeDamage() {
    Rasterise();
    std::vector<PixelBox> damage;
    if (damageAll_) {
        damage.push_back({0, 0, kWidth, kHeight});
    } else if (!damage_.empty()) {
        damage = MergeDamage(damage_, kWidth, kHeight);
    }
    damage_.clear();
    damageAll_ = false;
    return damage;
}

void PixelSurface::Damaged(const PixelBox& box) {
    if (damageAll_) {
        return;
    }
    if (damage_.size() >= kDamageLimit) {
        damageAll_ = true;
        damage_.clear();
        return;
    }
    damage_.push_back(box);
}

void PixelSurface::Touched(PixelBox box) {
    const int right = std::min(box.left + box.width, kWidth); // excluded, like the bottom
    const int bottom = std::min(box.top + box.height, kHeight);
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.width = right - box.left;
    box.height = bottom - box.top;
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    Damaged(box);
    if (touchedAll_) {
        return;
    }
    if (touched_.size() >= kTouchedLimit) {
        touchedAll_ = true;
        touched_.clear();
        return;
    }
    touched_.push_back(box);
}

void PixelSurface::Clear() {
    // What was recorded since the last look is wiped unseen; the pixels are restored later.
    pending_.clear();
    clearPending_ = true;
    ++revision_;
}

void PixelSurface::Rasterise() {
    if (clearPending_) {
        clearPending_ = false;
        if (background_.empty()) {
            background_.resize(pixels_.size());
            PaintBackground(background_.data());
        }
        if (touchedAll_) {
            pixels_ = background_;
            Damaged({0, 0, kWidth, kHeight});
        } else {
            for (const PixelBox& b : touched_) {
                Damaged(b);
                for (int y = b.top; y < b.top + b.height; ++y) {
                    const std::size_t from =
                        static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(b.left);
                    std::copy_n(background_.begin() + static_cast<std::ptrdiff_t>(from), b.width,
                                pixels_.begin() + static_cast<std::ptrdiff_t>(from));
                }
            }
        }
        touched_.clear();
        touchedAll_ = false;
    }
    for (const Shape& shape : pending_) {
        if (shape.circle) {
            const Stamp& stamp = StampFor(shape);
            DrawStamp(stamp, PixelOf(shape.x) - stamp.half, PixelOf(shape.y) - stamp.half);
        } else {
            DrawSegment(shape.x1, shape.y1, shape.x2, shape.y2, shape.colour, shape.width);
        }
    }
    pending_.clear();
}

void PixelSurface::PaintBackground(std::uint32_t* target) const {
    const int rows = picture_ == nullptr ? 0 : std::min(kHeight, picture_->height);
    const int columns = picture_ == nullptr ? 0 : std::min(kWidth, picture_->width);
    for (int y = 0; y < kHeight; ++y) {
        std::uint32_t* row = target + static_cast<std::ptrdiff_t>(y) * kWidth;
        const int covered = y < rows ? columns : 0;
        const std::uint8_t* greys =
            covered == 0
                ? nullptr
                : picture_->pixels.data() + static_cast<std::ptrdiff_t>(y) * picture_->width;
        for (int x = 0; x < covered; ++x) {
            row[x] = greys_[greys[x]];
        }
        std::fill(row + covered, row + kWidth, plain_);
    }
}

void PixelSurface::SetLineWidth(int pixels) {
    lineWidth_ = std::max(1, pixels);
}

void PixelSurface::SetFillSolid() {
    fillSolid_ = true;
}

void PixelSurface::SetFillColour(Colour colour) {
    fillColour_ = colour;
}

void PixelSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    x_ = PixelOf(x1);
    y_ = PixelOf(y1);
    LineTo(x2, y2, colour);
}

void PixelSurface::LineTo(float x2, float y2, Colour colour) {
    Shape segment;
    segment.x1 = x_;
    segment.y1 = y_;
    segment.x2 = x_ = PixelOf(x2);
    segment.y2 = y_ = PixelOf(y2);
    segment.colour = Pack(colour);
    segment.width = lineWidth_;
    pending_.push_back(segment);
    ++revision_;
}

void PixelSurface::DrawSegment(int x1, int y1, int x2, int y2, std::uint32_t colour, int width) {
    // Bresenham's line between the two pixels, drawn with a square pen of the line width
    // (covering columns and rows -w/2 .. w/2 - 1 around each point), clipped to the surface.
    const int lo = -(width / 2);
    const int hi = lo + width - 1;
    const PixelBox reach{std::min(x1, x2) + lo, std::min(y1, y2) + lo, std::abs(x2 - x1) + width,
                         std::abs(y2 - y1) + width};
    if (reach.left + reach.width <= 0 || reach.top + reach.height <= 0 || reach.left >= kWidth ||
        reach.top >= kHeight) {
        return;
    }
    auto plot = [&](int x, int y) {
        const int top = std::max(y + lo, 0), bottom = std::min(y + hi, kHeight - 1);
        const int left = std::max(x + lo, 0), right = std::min(x + hi, kWidth - 1);
        for (int py = top; py <= bottom; ++py) {
            std::uint32_t* row = pixels_.data() + static_cast<std::ptrdiff_t>(py) * kWidth;
            for (int px = left; px <= right; ++px) {
                row[px] = colour;
            }
        }
    };
    int x = x1, y = y1;
    const int dx = std::abs(x2 - x), sx = x < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y), sy = y < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x, y);
        if (x == x2 && y == y2) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    Touched(reach);
}

const PixelSurface::Stamp& PixelSurface::StampFor(const Shape& circle) {
    auto fits = [&circle](const Stamp& stamp) {
        return stamp.radiusTwips == circle.radius && stamp.width == circle.width &&
               stamp.solid == circle.solid && (!circle.solid || stamp.fill == circle.fill);
    };
    // Molecules of one colour follow each other often: the last stamp first.
    if (lastStamp_ != nullptr && fits(*lastStamp_)) {
        return *lastStamp_;
    }
    for (const auto& stamp : stamps_) {
        if (fits(*stamp)) {
            lastStamp_ = stamp.get();
            return *stamp;
        }
    }
    const float radiusTwips = circle.radius;
    const int lineWidth = circle.width;
    const bool fillSolid = circle.solid;
    const Colour fillColour = circle.fill;
    auto stamp = std::make_unique<Stamp>();
    stamp->radiusTwips = radiusTwips;
    stamp->width = lineWidth;
    stamp->solid = fillSolid;
    stamp->fill = fillColour;
    // Which pixel is rim ('#'), filling ('o') or not drawn ('.'): a molecule as the mask has
    // it; any other circle as the pixels whose centres lie within the pen's reach of the
    // circle (rim) or inside it (filling).
    const bool molecule = radiusTwips == kMoleculeRadiusTwips && lineWidth == 1;
    const double r = static_cast<double>(radiusTwips) / kTwipsPerPixel;
    stamp->half = molecule ? static_cast<int>(kMoleculeMask.size() / 2)
                           : static_cast<int>(std::ceil(std::max(r, 0.0))) + lineWidth;
    const int size = 2 * stamp->half + 1;
    auto kind = [&](int column, int row) {
        if (molecule) {
            return kMoleculeMask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        }
        const double distance = std::hypot(column - stamp->half, row - stamp->half);
        const double halfPen = lineWidth / 2.0;
        if (distance > r + halfPen) {
            return '.';
        }
        return distance > r - halfPen ? '#' : 'o';
    };
    const std::uint32_t rim = Pack(kRimColour);
    const std::uint32_t fill = Pack(fillColour);
    stamp->pixels.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int row = 0; row < size; ++row) {
        int start = -1;
        for (int column = 0; column <= size; ++column) {
            const char k = column < size ? kind(column, row) : '.';
            const bool drawn = k == '#' || (k == 'o' && fillSolid);
            if (drawn) {
                stamp->pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
                              static_cast<std::size_t>(column)] = k == '#' ? rim : fill;
                if (start < 0) {
                    start = column;
                }
            } else if (start >= 0) {
                stamp->runs.push_back({row, start, column});
                start = -1;
            }
        }
    }
    stamps_.push_back(std::move(stamp));
    lastStamp_ = stamps_.back().get();
    return *lastStamp_;
}

void PixelSurface::Circle(float x, float y, float radius) {
    Shape circle;
    circle.circle = true;
    circle.x = x;
    circle.y = y;
    circle.radius = radius;
    circle.solid = fillSolid_;
    circle.fill = fillColour_;
    circle.width = lineWidth_;
    pending_.push_back(circle);
    ++revision_;
}

void PixelSurface::DrawStamp(const Stamp& stamp, int left, int top) {
    const int size = 2 * stamp.half + 1;
    if (left >= kWidth || top >= kHeight || left + size <= 0 || top + size <= 0) {
        return;
    }
    for (const Stamp::Run& run : stamp.runs) {
        const int y = top + run.row;
        if (y < 0 || y >= kHeight) {
            continue;
        }
        const int from = std::max(left + run.start, 0);
        const int to = std::min(left + run.end, kWidth);
        if (from < to) {
            std::copy_n(
                stamp.pixels.begin() + static_cast<std::ptrdiff_t>(run.row) * size + (from - left),
                to - from, pixels_.begin() + static_cast<std::ptrdiff_t>(y) * kWidth + from);
        }
    }
    Touched({left, top, size, size});
}

void PixelSurface::MoveLabel(float left, float top) {
    labelLeft_ = PixelOf(left);
    labelTop_ = PixelOf(top);
    ++revision_;
}

void PixelSurface::SetLabelVisible(bool visible) {
    if (labelVisible_ != visible) {
        labelVisible_ = visible;
        ++revision_;
    }
}

} // namespace vindeka
