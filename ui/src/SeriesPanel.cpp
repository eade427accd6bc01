/*
 * Lays out the result of a series as heading, plot, table and sentence, each read from the session
 * when shown, so the panel holds no copy of it. ShowTexts, which also ends the constructor, hands
 * over to Show once there is a result.
 */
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

// The session is held by reference, and the plot's callback reads it too, so it must outlive the
// panel.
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
    // Stretch 1 gives the plot the height left over by the others.
    layout->addWidget(plot_, 1);
    layout->addWidget(table_);
    layout->addWidget(sentence_);
    ShowTexts();
}

void SeriesPanel::ShowTexts() {
    ShowTable(table_, session_.TableShown());
    if (session_.HasResult()) {
        Show();
    } else {
        // Without a result the sentence is left untouched.
        heading_->setText(FromUtf8(session_.Heading()));
        plot_->Refresh(); // its title
    }
}

void SeriesPanel::Show() {
    heading_->setText(FromUtf8(session_.Heading()));
    plot_->Refresh();

    ShowTable(table_, session_.TableShown());
    sentence_->setText(FromUtf8(session_.Sentence()));
}

QString SeriesPanel::TableText() const {
    return FromUtf8(session_.TableText());
}

} // namespace vindeka::ui
