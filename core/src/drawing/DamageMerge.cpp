/*
 * Reduces many changed boxes to fewer rectangles that still cover them, weighing extra pixels
 * against a fixed cost per rectangle. The boxes are clipped to the picture and cut into horizontal
 * bands; within a band neighbours are joined from left to right, and a result that continues one
 * from the band above lengthens it. If the outcome costs as much as the whole picture, that is
 * returned instead.
 */
#include "vindeka/drawing/DamageMerge.h"

#include <algorithm>
#include <cstddef>

namespace vindeka {

namespace {

// A stretch of columns within one band, with the rows its boxes reach (bottom excluded).
struct Span {
    int left = 0, right = 0, top = 0, bottom = 0;
};

long long Area(const Span& s) {
    // Widened before multiplying, so the product is worked out in 64 bits.
    return static_cast<long long>(s.right - s.left) * (s.bottom - s.top);
}

} // namespace

std::vector<PixelBox> MergeDamage(const std::vector<PixelBox>& boxes, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Rounded up, so a last band with fewer rows is counted too.
    const int bands = (height + kDamageBandRows - 1) / kDamageBandRows;
    std::vector<std::vector<Span>> inBand(static_cast<std::size_t>(bands));
    for (const PixelBox& b : boxes) {
        const int left = std::max(b.left, 0), right = std::min(b.left + b.width, width);
        const int top = std::max(b.top, 0), bottom = std::min(b.top + b.height, height);
        // A box that is empty or wholly outside the picture is dropped here, so each span has a
        // positive area.
        if (left >= right || top >= bottom) {
            continue;
        }
        for (int band = top / kDamageBandRows; band * kDamageBandRows < bottom; ++band) {
            const int bandTop = band * kDamageBandRows;
            inBand[static_cast<std::size_t>(band)].push_back(
                {left, right, std::max(top, bandTop), std::min(bottom, bandTop + kDamageBandRows)});
        }
    }
    std::vector<PixelBox> merged;
    // Indices into merged rather than pointers, because merged may move its elements as it grows.
    std::vector<std::size_t> open; // rectangles that reach the bottom of the band before
    std::vector<std::size_t> reaching;
    long long area = 0;
    for (int band = 0; band < bands; ++band) {
        std::vector<Span>& spans = inBand[static_cast<std::size_t>(band)];
        // Sorted by left edge, so a joined span never has to grow to the left.
        std::sort(spans.begin(), spans.end(),
                  [](const Span& a, const Span& b) { return a.left < b.left; });
        const int bandTop = band * kDamageBandRows;
        const int bandBottom = std::min(bandTop + kDamageBandRows, height);
        reaching.clear();
        for (std::size_t i = 0; i < spans.size();) {
            Span joined = spans[i];
            for (++i; i < spans.size(); ++i) {
                const Span& next = spans[i];
                const Span both{joined.left, std::max(joined.right, next.right),
                                std::min(joined.top, next.top),
                                std::max(joined.bottom, next.bottom)};
                // Joining pays unless the pixels added outweigh the rectangle saved. Two 10 x 10
                // spans with 5 columns between them cover 250 pixels joined and 200 apart, so they
                // are joined if a rectangle costs at least 50.
                if (Area(both) > Area(joined) + Area(next) + kDamageRectCost) {
                    break;
                }
                joined = both;
            }
            area += Area(joined);
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t k) {
                return merged[k].left == joined.left &&
                       merged[k].left + merged[k].width == joined.right;
            });
            std::size_t at = merged.size();
            // Only a span that starts at the band's top and has exactly the same columns may
            // lengthen the rectangle above; otherwise the result would cover rows or columns
            // nobody changed.
            if (joined.top == bandTop && above != open.end()) {
                at = *above;
                merged[at].height = joined.bottom - merged[at].top;
            } else {
                merged.push_back({joined.left, joined.top, joined.right - joined.left,
                                  joined.bottom - joined.top});
            }
            // A span that stops short of the band's bottom cannot be continued by the next band.
            if (joined.bottom == bandBottom) {
                reaching.push_back(at);
            }
        }
        open.swap(reaching);
    }
    // One rectangle of the whole picture costs its pixels and one rectangle's cost.
    const auto count = static_cast<long long>(merged.size());
    if (area + kDamageRectCost * (count - 1) >= static_cast<long long>(width) * height) {
        return {{0, 0, width, height}};
    }
    return merged;
}

} // namespace vindeka
