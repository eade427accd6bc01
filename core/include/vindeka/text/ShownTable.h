#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "vindeka/text/Texts.h"

namespace vindeka {

// A table as a window shows it: the columns' names, then the rows, each cell's text as shown.
// An empty cell shows the "no value" text, so that no cell reads as nothing. The first
// `namingColumns` columns name the row, their texts aligned left; the others hold numbers,
// aligned right so that their digits line up.
struct ShownTable {
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> rows;
    int namingColumns = 1;
    friend bool operator==(const ShownTable&, const ShownTable&) = default;
};

template <std::size_t N>
ShownTable ShowTable(const std::array<std::string, N>& heading,
                     const std::vector<std::array<std::string, N>>& rows, Language language) {
    ShownTable table{{heading.begin(), heading.end()}, {}, 1};
    for (const std::array<std::string, N>& cells : rows) {
        std::vector<std::string>& shown = table.rows.emplace_back(cells.begin(), cells.end());
        for (std::string& cell : shown) {
            if (cell.empty()) {
                cell = Text(Msg::NoValue, language);
            }
        }
    }
    return table;
}

} // namespace vindeka
