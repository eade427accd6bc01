#include "SeriesPanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "Controls.h"
#include "LocaleText.h"
#include "PlotView.h"
#include "Texts.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/text/NumberText.h"

namespace vindeka::ui {

SeriesPanel::SeriesPanel(QWidget* parent, const SeriesSession& session)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("Serie"));
    plot_ = new PlotView(this, "SerieView",
                         [this](double w, double h) { return session_.Drawing(w, h); });

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("SerieRubrik"));
    heading_->setWordWrap(true);

    table_ = MakeReadOnlyTable(this, "SerieTabell", kSeriesTableColumns, 150);

    sentence_ = new QLabel(this);
    sentence_->setObjectName(QStringLiteral("Slutsats"));
    sentence_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(plot_, 1);
    layout->addWidget(table_);
    layout->addWidget(sentence_);
    ShowTexts();
}

void SeriesPanel::ShowTexts() {
    SetHeadings(table_, SeriesTableHeading(session_.TextLanguage()));
    if (session_.HasResult()) {
        Show();
    } else {
        heading_->setText(FromUtf8(session_.Heading()));
        plot_->Refresh(); // its title
    }
}

void SeriesPanel::Show() {
    heading_->setText(FromUtf8(session_.Heading()));
    plot_->Refresh();

    const std::vector<SeriesTableCells> cells = session_.TableRows();
    table_->setRowCount(static_cast<int>(cells.size()));
    for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
        for (int c = 0; c < kSeriesTableColumns; ++c) {
            const std::string& text =
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(
                text.empty() ? Tr(Msg::NoValue, session_.TextLanguage()) : FromUtf8(text));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
    sentence_->setText(FromUtf8(session_.Sentence()));
}

QString SeriesPanel::TableText() const {
    return FromUtf8(session_.TableText());
}

} // namespace vindeka::ui
