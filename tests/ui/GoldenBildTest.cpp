// The drawing surface shows exactly the pixels it showed before its drawing moved, after the
// seeded runs of GoldenPictures.h.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <cstdint>
#include <cstdio>

#include "GoldenPictures.h"
#include "MainWindowActions.h"
#include "UiFixture.h"

namespace vindeka::ui::testing {
namespace {

using vindeka::testing::GoldenPicture;
using vindeka::testing::kGoldenPictures;
using vindeka::testing::PixelHash;

// Folds red, green and blue row by row from the top, left to right. Alpha and the image's size are
// left out of the hash.
std::uint64_t Hash(const QImage& image) {
    PixelHash hash;
    for (int y = 0; y < image.height(); ++y) {
        // The cast needs a format of 32 bits a pixel. The pointer is fetched anew for each row
        // because scan lines may be padded.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            hash.Add(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
        }
    }
    return hash.Value();
}

class GoldenBild : public MainWindowFixture, public ::testing::WithParamInterface<GoldenPicture> {};

TEST_P(GoldenBild, ShowsTheSamePixelsAsBefore) {
    const GoldenPicture& g = GetParam();
    // The gas comes first: one that turns the flask over wipes a trail already drawn.
    if (g.helium) {
        Ind_Click(*window);
        auto* combo = Find<QComboBox>("Combo1");
        combo->setCurrentIndex(combo->findText(QStringLiteral("Helium")));
        Press(*window, "Indata", "OK");
    }
    // Negative ticks leave the run unstarted; 0 presses start but draws no tick.
    if (g.ticks >= 0) {
        cmdRita_Click(*window);
        window->Timer1().stop(); // the test ticks the clock itself
        for (int i = 0; i < g.ticks; ++i) {
            Timer1_Timer(*window);
        }
    }
    if (g.trajectory) {
        Command3_Click(*window);
    }
    const std::uint64_t hash = Hash(window->Surface()->Canvas());
    // "0x", 16 digits and the terminator take 19 characters, so 32 is ample.
    char shown[32];
    std::snprintf(shown, sizeof shown, "0x%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, g.hash) << g.name << " now hashes to " << shown;
}

// GoogleTest needs these names unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, GoldenBild, ::testing::ValuesIn(kGoldenPictures),
                         [](const ::testing::TestParamInfo<GoldenPicture>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace vindeka::ui::testing
