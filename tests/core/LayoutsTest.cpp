#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vindeka/program/Layouts.h"
#include "vindeka/program/Screens.h"

// The page's layouts: each shape's forms keep every control of the table with its name, kind,
// caption and keyboard order; every control a pupil taps is tall enough for a finger; what
// stood apart in the table stands apart in the form; a form is mirrored for Arabic by the
// core's one placing.

namespace vindeka {
namespace {

struct Size {
    int width;
    int height;
    LayoutShape shape;
};
// The screens a class has, CSS px, and the shape each is.
const std::vector<Size> kSizes = {
    {390, 844, LayoutShape::PhoneUpright},   {844, 390, LayoutShape::PhoneOnSide},
    {768, 1024, LayoutShape::TabletUpright}, {1024, 768, LayoutShape::Wide},
    {1280, 720, LayoutShape::Wide},          {1366, 768, LayoutShape::Wide}};

bool Tapped(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::TextBox ||
           kind == ControlKind::Chooser || kind == ControlKind::CheckBox;
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// A control of a form at a size, for a failure's message.
std::string Where(const Size& size, const PlacedWindow& form, const PlacedControl& c) {
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " " +
           std::string(form.name) + "." + std::string(c.name);
}

TEST(Layouts, EachSizeHasItsShapeAndOnlyTheWideOnesStandSideBySide) {
    for (const Size& size : kSizes) {
        const Layout layout = LayoutFor(size.width, size.height, Language::Swedish);
        EXPECT_EQ(layout.shape, size.shape) << size.width << " x " << size.height;
        const bool phone =
            size.shape == LayoutShape::PhoneUpright || size.shape == LayoutShape::PhoneOnSide;
        EXPECT_EQ(layout.sideBySide, !phone) << size.width << " x " << size.height;
        EXPECT_EQ(layout.leastTextPixels, 11);
    }
}

TEST(Layouts, FormsKeepEveryControlOfTheTableWithItsCaptionAndKeyboardOrder) {
    for (const Size& size : kSizes) {
        const Layout layout = LayoutFor(size.width, size.height, Language::Swedish);
        const std::vector<PlacedWindow> tables = PlaceAll(Language::Swedish);
        ASSERT_EQ(layout.windows.size(), tables.size());
        for (std::size_t w = 0; w < tables.size(); ++w) {
            const PlacedWindow& form = layout.windows[w];
            const PlacedWindow& table = tables[w];
            EXPECT_EQ(form.name, table.name);
            EXPECT_EQ(form.title, table.title);
            ASSERT_EQ(form.controls.size(), table.controls.size()) << form.name;
            for (std::size_t i = 0; i < table.controls.size(); ++i) {
                const PlacedControl& c = form.controls[i];
                const PlacedControl& t = table.controls[i];
                const std::string where = std::string(form.name) + "." + std::string(c.name);
                EXPECT_EQ(c.name, t.name) << where;
                EXPECT_EQ(c.kind, t.kind) << where;
                EXPECT_EQ(c.caption, t.caption) << where;
                EXPECT_EQ(c.accessibleName, t.accessibleName) << where;
                EXPECT_EQ(c.tabIndex, t.tabIndex) << where;
                EXPECT_EQ(c.within, t.within) << where;
                EXPECT_GE(c.fontPixels, t.fontPixels) << where;
            }
        }
    }
}

TEST(Layouts, EveryControlAPupilTapsIsTallEnoughAndNoneCoversAnother) {
    for (const Size& size : kSizes) {
        const Layout layout = LayoutFor(size.width, size.height, Language::Swedish);
        const int tap =
            size.shape == LayoutShape::PhoneUpright || size.shape == LayoutShape::PhoneOnSide ? 37
                                                                                              : 32;
        const std::vector<PlacedWindow> tables = PlaceAll(Language::Swedish);
        for (std::size_t w = 0; w < tables.size(); ++w) {
            const PlacedWindow& form = layout.windows[w];
            for (std::size_t i = 0; i < form.controls.size(); ++i) {
                const PlacedControl& c = form.controls[i];
                const std::string where = Where(size, form, c);
                if (!Tapped(c.kind) || c.box.width == 0) {
                    continue;
                }
                EXPECT_GE(c.box.height, tap) << where;
                // Within the window's client area, and clear of every other control it was
                // clear of in the table (boxes within the same holder).
                if (c.within.empty()) {
                    EXPECT_LE(c.box.top + c.box.height, form.box.height) << where;
                    EXPECT_LE(c.box.left + c.box.width, form.box.width) << where;
                }
                for (std::size_t j = 0; j < form.controls.size(); ++j) {
                    const PlacedControl& d = form.controls[j];
                    if (j == i || !Tapped(d.kind) || d.within != c.within ||
                        Overlap(tables[w].controls[i].box, tables[w].controls[j].box)) {
                        continue;
                    }
                    EXPECT_FALSE(Overlap(c.box, d.box)) << where << " covers " << d.name;
                }
            }
        }
    }
}

// Every control that shows a text or takes a tap, in every window's form for every shape:
// inside the window's client area and clear of every other such control in the same holder
// that it was clear of in the table, so that no caption hides a field or runs into a button
// (a form places each of them by hand).
TEST(Layouts, NoTextOrControlOfAFormCoversAnotherOrLeavesItsWindow) {
    const auto Shown = [](ControlKind kind) {
        return kind != ControlKind::Line && kind != ControlKind::Surface &&
               kind != ControlKind::Picture;
    };
    const std::vector<PlacedWindow> tables = PlaceAll(Language::Swedish);
    for (const Size& size : kSizes) {
        const Layout layout = LayoutFor(size.width, size.height, Language::Swedish);
        for (std::size_t w = 0; w < tables.size(); ++w) {
            const PlacedWindow& form = layout.windows[w];
            for (std::size_t i = 0; i < form.controls.size(); ++i) {
                const PlacedControl& c = form.controls[i];
                const std::string where = Where(size, form, c);
                if (!Shown(c.kind) || !c.within.empty()) {
                    continue;
                }
                EXPECT_GE(c.box.left, 0) << where;
                EXPECT_GE(c.box.top, 0) << where;
                EXPECT_LE(c.box.left + c.box.width, form.box.width) << where;
                EXPECT_LE(c.box.top + c.box.height, form.box.height) << where;
                for (std::size_t j = i + 1; j < form.controls.size(); ++j) {
                    const PlacedControl& d = form.controls[j];
                    if (!Shown(d.kind) || d.within != c.within ||
                        Overlap(tables[w].controls[i].box, tables[w].controls[j].box)) {
                        continue;
                    }
                    EXPECT_FALSE(Overlap(c.box, d.box)) << where << " covers " << d.name;
                }
            }
        }
    }
}

TEST(Layouts, AStripStandsInOneRowAcrossTheTopOfItsWindow) {
    for (const Size& size : kSizes) {
        const Layout layout = LayoutFor(size.width, size.height, Language::Swedish);
        const PlacedWindow& main = layout.windows[0];
        for (const PlacedWindow& strip : layout.windows) {
            if (strip.role != WindowRole::Strip) {
                continue;
            }
            EXPECT_EQ(strip.box.width, main.box.width) << size.width;
            EXPECT_EQ(strip.box.top, -strip.box.height) << size.width;
            for (const PlacedControl& c : strip.controls) {
                EXPECT_EQ(c.box.top, strip.controls.front().box.top) << c.name;
                EXPECT_LE(c.box.left + c.box.width, strip.box.width) << c.name;
            }
        }
    }
}

TEST(Layouts, AFormIsMirroredRightToLeftByTheCoresPlacing) {
    const Layout swedish = LayoutFor(390, 844, Language::Swedish);
    const Layout arabic = LayoutFor(390, 844, *LanguageFromCode("ar"));
    const PlacedWindow& sv = swedish.windows[0];
    const PlacedWindow& ar = arabic.windows[0];
    ASSERT_TRUE(ar.rightToLeft);
    for (std::size_t i = 0; i < sv.controls.size(); ++i) {
        const PixelBox& a = sv.controls[i].box;
        const PixelBox& b = ar.controls[i].box;
        if (!sv.controls[i].within.empty()) {
            continue;
        }
        // A line's box holds its end points: a pixel wider than the distance between them.
        const int line = sv.controls[i].kind == ControlKind::Line ? 1 : 0;
        EXPECT_EQ(b.left, sv.box.width - a.left - a.width + line) << sv.controls[i].name;
        EXPECT_EQ(b.top, a.top) << sv.controls[i].name;
    }
}

} // namespace
} // namespace vindeka
