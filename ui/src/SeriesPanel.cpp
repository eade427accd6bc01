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
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/text/NumberText.h"

namespace vindeka::ui {

namespace {

const std::array<QColor, 6> kGasColours = {QColor(0, 90, 200),  QColor(200, 40, 40),
                                           QColor(0, 140, 60),  QColor(150, 60, 170),
                                           QColor(220, 120, 0), QColor(0, 150, 160)};
constexpr double kMarkerSize = 7; // px

// A small spread across the row so that equal half-lives do not hide each other: the same
// for the same run number, so the picture repeats with the series.
double Jitter(std::size_t i) {
    return (static_cast<double>((i * 37) % 11) - 5) * 0.035;
}

} // namespace

SeriesPanel::SeriesPanel(QWidget* parent) : QWidget(parent), separator_(UserDecimalSeparator()) {
    setObjectName(QStringLiteral("Serie"));
    chart_ = new QChart;
    chart_->setLocalizeNumbers(true);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart_->setLocale(locale);
    chart_->setTitle(QStringLiteral("Halveringstider i serien"));
    chart_->legend()->setVisible(false);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart_, this);
    view->setObjectName(QStringLiteral("SerieView"));
    view->setRenderHint(QPainter::Antialiasing);

    heading_ = new QLabel(QStringLiteral("Ingen serie ännu: välj ”Kör serie …”."), this);
    heading_->setObjectName(QStringLiteral("SerieRubrik"));
    heading_->setWordWrap(true);

    const SeriesTableCells heading = SeriesTableHeading();
    table_ = MakeReadOnlyTable(this, "SerieTabell", {heading.begin(), heading.end()}, 150);

    sentence_ = new QLabel(this);
    sentence_->setObjectName(QStringLiteral("Slutsats"));
    sentence_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(view, 1);
    layout->addWidget(table_);
    layout->addWidget(sentence_);
}

void SeriesPanel::Show(const SeriesPlan& plan, const std::vector<SeriesRunRecord>& records,
                       bool cancelled) {
    summaries_ = SummariseSeries(plan, records);
    const int done = static_cast<int>(std::count_if(
        records.begin(), records.end(), [](const SeriesRunRecord& r) { return r.finished; }));
    heading_->setText(FromUtf8(SeriesResultHeading(plan, done, cancelled, separator_)));

    // The dots: one row per gas, the first gas at the top.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    auto* time = new QValueAxis;
    time->setTitleText(QStringLiteral("t½ / s"));
    time->setLabelFormat(QStringLiteral("%.0f"));
    auto* rows = new QCategoryAxis;
    rows->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    const auto count = static_cast<double>(summaries_.size());
    rows->setRange(0.5, count + 0.5);
    chart_->addAxis(time, Qt::AlignBottom);
    chart_->addAxis(rows, Qt::AlignLeft);
    // The axis takes its categories from the bottom row up.
    for (std::size_t g = summaries_.size(); g-- > 0;) {
        rows->append(
            FromUtf8(std::string(kGasNames[static_cast<std::size_t>(summaries_[g].gasIndex)])),
            count - static_cast<double>(g) + 0.5);
    }
    double low = 0;
    double high = 1;
    for (std::size_t g = 0; g < summaries_.size(); ++g) {
        const GasSummary& s = summaries_[g];
        const double row = count - static_cast<double>(g);
        const QColor colour = kGasColours[static_cast<std::size_t>(s.gasIndex)];
        auto* dots = new QScatterSeries;
        dots->setMarkerSize(kMarkerSize);
        dots->setColor(colour);
        dots->setBorderColor(colour);
        for (std::size_t i = 0; i < s.halfLives.size(); ++i) {
            dots->append(s.halfLives[i], row + 0.15 + Jitter(i));
            high = std::max(high, s.halfLives[i]);
        }
        chart_->addSeries(dots);
        dots->attachAxis(time);
        dots->attachAxis(rows);
        if (s.standardError) {
            // The mean with two standard errors either side, below the dots.
            auto* bar = new QLineSeries;
            QPen pen(Qt::black);
            pen.setWidth(2);
            bar->setPen(pen);
            bar->append(s.mean - 2 * *s.standardError, row - 0.25);
            bar->append(s.mean + 2 * *s.standardError, row - 0.25);
            chart_->addSeries(bar);
            bar->attachAxis(time);
            bar->attachAxis(rows);
        }
        if (s.n > 0) {
            auto* mean = new QScatterSeries;
            mean->setMarkerSize(kMarkerSize + 4);
            mean->setColor(Qt::black);
            mean->append(s.mean, row - 0.25);
            chart_->addSeries(mean);
            mean->attachAxis(time);
            mean->attachAxis(rows);
        }
    }
    time->setRange(low, high * 1.05);
    time->applyNiceNumbers();

    table_->setRowCount(static_cast<int>(summaries_.size()));
    for (int r = 0; r < static_cast<int>(summaries_.size()); ++r) {
        const SeriesTableCells cells =
            SeriesRowCells(summaries_[static_cast<std::size_t>(r)], separator_);
        for (int c = 0; c < kSeriesTableColumns; ++c) {
            const std::string& text = cells[static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(text.empty() ? QStringLiteral("–") : FromUtf8(text));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
    sentence_->setText(FromUtf8(GrahamSentences(summaries_, separator_)));
}

QString SeriesPanel::TableText() const {
    return FromUtf8(SeriesTableText(summaries_, separator_));
}

} // namespace vindeka::ui
