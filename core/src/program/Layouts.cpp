#include "vindeka/program/Layouts.h"

#include "LayoutForms.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "vindeka/drawing/Twips.h"
#include "vindeka/program/Screens.h"

namespace vindeka {

namespace {

// What each shape asks of every window on it: whether the windows of their own may stand side
// by side, the least height of a control a pupil taps and the least font, both in the form's
// px. A phone's forms are shown at about their own size or a little less (a dialog wider than
// the phone is scaled down to it), so their controls are a little higher than 32 px.
struct ShapeRule {
    LayoutShape shape;
    bool sideBySide;
    int tapPixels;
    int leastFontPixels;
};
constexpr std::array<ShapeRule, 4> kShapeRules = {{
    {LayoutShape::PhoneUpright, false, 37, 11},
    {LayoutShape::PhoneOnSide, false, 37, 11},
    {LayoutShape::TabletUpright, true, 32, 11},
    {LayoutShape::Wide, true, 32, 11},
}};

// Bounds of the shapes, CSS px.
constexpr int kPhoneWidestUpright = 600;
constexpr int kPhoneHighestOnSide = 500;

bool Tapped(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::TextBox ||
           kind == ControlKind::Chooser || kind == ControlKind::CheckBox;
}

// A band of the window across its whole width that holds controls a pupil taps, from `top`
// to `bottom` twips, and how much higher it must grow for the lowest of them to be tall
// enough.
struct TapBand {
    int top;
    int bottom;
    int extra;
};

// The bands of `controls` for controls `tap` twips high: each control a pupil taps, and the
// row of tabs above each set of tab pages; bands that overlap are one.
std::vector<TapBand> TapBands(const std::vector<Control>& controls, int tap) {
    std::vector<TapBand> bands;
    for (const Control& c : controls) {
        if (Tapped(c.kind)) {
            bands.push_back({c.box.top, c.box.top + c.box.height, std::max(0, tap - c.box.height)});
        }
        if (c.kind == ControlKind::TabPage) {
            const auto tabs = std::find_if(controls.begin(), controls.end(),
                                           [&](const Control& t) { return t.name == c.within; });
            if (tabs != controls.end()) {
                const int row = c.box.top - tabs->box.top;
                bands.push_back({tabs->box.top, c.box.top, std::max(0, tap - row)});
            }
        }
    }
    std::sort(bands.begin(), bands.end(),
              [](const TapBand& a, const TapBand& b) { return a.top < b.top; });
    std::vector<TapBand> merged;
    for (const TapBand& band : bands) {
        if (!merged.empty() && band.top < merged.back().bottom) {
            merged.back().bottom = std::max(merged.back().bottom, band.bottom);
            merged.back().extra = std::max(merged.back().extra, band.extra);
        } else {
            merged.push_back(band);
        }
    }
    return merged;
}

// Where a height `y` twips in the window goes once every band above it has grown.
int Lowered(const std::vector<TapBand>& bands, int y) {
    int lowered = y;
    for (const TapBand& band : bands) {
        if (band.bottom <= y) {
            lowered += band.extra;
        }
    }
    return lowered;
}

// `controls` with every control a pupil taps (and every row of tabs) at least `tap` twips
// high, and the window's height `height` twips: each band of them grows downwards and what
// stands below moves down as far, so that nothing overlaps that did not. A frame or a page
// grows with what it holds; a drawing surface keeps its size, and what stands on it moves with
// it. Answers the window's new height.
int GrowForTouch(std::vector<Control>& controls, int height, int tap) {
    const std::vector<TapBand> bands = TapBands(controls, tap);
    const std::vector<Control> before = controls;
    for (Control& c : controls) {
        const int top = c.box.top;
        const int bottom = top + c.box.height;
        const auto holder = std::find_if(before.begin(), before.end(),
                                         [&](const Control& h) { return h.name == c.within; });
        if (!c.within.empty() && holder != before.end() && holder->kind == ControlKind::Surface) {
            c.box.top = Lowered(bands, holder->box.top) + (top - holder->box.top);
            continue;
        }
        c.box.top = Lowered(bands, top);
        if (c.kind == ControlKind::Surface) {
            continue;
        }
        c.box.height = Lowered(bands, bottom) - c.box.top;
        if (Tapped(c.kind)) {
            c.box.height = std::max(c.box.height, tap);
        }
    }
    return Lowered(bands, height);
}

// A strip's buttons in one row across `width` twips, as high as the strip less its margins.
void InOneRow(std::vector<Control>& controls, int width, int height) {
    constexpr int kMargin = 4 * kTwipsPerPixel;
    const int count = static_cast<int>(controls.size());
    const int each = (width - (kMargin * (count + 1))) / std::max(1, count);
    for (int i = 0; i < count; ++i) {
        controls[static_cast<std::size_t>(i)].box = {kMargin + (i * (each + kMargin)), kMargin,
                                                     each, height - (2 * kMargin)};
    }
}

const ShapeRule& RuleOf(LayoutShape shape) {
    return *std::find_if(kShapeRules.begin(), kShapeRules.end(),
                         [shape](const ShapeRule& r) { return r.shape == shape; });
}

// `screen` in its form for `shape`: each control where the form moves it (px, as a window
// laid out left to right) or where it follows the form's size, then grown for touch, every
// font at least the shape's least, placed for `language` by the core's one placing.
PlacedWindow InForm(const Screen& screen, LayoutShape shape, Language language) {
    const ShapeRule& rule = RuleOf(shape);
    const WindowForm* form = FormOf(shape, screen.name);
    TwipsBox box = screen.box;
    if (form != nullptr) {
        box.width = form->widthPixels * kTwipsPerPixel;
        box.height = form->heightPixels * kTwipsPerPixel;
    }
    std::vector<Control> controls(screen.controls.begin(), screen.controls.end());
    for (Control& c : controls) {
        c.box = FollowedBox(screen, c, box.width, box.height);
        c.follows = kKeepsSize;
        c.fontPixels = std::max(c.fontPixels, rule.leastFontPixels);
        if (form == nullptr) {
            continue;
        }
        for (const MovedControl& moved : form->moved) {
            if (moved.control == c.name) {
                c.box = {moved.box.left * kTwipsPerPixel, moved.box.top * kTwipsPerPixel,
                         moved.box.width * kTwipsPerPixel, moved.box.height * kTwipsPerPixel};
                c.fontPixels = std::max(c.fontPixels, moved.fontPixels);
            }
        }
    }
    const bool inOneRow = form != nullptr && form->inOneRow;
    if (inOneRow) {
        InOneRow(controls, box.width, box.height);
    }
    box.height = GrowForTouch(controls, box.height, rule.tapPixels * kTwipsPerPixel);
    if (inOneRow) {
        box.left = 0;
        box.top = -box.height; // across the top of the window it belongs to, above it
    }
    Screen formed = screen;
    formed.box = box;
    formed.controls = controls;
    return Place(formed, language);
}

} // namespace

LayoutShape ShapeOf(int widthPx, int heightPx) {
    const bool upright = heightPx > widthPx;
    if (upright && widthPx < kPhoneWidestUpright) {
        return LayoutShape::PhoneUpright;
    }
    if (!upright && heightPx < kPhoneHighestOnSide) {
        return LayoutShape::PhoneOnSide;
    }
    return upright ? LayoutShape::TabletUpright : LayoutShape::Wide;
}

Layout LayoutFor(int widthPx, int heightPx, Language language) {
    const LayoutShape shape = ShapeOf(widthPx, heightPx);
    Layout layout{.shape = shape, .sideBySide = RuleOf(shape).sideBySide, .windows = {}};
    for (const Screen* screen : AllScreens()) {
        layout.windows.push_back(InForm(*screen, shape, language));
    }
    return layout;
}

} // namespace vindeka
