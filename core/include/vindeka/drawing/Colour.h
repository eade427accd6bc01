#pragma once

#include <cstdint>

namespace vindeka {

// A colour as red, green and blue levels and an opacity, 0 to 255 each.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    std::uint8_t alpha = 255; // 0 clear .. 255 opaque
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlackColour{0, 0, 0};
inline constexpr Colour kWhiteColour{255, 255, 255};

} // namespace vindeka
