#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vindeka {

// Appends the cells as one line of tab-separated text, for pasting into a spreadsheet.
template <std::size_t N>
void AppendTabLine(std::string& text, const std::array<std::string, N>& cells) {
    for (std::size_t i = 0; i < N; ++i) {
        text += cells[i];
        text += i + 1 < N ? '\t' : '\n';
    }
}

// A whole table as tab-separated lines, for pasting into a spreadsheet: the heading, then one
// line for each of `rows`, its cells as `cellsOf(row)` gives them.
template <std::size_t N, typename Rows, typename CellsOf>
std::string TabTable(const std::array<std::string, N>& heading, const Rows& rows,
                     const CellsOf& cellsOf) {
    std::string text;
    AppendTabLine(text, heading);
    for (const auto& row : rows) {
        AppendTabLine(text, cellsOf(row));
    }
    return text;
}

// The cells of one line of tab-separated text, a table's heading: the first N - 1 tabs
// divide it, and a cell the line lacks is empty.
template <std::size_t N> std::array<std::string, N> SplitTabLine(std::string_view line) {
    std::array<std::string, N> cells;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t tab = i + 1 < N ? line.find('\t') : std::string_view::npos;
        cells[i] = std::string(line.substr(0, tab));
        line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    }
    return cells;
}

} // namespace vindeka
