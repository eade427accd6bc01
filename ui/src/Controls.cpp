#include "Controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTableWidget>

#include "Accessibility.h"
#include "CaptionButton.h"
#include "Fonts.h"

namespace vindeka::ui {

namespace {

// A label paints no background, only its text, yet a repaint of a neighbour that reaches into
// its box sends it a paint, and painting lays the wrapped text out anew. In the main window
// the text boxes Tidruta, NB and NT overlap the bottom rows of the labels above them and are
// repainted with every frame while the clock runs. This filter drops the paints that cannot
// reach the label's text: what shows there is the parent's background either way.
class PaintOnlyNearText final : public QObject {
public:
    explicit PaintOnlyNearText(QLabel* label) : QObject(label), label_(*label) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &label_ || event->type() != QEvent::Paint || label_.autoFillBackground()) {
            return false;
        }
        return !TextRows().intersects(static_cast<QPaintEvent*>(event)->rect());
    }

private:
    // The label's whole width over the rows its text takes, with a pixel to spare above and
    // below; worked out again when the text, box or font has changed.
    QRect TextRows() {
        const int flags = static_cast<int>(label_.alignment()) |
                          (label_.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
        if (label_.text() != text_ || label_.contentsRect() != box_ || label_.font() != font_ ||
            flags != flags_) {
            text_ = label_.text();
            box_ = label_.contentsRect();
            font_ = label_.font();
            flags_ = flags;
            const QRect text = QFontMetrics(font_).boundingRect(box_, flags_, text_);
            rows_ = QRect(0, text.top() - 1, label_.width(), text.height() + 2);
        }
        return rows_;
    }

    QLabel& label_;
    QString text_;
    QRect box_;
    QFont font_;
    int flags_ = 0;
    QRect rows_;
};

} // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  int pixelSize, bool bold, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(SansFont(pixelSize, bold));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    new PaintOnlyNearText(label);
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QString& text,
                       const QRect& place, int pixelSize) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(SansFont(pixelSize, false));
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, int pixelSize) {
    auto* button = new CaptionButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(SansFont(pixelSize, true));
    button->setAutoDefault(false);
    return button;
}

void RefuseField(QWidget* dialog, QWidget* field, const QString& title, const QString& message) {
    auto focus = [field] {
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            edit->selectAll();
        }
    };
    focus();
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, dialog);
    box->setAttribute(Qt::WA_DeleteOnClose);
    ReturnFocusOnClose(box);
    QObject::connect(box, &QMessageBox::finished, field, focus);
    box->open();
}

QTableWidget* MakeReadOnlyTable(QWidget* parent, const char* name, int columns, int height) {
    auto* table = new QTableWidget(0, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setFixedHeight(height);
    return table;
}

void ShowTable(QTableWidget* table, const ShownTable& shown) {
    QStringList labels;
    for (const std::string& text : shown.heading) {
        labels << QString::fromStdString(text);
    }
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
                item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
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
