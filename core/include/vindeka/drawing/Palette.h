#pragma once

#include <array>

#include "vindeka/drawing/Colour.h"

namespace vindeka {

// The standard 16-colour palette, by index.
inline constexpr std::array<Colour, 16> kPalette = {{
    {0, 0, 0},       // 0 black
    {0, 0, 128},     // 1 blue
    {0, 128, 0},     // 2 green
    {0, 128, 128},   // 3 cyan
    {128, 0, 0},     // 4 red
    {128, 0, 128},   // 5 magenta
    {128, 128, 0},   // 6 dark yellow
    {192, 192, 192}, // 7 light grey
    {128, 128, 128}, // 8 grey
    {0, 0, 255},     // 9 light blue
    {0, 255, 0},     // 10 light green
    {0, 255, 255},   // 11 light cyan
    {255, 0, 0},     // 12 light red
    {255, 0, 255},   // 13 light magenta
    {255, 255, 0},   // 14 yellow
    {255, 255, 255}, // 15 white
}};

// The colour of index 0..15 of the palette; other indices give black. Inline: the step looks
// up every molecule's colour on every tick.
inline Colour PaletteColour(int index) {
    if (index < 0 || index >= static_cast<int>(kPalette.size())) {
        return {};
    }
    return kPalette[static_cast<std::size_t>(index)];
}

} // namespace vindeka
