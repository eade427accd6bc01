#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <span>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace vindeka::ui {

// The controls of both windows, made alike: named, placed in pixels, in the windows' face.

// A bold label whose text wraps within its box.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  int pixelSize, Qt::Alignment alignment);
// A one-line editable text box in the regular face.
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QString& text,
                       const QRect& place, int pixelSize);
// A command button with a bold caption that wraps onto centred lines when it must.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, int pixelSize);

// A read-only table of the given columns, fitted to their contents, of a fixed height in
// pixels; and its column headings (UTF-8).
QTableWidget* MakeReadOnlyTable(QWidget* parent, const char* name, int columns, int height);
void SetHeadings(QTableWidget* table, std::span<const std::string> headings);

// Refuses what a field holds: a warning box over `dialog` with the message, and the field to
// put right gets the focus with its text selected for typing over, also after the box closes.
void RefuseField(QWidget* dialog, QWidget* field, const QString& title, const QString& message);

} // namespace vindeka::ui
