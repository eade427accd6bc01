#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <string>
#include <vector>

#include "vindeka/text/ShownTable.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace vindeka::ui {

// The controls of both windows, made alike: named, placed in pixels, in the windows' face.

// A label whose text wraps within its box.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  int pixelSize, bool bold, Qt::Alignment alignment);
// A one-line editable text box in the regular face.
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QString& text,
                       const QRect& place, int pixelSize);
// A command button with a bold caption that wraps onto centred lines when it must.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, int pixelSize);

// A read-only table of the given columns, fitted to their contents, of a fixed height in
// pixels; and what it shows: the headings and rows of the program's table, the first column
// aligned left and the numbers right. Only the cells that changed are written.
QTableWidget* MakeReadOnlyTable(QWidget* parent, const char* name, int columns, int height);
void ShowTable(QTableWidget* table, const ShownTable& shown);

// Refuses what a field holds: a warning box over `dialog` with the message, and the field to
// put right gets the focus with its text selected for typing over, also after the box closes.
void RefuseField(QWidget* dialog, QWidget* field, const QString& title, const QString& message);

} // namespace vindeka::ui
