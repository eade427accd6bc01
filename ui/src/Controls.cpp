#include "Controls.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

#include "CaptionButton.h"
#include "Fonts.h"

namespace vindeka::ui {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  int pixelSize, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(SansFont(pixelSize, true));
    label->setAlignment(alignment);
    label->setWordWrap(true);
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
    QObject::connect(box, &QMessageBox::finished, field, focus);
    box->open();
}

QTableWidget* MakeReadOnlyTable(QWidget* parent, const char* name,
                                const std::vector<std::string>& headings, int height) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    QStringList labels;
    for (const std::string& text : headings) {
        labels << QString::fromStdString(text);
    }
    table->setHorizontalHeaderLabels(labels);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setFixedHeight(height);
    return table;
}

} // namespace vindeka::ui
