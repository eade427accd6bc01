#pragma once

#include "vindeka/DrawingSurface.h"

namespace vindeka {

// The colour of index 0..15 of the standard 16-colour palette; other indices give black.
Rgb PaletteColour(int index);

} // namespace vindeka
