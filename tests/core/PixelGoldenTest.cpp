/*
 * Replays each golden picture in a fresh program and compares a hash of the surface's pixels with
 * the stored one. Each picture runs once per pixel layout against the same stored hash, so the
 * hash is taken over colour values, not raw words. The fixed seed makes the run repeatable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "GoldenPictures.h"
#include "ProgramProbe.h"
#include "vindeka/program/Program.h"

namespace vindeka {
namespace {

using testing::GoldenPicture;

// The red, green and blue of a pixel word in either layout.
std::uint64_t Hash(const std::uint32_t* pixels, PixelSurface::Layout layout) {
    testing::PixelHash hash;
    for (int i = 0; i < PixelSurface::kWidth * PixelSurface::kHeight; ++i) {
        const std::uint32_t word = pixels[i];
        if (layout == PixelSurface::Layout::Argb) {
            // Shifts read the word by value: 0x00112233 adds 0x11, 0x22, 0x33. The top byte is
            // left out of the hash.
            hash.Add(static_cast<int>((word >> 16) & 0xff), static_cast<int>((word >> 8) & 0xff),
                     static_cast<int>(word & 0xff));
        } else {
            // Here the order is that of the bytes in memory, so copying them out gives red first
            // whatever the machine's byte order; shifts would not.
            unsigned char bytes[4];
            std::memcpy(bytes, &word, sizeof bytes);
            hash.Add(bytes[0], bytes[1], bytes[2]);
        }
    }
    return hash.Value();
}

class PixelGolden
    : public ::testing::TestWithParam<std::tuple<GoldenPicture, PixelSurface::Layout>> {};

// The core's pixels are the desktop's, in the layout of either view.
TEST_P(PixelGolden, ShowTheDesktopsPixels) {
    const auto& [g, layout] = GetParam();
    Program program(std::make_unique<FixedSeedUniform>(testing::kGoldenSeed), ".", layout);
    if (g.helium) {
        ProgramProbe::OpenDialog(program);
        ASSERT_FALSE(ProgramProbe::ConfirmDialog(program, 1, ProgramProbe::FieldTexts(program)));
    }
    // Zero ticks still starts a run; a negative count leaves the program unstarted.
    if (g.ticks >= 0) {
        ProgramProbe::Start(program);
        for (int i = 0; i < g.ticks; ++i) {
            program.Tick();
        }
    }
    if (g.trajectory) {
        ProgramProbe::ShowTrajectory(program);
    }
    EXPECT_EQ(Hash(program.Surface().Pixels(), layout), g.hash) << g.name;
}

INSTANTIATE_TEST_SUITE_P(Table, PixelGolden,
                         ::testing::Combine(::testing::ValuesIn(testing::kGoldenPictures),
                                            ::testing::Values(PixelSurface::Layout::Argb,
                                                              PixelSurface::Layout::RgbaBytes)),
                         [](const auto& info) {
                             // The suffix keeps the names unique, since each picture occurs once
                             // per layout.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == PixelSurface::Layout::Argb
                                         ? "Argb"
                                         : "Rgba");
                         });

} // namespace
} // namespace vindeka
