#include "SeriesPanel.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "Controls.h"
#include "LocaleText.h"
#include "Texts.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/text/NumberText.h"

namespace vindeka::ui {

namespace {

QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b, c.alpha);
}

} // namespace

SeriesPanel::SeriesPanel(QWidget* parent, const SeriesSession& session)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("Serie"));
    chart_ = new QChart;
    chart_->setLocalizeNumbers(true);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart_->setLocale(locale);
    chart_->legend()->setVisible(false);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart_, this);
    view->setObjectName(QStringLiteral("SerieView"));
    view->setRenderHint(QPainter::Antialiasing);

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
    layout->addWidget(view, 1);
    layout->addWidget(table_);
    layout->addWidget(sentence_);
    ShowTexts();
}

void SeriesPanel::ShowTexts() {
    chart_->setTitle(Tr(Msg::SeriesChartTitle, session_.TextLanguage()));
    SetHeadings(table_, SeriesTableHeading(session_.TextLanguage()));
    if (session_.HasResult()) {
        Show();
    } else {
        heading_->setText(FromUtf8(session_.Heading()));
    }
}

void SeriesPanel::Show() {
    heading_->setText(FromUtf8(session_.Heading()));
    const SeriesPlot plot = session_.Plot();

    // The dots: one row per gas, the first gas at the top.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    auto* time = new QValueAxis;
    time->setTitleText(Tr(Msg::HalfLifeAxisTitle, session_.TextLanguage()));
    time->setLabelFormat(QStringLiteral("%.0f"));
    time->setRange(plot.halfLives.low, plot.halfLives.high);
    time->setTickCount(static_cast<int>(std::max<std::size_t>(plot.halfLives.ticks.size(), 2)));
    auto* rows = new QCategoryAxis;
    rows->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    rows->setRange(plot.rowsLow, plot.rowsHigh);
    chart_->addAxis(time, Qt::AlignBottom);
    chart_->addAxis(rows, Qt::AlignLeft);
    // The axis takes its categories from the bottom row up.
    for (auto row = plot.rows.rbegin(); row != plot.rows.rend(); ++row) {
        rows->append(FromUtf8(row->name), row->level + 0.5);
    }
    auto attach = [&](QAbstractSeries* series) {
        chart_->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(rows);
    };
    for (const SeriesPlotRow& row : plot.rows) {
        const QColor colour = ToQColor(row.colour);
        auto* dots = new QScatterSeries;
        dots->setMarkerSize(plot.dotPixels);
        dots->setColor(colour);
        dots->setBorderColor(colour);
        for (std::size_t i = 0; i < row.dotsX.size(); ++i) {
            dots->append(row.dotsX[i], row.dotsY[i]);
        }
        attach(dots);
        if (row.hasBar) {
            // The mean with two standard errors either side, below the dots.
            auto* bar = new QLineSeries;
            QPen pen(Qt::black);
            pen.setWidth(plot.barPixels);
            bar->setPen(pen);
            bar->append(row.barLow, row.meanLevel);
            bar->append(row.barHigh, row.meanLevel);
            attach(bar);
        }
        if (row.hasMean) {
            auto* mean = new QScatterSeries;
            mean->setMarkerSize(plot.meanPixels);
            mean->setColor(Qt::black);
            mean->append(row.mean, row.meanLevel);
            attach(mean);
        }
    }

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
