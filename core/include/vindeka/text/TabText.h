#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace vindeka {

// Appends the cells as one line of tab-separated text, for pasting into a spreadsheet.
template <std::size_t N>
void AppendTabLine(std::string& text, const std::array<std::string, N>& cells) {
    for (std::size_t i = 0; i < N; ++i) {
        text += cells[i];
        text += i + 1 < N ? '\t' : '\n';
    }
}

} // namespace vindeka
