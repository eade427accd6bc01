#pragma once

#include <string>
#include <vector>

#include "vindeka/text/ShownTable.h"

class QTableWidget;

namespace vindeka::ui {

// What windows show alike beyond their tables: result tables.

// What a read-only table shows: the headings and rows of the program's table, aligned as it
// says. Only the cells that changed are written.
void ShowTable(QTableWidget* table, const ShownTable& shown);

} // namespace vindeka::ui
