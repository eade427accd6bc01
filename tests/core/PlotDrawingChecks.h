/*
 * Helpers for tests of plots: one looks up a drawn text by its exact wording, the other checks
 * that the drawing's points stay within its width and height.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "vindeka/diagram/PlotDrawing.h"

namespace vindeka {

// The text of a drawing that reads `text`, or null.
inline const PlotText* FindText(const PlotDrawing& d, const std::string& text) {
    const auto it = std::find_if(d.texts.begin(), d.texts.end(),
                                 [&](const PlotText& t) { return t.text == text; });
    // The pointer leads into d.texts, so the drawing must outlive it.
    return it == d.texts.end() ? nullptr : &*it;
}

// Everything lies in the box drawn for.
inline void ExpectInside(const PlotDrawing& d) {
    const auto inside = [&](const PlotPoint& p) {
        return p.x >= 0 && p.x <= d.width && p.y >= 0 && p.y <= d.height;
    };
    for (const auto* lines : {&d.lines, &d.curves}) {
        for (const PlotLine& line : *lines) {
            for (const PlotPoint& p : line.points) {
                EXPECT_TRUE(inside(p)) << p.x << ", " << p.y;
            }
        }
    }
    for (const PlotDot& dot : d.dots) {
        EXPECT_TRUE(inside(dot.centre));
    }
    for (const PlotText& text : d.texts) {
        // The anchor is checked and not the extent, so a long text may still run over the edge.
        EXPECT_TRUE(inside(text.at)) << text.text;
    }
}

} // namespace vindeka
