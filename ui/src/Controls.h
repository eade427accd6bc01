#pragma once

#include <QString>
#include <string>
#include <vector>

#include "vindeka/text/ShownTable.h"

class QTableWidget;
class QWidget;

namespace vindeka::ui {

// What windows show alike beyond their tables: result tables and refusals.

// What a read-only table shows: the headings and rows of the program's table, aligned as it
// says. Only the cells that changed are written.
void ShowTable(QTableWidget* table, const ShownTable& shown);

// Refuses what a field holds: a warning box over `dialog` with the message, and the field to
// put right gets the focus with its text selected for typing over, also after the box closes.
void RefuseField(QWidget* dialog, QWidget* field, const QString& title, const QString& message);

} // namespace vindeka::ui
