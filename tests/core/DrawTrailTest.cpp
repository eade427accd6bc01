/*
 * Checks the exact sequence of drawing calls that DrawTrail makes for a recorded path. Each test
 * fills the simulation state by hand, draws onto a surface that records its calls as text, and
 * compares the whole list, so a changed order, width, colour or coordinate fails. The expected
 * list is the path itself followed by the shared ending from CrossLabelAndDot. Some tests also
 * check the trail length, because drawing can shorten it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestDoubles.h"
#include "vindeka/model/Trail.h"

namespace vindeka {
namespace {

using testing::RecordingSurface;

// The calls that draw the start cross, the label and the end dot for a start point S and an
// end point E (twips).
std::vector<std::string> CrossLabelAndDot(int sx, int sy, int ex, int ey) {
    auto n = [](int v) { return std::to_string(v); };
    // The order matters: the yellow cross of width 4 comes first and the dark blue one of width 2
    // goes over it, leaving a yellow rim. Offsets are plain twips, so a start at (3172, 8716) puts
    // the label at (3372, 8616).
    return {"MoveLabel " + n(sx + 200) + " " + n(sy - 100),
            "LineWidth 4",
            "Line " + n(sx - 100) + " " + n(sy) + " " + n(sx + 100) + " " + n(sy) + " 255,255,0",
            "Line " + n(sx) + " " + n(sy - 100) + " " + n(sx) + " " + n(sy + 100) + " 255,255,0",
            "LineWidth 2",
            "Line " + n(sx - 100) + " " + n(sy) + " " + n(sx + 100) + " " + n(sy) + " 0,0,128",
            "Line " + n(sx) + " " + n(sy - 100) + " " + n(sx) + " " + n(sy + 100) + " 0,0,128",
            "LineWidth 1",
            "FillColour 0,128,0",
            "Circle " + n(ex) + " " + n(ey) + " 100",
            "LabelVisible 1"};
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class DrawTrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The negative scale makes a larger model y a smaller twip y, which is higher on the
        // picture: y = 0.01 gives 8770 - 54 = 8716.
        state->ScreenOriginY = 8770;
        state->ScreenScaleY = -5400;
    }
    // Trail point i at model (x, y) = (i / 100, i / 100): twips (3150 + 22.6 i, 8770 - 54 i).
    void FillTrail(int points) {
        // Points count from 1, the start point. TrailLength is left alone, so each test sets how
        // many of the filled points belong to the path.
        for (int i = 1; i <= points; ++i) {
            state->TrailX[i] = i / 100.0;
            state->TrailY[i] = i / 100.0;
        }
    }
    std::unique_ptr<SimulationState> state = std::make_unique<SimulationState>();
    RecordingSurface surface;
};

TEST_F(DrawTrailTest, BeforeAnyStartEverythingSitsOnTheModelOrigin) {
    DrawTrail(*state, surface);
    const auto expected = Concat({"FillSolid", "LineWidth 2", "Line 3150 8770 3150 8770 0,0,0"},
                                 CrossLabelAndDot(3150, 8770, 3150, 8770));
    EXPECT_EQ(surface.calls, expected);
}

TEST_F(DrawTrailTest, DrawsOneSegmentPerPointFromTheStart) {
    FillTrail(3);
    state->TrailLength = 3;
    DrawTrail(*state, surface);
    // Points 1..3 map to x 3172, 3195, 3217 and y 8716, 8662, 8608 (rounded down).
    const auto expected =
        Concat({"FillSolid", "LineWidth 2", "Line 3172 8716 3172 8716 0,0,0",
                "LineTo 3172 8716 0,0,0", "LineTo 3195 8662 0,0,0", "LineTo 3217 8608 0,0,0"},
               CrossLabelAndDot(3172, 8716, 3217, 8608));
    EXPECT_EQ(surface.calls, expected);
    // Without a cut, drawing leaves the length as it was.
    EXPECT_EQ(state->TrailLength, 3);
}

TEST_F(DrawTrailTest, LengthOneIsAZeroSegmentWithTheDotOnTheCross) {
    FillTrail(1);
    state->TrailLength = 1;
    DrawTrail(*state, surface);
    const auto expected = Concat(
        {"FillSolid", "LineWidth 2", "Line 3172 8716 3172 8716 0,0,0", "LineTo 3172 8716 0,0,0"},
        CrossLabelAndDot(3172, 8716, 3172, 8716));
    EXPECT_EQ(surface.calls, expected);
}

TEST_F(DrawTrailTest, ACutEndsThePathThereForGoodAndRedrawsTheSame) {
    FillTrail(5);
    state->TrailLength = 5;
    // Points 3 to 5 are still stored, but the path and its dot must end at point 2.
    state->TrailCut = 2;
    DrawTrail(*state, surface);
    const auto expected = Concat({"FillSolid", "LineWidth 2", "Line 3172 8716 3172 8716 0,0,0",
                                  "LineTo 3172 8716 0,0,0", "LineTo 3195 8662 0,0,0"},
                                 CrossLabelAndDot(3172, 8716, 3195, 8662));
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(state->TrailLength, 2);

    // The calls accumulate in a surface, so the second drawing needs its own to be comparable.
    RecordingSurface again;
    DrawTrail(*state, again);
    EXPECT_EQ(again.calls, surface.calls);
}

TEST_F(DrawTrailTest, AfterTheRingWrapsThePathJumpsFromTheStartToPointTwo) {
    FillTrail(19999);
    // The newest point replaces the old point 2: x = 3150 - 0.2 * 2260 = 2698. Points 3 to 19999
    // keep their old values and must not be drawn.
    state->TrailX[2] = -0.2; // recorded after the wrap
    state->TrailY[2] = 0.0;
    state->TrailLength = 2;
    DrawTrail(*state, surface);
    const auto expected = Concat({"FillSolid", "LineWidth 2", "Line 3172 8716 3172 8716 0,0,0",
                                  "LineTo 3172 8716 0,0,0", "LineTo 2698 8770 0,0,0"},
                                 CrossLabelAndDot(3172, 8716, 2698, 8770));
    EXPECT_EQ(surface.calls, expected);
}

TEST_F(DrawTrailTest, TheInvertedMappingTurnsThePathButNotTheLabelOffset) {
    FillTrail(2);
    state->TrailLength = 2;
    state->ScreenOriginY = 490;
    state->ScreenScaleY = 5400;
    DrawTrail(*state, surface);
    // y = 490 + 54 i; the label still stands 100 twips above the start.
    const auto expected = Concat({"FillSolid", "LineWidth 2", "Line 3172 544 3172 544 0,0,0",
                                  "LineTo 3172 544 0,0,0", "LineTo 3195 598 0,0,0"},
                                 CrossLabelAndDot(3172, 544, 3195, 598));
    EXPECT_EQ(surface.calls, expected);
}

} // namespace
} // namespace vindeka
