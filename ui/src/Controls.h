#pragma once

#include <QString>
#include <string>
#include <vector>

#include "vindeka/text/ShownTable.h"

class QTableWidget;
class QWidget;

namespace vindeka::ui {

// The controls that windows make alike beyond their tables: result tables and refusals.

// A read-only table of the given columns, fitted to their contents, of a fixed height in
// pixels; and what it shows: the headings and rows of the program's table, the first column
// aligned left and the numbers right. Only the cells that changed are written.
QTableWidget* MakeReadOnlyTable(QWidget* parent, const char* name, int columns, int height);
void ShowTable(QTableWidget* table, const ShownTable& shown);

// Refuses what a field holds: a warning box over `dialog` with the message, and the field to
// put right gets the focus with its text selected for typing over, also after the box closes.
void RefuseField(QWidget* dialog, QWidget* field, const QString& title, const QString& message);

} // namespace vindeka::ui
