#include "Controls.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace vindeka::ui {

namespace {

// The widest piece of a heading between its spaces, in px: where a heading may wrap. A formula's
// spaces are no-break spaces, so it stays whole.
int WidestWord(const QFontMetrics& metrics, const QString& heading) {
    int widest = 0;
    for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

} // namespace

void FitColumns(QTableWidget& table) {
    QHeaderView& header = *table.horizontalHeader();
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setMinimumHeight(0);
    header.setDefaultAlignment(Qt::AlignCenter);
    header.resizeSections(QHeaderView::ResizeToContents);
    // The table's width within its frame and beside the rows' numbers, which the view may not
    // have laid out yet.
    const QHeaderView& numbers = *table.verticalHeader();
    const int room = table.width() - 2 * table.frameWidth() -
                     (numbers.isHidden() ? 0 : numbers.sizeHint().width());
    const int columns = table.columnCount();
    if (header.length() <= room || columns == 0) {
        return;
    }
    const QFontMetrics metrics(header.font());
    std::vector<int> natural(static_cast<std::size_t>(columns));
    std::vector<int> least(static_cast<std::size_t>(columns));
    std::vector<int> margin(static_cast<std::size_t>(columns));
    int naturalSum = 0;
    int leastSum = 0;
    for (int c = 0; c < columns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const QString heading = table.horizontalHeaderItem(c)->text();
        natural[i] = header.sectionSize(c);
        margin[i] = std::max(0, header.sectionSizeHint(c) - metrics.horizontalAdvance(heading));
        least[i] = std::min(
            natural[i], std::max(static_cast<const QAbstractItemView&>(table).sizeHintForColumn(c),
                                 WidestWord(metrics, heading) + margin[i]));
        naturalSum += natural[i];
        leastSum += least[i];
    }
    const int spare = std::max(0, room - leastSum);
    const int given = naturalSum - leastSum;
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setTextElideMode(Qt::ElideNone);
    // Qt draws a heading with its alignment's flags, a wrap among them.
    header.setDefaultAlignment(Qt::AlignCenter | Qt::Alignment::fromInt(Qt::TextWordWrap));
    int tallest = 0;
    for (int c = 0; c < columns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int width = least[i] + (given > 0 ? static_cast<int>(static_cast<long long>(spare) *
                                                                   (natural[i] - least[i]) / given)
                                                : 0);
        header.resizeSection(c, width);
        const QRect used =
            metrics.boundingRect(QRect(0, 0, std::max(1, width - margin[i]), 100 * room),
                                 Qt::TextWordWrap, table.horizontalHeaderItem(c)->text());
        tallest = std::max(tallest, used.height());
    }
    // The header's own height holds one line; the wrapped headings need as many as they take.
    header.setMinimumHeight(header.sizeHint().height() + tallest - metrics.height());
}

void ShowTable(QTableWidget* table, const ShownTable& shown) {
    QStringList labels;
    for (const std::string& text : shown.heading) {
        labels << QString::fromStdString(text);
    }
    bool changed = table->columnCount() != static_cast<int>(labels.size());
    for (int c = 0; !changed && c < labels.size(); ++c) {
        changed = table->horizontalHeaderItem(c)->text() != labels[c];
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
    if (held || changed) {
        FitColumns(*table);
    }
}

} // namespace vindeka::ui
