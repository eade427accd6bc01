#pragma once

// What the drawing surface shows after seeded runs (source FixedSeedUniform(4711), the start-up
// setup or Helium confirmed with the start-up fields), as a hash of its pixels. Taken from the
// desktop program before its drawing moved into the core; the desktop's surface and the core's
// pixels must both give them, pixel for pixel.

#include <cstdint>
#include <ostream>

namespace vindeka::testing {

inline constexpr std::uint32_t kGoldenSeed = 4711;

struct GoldenPicture {
    const char* name;
    bool helium;     // Helium confirmed in Indata before the run, else the start-up setup
    int ticks;       // after " Starta"; -1: no run at all
    bool trajectory; // "Färdväg för molekyl nr 1" after the ticks
    std::uint64_t hash;
};

inline void PrintTo(const GoldenPicture& g, std::ostream* out) {
    *out << g.name;
}

inline constexpr GoldenPicture kGoldenPictures[] = {
    {"StartPicture", false, -1, false, 0x2b478e04839640ec},
    {"FirstTick", false, 1, false, 0x88542794e26d783d},
    {"AfterThousandTicks", false, 1000, false, 0x7175ffb8bb9d4b0f},
    {"Trajectory", false, 1000, true, 0x86f718ee6081777c},
    {"HeliumUpsideDown", true, 1000, false, 0xe4360c90423e32ba},
    {"HeliumTrajectory", true, 1000, true, 0xdd674ad3b0210be2},
};

// FNV-1a over the red, green and blue of every pixel, row by row.
class PixelHash {
public:
    void Add(int red, int green, int blue) {
        for (const int channel : {red, green, blue}) {
            hash_ = (hash_ ^ static_cast<std::uint64_t>(channel)) * 1099511628211u;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 1469598103934665603u;
};

} // namespace vindeka::testing
