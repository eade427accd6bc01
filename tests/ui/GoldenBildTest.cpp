// What the drawing surface shows after seeded runs, pixel for pixel, as a hash of its pixels:
// the picture before a run, the molecules after the first tick and after 1000 ticks, the
// trajectory, and Helium with the flask upside down. The hashes were taken from the desktop
// program before its drawing moved; any change to a single pixel changes them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "UiFixture.h"

namespace vindeka::ui::testing {
namespace {

// FNV-1a over the red, green and blue of every pixel, row by row.
std::uint64_t PixelHash(const QImage& image) {
    std::uint64_t hash = 1469598103934665603u;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            for (const int channel : {qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) {
                hash = (hash ^ static_cast<std::uint64_t>(channel)) * 1099511628211u;
            }
        }
    }
    return hash;
}

struct GoldenPicture {
    const char* name;
    const char* gas; // confirmed in Indata before the run; empty: the start-up setup
    int ticks;       // after " Starta"; -1: no run at all
    bool trajectory; // "Färdväg för molekyl nr 1" after the ticks
    std::uint64_t hash;
};

void PrintTo(const GoldenPicture& g, std::ostream* out) {
    *out << g.name;
}

class GoldenBild : public MainWindowFixture, public ::testing::WithParamInterface<GoldenPicture> {};

TEST_P(GoldenBild, ShowsTheSamePixelsAsBefore) {
    const GoldenPicture& g = GetParam();
    if (*g.gas != '\0') {
        window->Ind_Click();
        auto* combo = Find<QComboBox>("Combo1");
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(g.gas)));
        window->Dialog()->OK_Click();
    }
    if (g.ticks >= 0) {
        window->cmdRita_Click();
        window->Timer1().stop(); // the test ticks the clock itself
        for (int i = 0; i < g.ticks; ++i) {
            window->Timer1_Timer();
        }
    }
    if (g.trajectory) {
        window->Command3_Click();
    }
    const std::uint64_t hash = PixelHash(window->Surface()->Canvas());
    char shown[32];
    std::snprintf(shown, sizeof shown, "0x%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, g.hash) << g.name << " now hashes to " << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoldenBild,
    ::testing::Values(GoldenPicture{"StartPicture", "", -1, false, 0x2b478e04839640ec},
                      GoldenPicture{"FirstTick", "", 1, false, 0x88542794e26d783d},
                      GoldenPicture{"AfterThousandTicks", "", 1000, false, 0x7175ffb8bb9d4b0f},
                      GoldenPicture{"Trajectory", "", 1000, true, 0x86f718ee6081777c},
                      GoldenPicture{"HeliumUpsideDown", "Helium", 1000, false, 0xe4360c90423e32ba},
                      GoldenPicture{"HeliumTrajectory", "Helium", 1000, true, 0xdd674ad3b0210be2}),
    [](const ::testing::TestParamInfo<GoldenPicture>& info) { return info.param.name; });

} // namespace
} // namespace vindeka::ui::testing
