#include "Controls.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vindeka::ui {

void ShowTable(QTableWidget* table, const ShownTable& shown) {
    QStringList labels;
    for (const std::string& text : shown.heading) {
        labels << QString::fromStdString(text);
    }
    table->setColumnCount(static_cast<int>(labels.size()));
    table->setHorizontalHeaderLabels(labels);
    // The columns fit their contents. Each changed cell would make the table measure every
    // cell again before it notes the change, so the widths stay as they are while cells
    // change and are fitted once afterwards.
    QHeaderView& header = *table->horizontalHeader();
    bool held = false;
    table->setRowCount(static_cast<int>(shown.rows.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const std::vector<std::string>& cells = shown.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < table->columnCount() && c < static_cast<int>(cells.size()); ++c) {
            const QString text = QString::fromStdString(cells[static_cast<std::size_t>(c)]);
            QTableWidgetItem* item = table->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment((c < shown.namingColumns ? Qt::AlignLeft : Qt::AlignRight) |
                                       Qt::AlignVCenter);
                table->setItem(r, c, item);
            }
            if (item->text() != text) {
                if (!held) {
                    held = true;
                    header.setSectionResizeMode(QHeaderView::Fixed);
                }
                item->setText(text);
            }
        }
    }
    if (held) {
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
    }
}

} // namespace vindeka::ui
