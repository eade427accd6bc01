#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/drawing/FlaskPicture.h"
#include "vindeka/drawing/PixelBox.h"

namespace vindeka {

// The drawing surface as pixels, kWidth x kHeight (415 x 615), one 32-bit word a pixel, row
// by row. Behind what the simulation draws lies the flask picture at its natural size from the
// top-left corner; the picture is 415 x 616, so its last row falls outside. The desktop shows
// the words as they are, the page puts them on its canvas. Drawing persists until Clear, which
// keeps the picture; coordinates are twips, 15 to a pixel, and everything is clipped at the
// edges. Standard library only.
//
// The clock draws 200 molecules every millisecond while a screen shows some 60 frames a
// second, so drawing only records what to draw, and the pixels are brought up to date when
// somebody reads them: what they then show is exactly what drawing every call at once would
// have shown.
class PixelSurface final : public DrawingSurface {
public:
    static constexpr int kWidth = 415;  // pixels
    static constexpr int kHeight = 615; // pixels

    // How a pixel's colour lies in its word: 0xAARRGGBB for the desktop's images, or bytes
    // R, G, B, A in memory (0xAABBGGRR on a little-endian machine) for the page's canvas.
    enum class Layout { Argb, RgbaBytes };

    explicit PixelSurface(Layout layout);
    ~PixelSurface() override;
    PixelSurface(const PixelSurface&) = delete;
    PixelSurface& operator=(const PixelSurface&) = delete;

    // Takes the picture to show behind the drawing (grey levels; what lies beyond kWidth x
    // kHeight is cut off, and a smaller picture leaves the rest in the plain background).
    // A different picture also removes what was drawn and hides the "start" label, since they
    // belonged to the old picture's mapping; the same picture again changes nothing.
    void SetPicture(const GreyRaster& picture);

    // The pixels as they are now, kWidth words a row.
    const std::uint32_t* Pixels();
    // Counts every change of the pixels or the label: a view repaints when it has moved on.
    std::uint64_t Revision() const { return revision_; }
    // Brings the pixels up to date and gives the rectangles they changed in since the last
    // call, merged into a few (MergeDamage), the whole picture after a new picture: a view
    // that showed the pixels then shows them now by copying these rectangles alone. None when
    // nothing changed.
    std::vector<PixelBox> TakeDamage();

    // The "start" label: shown or not, and its top-left corner in pixels.
    bool LabelVisible() const { return labelVisible_; }
    int LabelLeft() const { return labelLeft_; }
    int LabelTop() const { return labelTop_; }

    void Clear() override;
    void SetLineWidth(int pixels) override;
    void SetFillSolid() override;
    void SetFillColour(Colour colour) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void LineTo(float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float radius) override;
    void MoveLabel(float left, float top) override;
    void SetLabelVisible(bool visible) override;

private:
    struct Stamp;
    struct Shape;
    std::uint32_t Pack(Colour colour) const;
    const Stamp& StampFor(const Shape& circle);
    void Rasterise();
    void DrawSegment(int x1, int y1, int x2, int y2, std::uint32_t colour, int width);
    void DrawStamp(const Stamp& stamp, int left, int top);
    // Records that the pixels in `box` were drawn on: to restore at the next clear, and as
    // changed for the views.
    void Touched(PixelBox box);
    void Damaged(const PixelBox& box);
    // Writes the background (the picture, or the plain colour beyond it) as pixel words into
    // `target`, a whole surface's worth.
    void PaintBackground(std::uint32_t* target) const;

    Layout layout_;
    const GreyRaster* picture_ = nullptr;    // the picture shown, to know when it changes
    std::array<std::uint32_t, 256> greys_{}; // each grey of the picture as a pixel word
    std::uint32_t plain_ = 0;                // the background beyond the picture, likewise
    // The background in pixel words, to restore what the molecules covered with plain
    // copies. Made when first needed, at a run's first clear: a surface that is only shown
    // (the page's first window) never fills this second megabyte.
    std::vector<std::uint32_t> background_;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t revision_ = 0;

    int lineWidth_ = 1; // pixels
    bool fillSolid_ = false;
    Colour fillColour_;
    int x_ = 0, y_ = 0; // drawing position, pixels

    // Drawing calls since the pixels were last brought up to date, and whether a clear came
    // before them. Bounded: a clear empties the list, and the clock clears on every tick.
    std::vector<Shape> pending_;
    bool clearPending_ = false;
    // Areas drawn on since the last clear, restored from the background at the next one.
    std::vector<PixelBox> touched_;
    bool touchedAll_ = false;
    // Areas whose pixels changed since the views last took them; all of them past a bound,
    // so that a surface nobody takes them from stays small.
    std::vector<PixelBox> damage_;
    bool damageAll_ = false;
    // Stamps made so far: one per colour, fill, width and radius in use.
    std::vector<std::unique_ptr<Stamp>> stamps_;
    const Stamp* lastStamp_ = nullptr;

    bool labelVisible_ = false;
    int labelLeft_ = 0, labelTop_ = 0;
};

} // namespace vindeka
