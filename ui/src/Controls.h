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

// The columns fit their contents. When together they are wider than the table, each column
// gives up room towards the least it needs (its widest cell, its heading's widest word), in
// proportion to what it has beyond that, and the headings wrap at their spaces onto as many
// lines as they take; so every column shows whole, without a sideways scroll bar.
void FitColumns(QTableWidget& table);

} // namespace vindeka::ui
