#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>

#include "MainWindowActions.h"
#include "UiFixture.h"
#include "vindeka/drawing/FlaskPicture.h"
#include "vindeka/model/ScreenMapping.h"
#include "vindeka/model/Step.h"

namespace vindeka::ui {
namespace {

using testing::MainWindowFixture;

QRgb Grey(int level) {
    return qRgb(level, level, level);
}

// Pixels of the upright picture: lines are grey 8 on white.
struct PixelCase {
    int column, row;
    int grey;
};

class UprightPicture : public ::testing::TestWithParam<PixelCase> {};

TEST_P(UprightPicture, HasItsLinesWhereTheDrawingPutsThem) {
    const GreyRaster& picture = FlaskPictureFor(false);
    const PixelCase& c = GetParam();
    EXPECT_EQ(picture.At(c.column, c.row), c.grey) << c.column << "," << c.row;
    // The inverted picture is the same mirrored top to bottom.
    const GreyRaster& inverted = FlaskPictureFor(true);
    EXPECT_EQ(inverted.At(c.column, 615 - c.row), c.grey);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, UprightPicture,
    ::testing::Values(PixelCase{190, 87, 8}, PixelCase{187, 150, 8}, PixelCase{192, 219, 8},
                      PixelCase{190, 86, 255},                            // above the tube
                      PixelCase{211, 150, 255}, PixelCase{193, 150, 255}, // the bore
                      PixelCase{230, 100, 8}, PixelCase{235, 219, 8}, PixelCase{141, 159, 8},
                      PixelCase{160, 164, 8}, PixelCase{160, 190, 255}, PixelCase{143, 200, 8},
                      PixelCase{160, 216, 8}, // left stopper block
                      PixelCase{250, 158, 8}, PixelCase{276, 190, 8}, PixelCase{250, 190, 255},
                      PixelCase{140, 220, 8}, PixelCase{145, 220, 8}, PixelCase{146, 220, 255},
                      PixelCase{49, 572, 8}, PixelCase{54, 572, 8}, PixelCase{55, 572, 255},
                      PixelCase{275, 220, 8}, PixelCase{280, 220, 8}, PixelCase{364, 572, 8},
                      PixelCase{370, 572, 8}, PixelCase{210, 400, 255}, PixelCase{200, 589, 8},
                      PixelCase{200, 592, 8}, PixelCase{200, 588, 255}, PixelCase{13, 593, 8},
                      PixelCase{407, 598, 8}, PixelCase{12, 595, 255}, PixelCase{408, 595, 255},
                      PixelCase{200, 599, 255}, PixelCase{200, 615, 255}, PixelCase{0, 0, 255},
                      PixelCase{414, 300, 255}));

TEST(FlaskPictures, AreEightBitGreyAndSmoothOnlyTheLowerLeftCorner) {
    const GreyRaster& picture = FlaskPictureFor(false);
    EXPECT_EQ(picture.width, 415);
    EXPECT_EQ(picture.height, 616);
    int intermediate = 0;
    for (int r = 0; r < picture.height; ++r) {
        for (int c = 0; c < picture.width; ++c) {
            const int level = picture.At(c, r);
            if (level != 8 && level != 255) {
                ++intermediate;
                EXPECT_TRUE(c <= 65 && r >= 573 && r <= 592) << c << "," << r;
            }
        }
    }
    EXPECT_GT(intermediate, 10);
    EXPECT_LT(intermediate, 100);
    // Symmetric about columns 210 and 211 to within a pixel, row by row.
    for (int r = 87; r <= 598; r += 7) {
        int first = -1, last = -1;
        for (int c = 0; c < picture.width; ++c) {
            if (picture.At(c, r) == 8) {
                last = c;
                if (first < 0)
                    first = c;
            }
        }
        ASSERT_GE(first, 0) << r;
        EXPECT_LE(std::abs((first + last) - 421), 2) << "row " << r;
    }
}

class BildSurface : public MainWindowFixture {
protected:
    Bild& bild() { return *window->Surface(); }
    // The program's pixels, which the program draws on and Bild shows.
    PixelSurface& pixels() { return window->Model().Surface(); }
    QRgb At(int column, int row) { return bild().Canvas().pixel(column, row); }
};

TEST_F(BildSurface, ShowsThePictureOverTheBackgroundColourAndAClearKeepsOnlyIt) {
    EXPECT_EQ(bild().size(), QSize(417, 617));
    EXPECT_EQ(bild().contentsRect(), QRect(1, 1, 415, 615));
    EXPECT_EQ(At(190, 100), Grey(8));
    EXPECT_EQ(At(210, 100), Grey(255));
    const QImage before = bild().Canvas().copy();

    pixels().SetFillSolid();
    pixels().SetFillColour({255, 0, 0});
    pixels().Circle(3150, 6070, 100);
    pixels().SetLineWidth(2);
    pixels().Line(0, 0, 6000, 9000, {0, 0, 0});
    bild().Sync();
    EXPECT_NE(bild().Canvas(), before);
    pixels().Clear();
    EXPECT_EQ(bild().Canvas(), before);

    // Even after very many segments the clear gives back just the picture.
    for (int i = 0; i < 5000; ++i) {
        pixels().LineTo(static_cast<float>(i % 6000), static_cast<float>((i * 7) % 9000),
                        {0, 0, 0});
    }
    pixels().Clear();
    bild().Sync();
    EXPECT_EQ(bild().Canvas(), before);

    // What the widget paints is the canvas inside a 1 pixel black border.
    const QImage shown = bild().grab().toImage();
    EXPECT_EQ(shown.pixel(1 + 190, 1 + 100), Grey(8));
    EXPECT_EQ(shown.pixel(1 + 210, 1 + 100), Grey(255));
    QImage onWhite(bild().size(), QImage::Format_RGB32); // the border is painted, not left over
    onWhite.fill(Qt::white);
    bild().render(&onWhite);
    for (const QPoint corner : {QPoint(0, 0), QPoint(416, 0), QPoint(0, 616), QPoint(416, 616)}) {
        EXPECT_EQ(onWhite.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
    }
}

TEST_F(BildSurface, CirclesAreFilledDiscsWithABlackRimClippedAtTheEdges) {
    pixels().SetLineWidth(1);
    pixels().SetFillSolid();
    pixels().SetFillColour({0, 0, 255});
    pixels().Circle(3150, 6070, 100); // centre pixel (210, 404)
    EXPECT_EQ(At(210, 404), qRgb(0, 0, 255));
    EXPECT_EQ(At(214, 404), qRgb(0, 0, 255));
    int rim = 0;
    for (int dx = 5; dx <= 8; ++dx) {
        rim += At(210 + dx, 404) == qRgb(0, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(rim, 1); // one black pixel of outline on the way out
    EXPECT_EQ(At(210 + 9, 404), Grey(255));
    // Partly or wholly off the surface: clipped, no harm done.
    pixels().Circle(-50, -50, 100);
    pixels().Circle(3150, -141, 100);
    pixels().Circle(99999, 99999, 100);
    EXPECT_EQ(At(0, 0), qRgb(0, 0, 255));
}

TEST_F(BildSurface, MoleculesAppearInTheirColourAtTheirMappedPlace) {
    cmdRita_Click(*window);
    window->Timer1().stop();
    SimulationState& s = window->State();
    s.StepSigma = 0;
    s.PosX[1] = 0;
    s.PosY[1] = 0.5; // (3150, 6070) twips: pixel (210, 404)
    s.MoleculeColour[1] = kColourOriginalGas;
    s.PosX[2] = -0.9;
    s.PosY[2] = 1.5; // beside the tube
    s.MoleculeColour[2] = kColourAir;
    for (int i = 3; i <= 200; ++i) { // the rest far right at the floor, out of the way
        s.PosX[i] = 1.24;
        s.PosY[i] = 0;
    }
    Timer1_Timer(*window);
    EXPECT_EQ(At(210, 404), qRgb(255, 0, 0));
    // (-0.9, 1.5): 3150 - 2260 x 0.9 = 1116 and 8770 - 5400 x 1.5 = 670 twips, pixel (74, 44).
    EXPECT_EQ(At(74, 44), qRgb(0, 0, 255));
}

TEST_F(BildSurface, TrajectoryShowsPathCrossLabelAndEndDot) {
    cmdRita_Click(*window);
    window->Timer1().stop();
    // A path of two points along the flask's middle: (0, 0.5) maps to (3150, 6070) twips, the
    // pixel (210, 404); (0.2, 0.5) to (3602, 6070) twips, the pixel (240, 404).
    SimulationState& s = window->State();
    s.TrailCut = 0;
    s.TrailLength = 2;
    s.TrailX[1] = 0;
    s.TrailY[1] = 0.5;
    s.TrailX[2] = 0.2;
    s.TrailY[2] = 0.5;
    Command3_Click(*window);

    // The black path, 2 pixels wide, between the cross and the end dot.
    EXPECT_EQ(At(225, 404), qRgb(0, 0, 0));
    EXPECT_EQ(At(225, 403), qRgb(0, 0, 0));
    // The cross's arms reach 100 twips (6 to 7 pixels) each way: blue, 2 pixels wide, on
    // yellow, 4 pixels wide.
    EXPECT_EQ(At(215, 404), qRgb(0, 0, 128));
    EXPECT_EQ(At(210, 399), qRgb(0, 0, 128));
    EXPECT_EQ(At(205, 402), qRgb(255, 255, 0));
    EXPECT_EQ(At(211, 398), qRgb(255, 255, 0));
    // The green end dot, the size of a molecule.
    EXPECT_EQ(At(240, 404), qRgb(0, 128, 0));
    EXPECT_EQ(At(244, 404), qRgb(0, 128, 0));
    // The label 200 twips right of and 100 twips above the start: (3350, 5970) twips, the
    // pixel (223, 398), inside Bild's 1 pixel border.
    EXPECT_TRUE(StartLabel()->isVisible());
    EXPECT_EQ(StartLabel()->pos(), QPoint(224, 399));
}

TEST_F(BildSurface, SwitchingToTheInvertedPictureAndBackRestoresTheStartPicture) {
    const QImage start = bild().Canvas().copy();
    pixels().SetPicture(FlaskPictureFor(true));
    EXPECT_EQ(At(200, 20), Grey(8)); // the base line now at rows 17-22
    EXPECT_EQ(At(200, 595), Grey(255));
    pixels().SetPicture(FlaskPictureFor(false));
    EXPECT_EQ(bild().Canvas(), start);
}

} // namespace
} // namespace vindeka::ui
