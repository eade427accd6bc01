#include "Diagram.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "SerieDialog.h"
#include "SeriesPanel.h"
#include "vindeka/NumberText.h"
#include "vindeka/RunTable.h"

namespace vindeka::ui {

namespace {

constexpr int kWidth = 620;    // px, client area
constexpr int kMinWidth = 360; // px
constexpr int kHeight = 648;   // px, as tall as the main window
constexpr int kGap = 8;        // px between the two windows

// One colour per run number, in turn; an earlier run is drawn in its colour, faint.
const std::array<QColor, 7> kRunColours = {
    QColor(0, 90, 200),  QColor(200, 40, 40), QColor(0, 140, 60),  QColor(150, 60, 170),
    QColor(220, 120, 0), QColor(0, 150, 160), QColor(110, 80, 40),
};
constexpr int kFaintAlpha = 90; // of 255

// The user's locale without digit grouping, for the axis numbers.
QLocale AxisLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString CurveName(const RunRecord& run, const std::string& separator) {
    QString name = FromUtf8(RunLabel(run.apparatus, separator));
    if (run.fit) {
        name += QStringLiteral(":  t½ = ") + FromUtf8(HalfLifeText(*run.fit, separator));
    }
    return name;
}

} // namespace

Diagram::Diagram(RunHistory& history, std::function<void()> toggle, std::function<void()> about,
                 std::function<ApparatusInput()> setup)
    : history_(history), setup_(std::move(setup)), separator_(UserDecimalSeparator()) {
    setObjectName(QStringLiteral("Diagram"));
    setWindowTitle(QStringLiteral("Diagram"));
    setFont(SansFont(k975pt, false));
    resize(kWidth, kHeight);

    chart_ = new QChart;
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(AxisLocale());
    chart_->setTitle(QStringLiteral("Den ursprungliga gasen kvar i E-kolven"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    timeAxis_ = new QValueAxis;
    timeAxis_->setTitleText(QStringLiteral("Tid / s"));
    timeAxis_->setRange(0, 1);
    fractionAxis_ = new QValueAxis;
    fractionAxis_->setTitleText(QStringLiteral("Molbråk"));
    fractionAxis_->setRange(0, 1);
    fractionAxis_->setTickCount(6);
    fractionAxis_->setLabelFormat(QStringLiteral("%.1f"));
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(fractionAxis_, Qt::AlignLeft);
    auto* view = new QChartView(chart_, this);
    view->setObjectName(QStringLiteral("DiagramView"));
    view->setRenderHint(QPainter::Antialiasing);

    const RunTableCells heading = RunTableHeading();
    table_ = MakeReadOnlyTable(this, "Tabell", {heading.begin(), heading.end()}, 170);

    auto* clear = new QPushButton(QStringLiteral("Rensa"), this);
    clear->setObjectName(QStringLiteral("Rensa"));
    clear->setToolTip(QStringLiteral("Tar bort de tidigare körningarna; den senaste blir kvar."));
    auto* copy = new QPushButton(QStringLiteral("Kopiera"), this);
    copy->setObjectName(QStringLiteral("Kopiera"));
    copy->setToolTip(QStringLiteral(
        "Kopierar tabellen som tabbavgränsad text, att klistra in i ett kalkylark."));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    auto* note = new QLabel(
        QStringLiteral("Halveringstiden t½ passas till punkterna med molbråk mellan %1 och %2. "
                       "Index 1 betyder rad 1. Grahams lag: t½ / t½₁ = √(M / M₁) med samma rör "
                       "(d och L) som rad 1.")
            .arg(FromUtf8(FixedText(kFitUpperFraction, 1, separator_)),
                 FromUtf8(FixedText(kFitLowerFraction, 1, separator_))),
        this);
    note->setWordWrap(true);

    auto* series = new QPushButton(QStringLiteral("Kör serie …"), this);
    series->setObjectName(QStringLiteral("KorSerieKnapp"));
    series->setToolTip(QStringLiteral("Kör många körningar av flera gaser i bakgrunden och "
                                      "jämför medelvärdena med Grahams lag."));

    // Two pages: the runs of the main window, and the result of a series.
    auto* runsPage = new QWidget(this);
    auto* runsLayout = new QVBoxLayout(runsPage);
    runsLayout->setContentsMargins(0, 0, 0, 0);
    runsLayout->addWidget(view, 1);
    runsLayout->addWidget(table_);
    runsLayout->addWidget(note);
    seriesPanel_ = new SeriesPanel(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Flikar"));
    tabs_->addTab(runsPage, QStringLiteral("Körningar"));
    tabs_->addTab(seriesPanel_, QStringLiteral("Serie"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addWidget(copy);
    buttons->addWidget(series);
    buttons->addWidget(status_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    serieDialog_ =
        new SerieDialog(this, [this](const SeriesPlan& plan,
                                     const std::vector<SeriesRunRecord>& records, bool cancelled) {
            seriesPanel_->Show(plan, records, cancelled);
            tabs_->setCurrentWidget(seriesPanel_);
            status_->clear();
        });
    connect(series, &QPushButton::clicked, this, &Diagram::KorSerie_Click);

    connect(clear, &QPushButton::clicked, this, &Diagram::Rensa_Click);
    connect(copy, &QPushButton::clicked, this, &Diagram::Kopiera_Click);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, std::move(toggle));
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, std::move(about));

    refresh_.setInterval(kRefreshMilliseconds);
    connect(&refresh_, &QTimer::timeout, this, &Diagram::Refresh);
}

Diagram::~Diagram() = default;

void Diagram::PlaceBeside(const QWidget& main) {
    if (placed_) {
        return; // where the user has put it since
    }
    placed_ = true;
    const QRect mainFrame = main.frameGeometry();
    QPoint topLeft(mainFrame.right() + 1 + kGap, main.geometry().top());
    if (const QScreen* screen = main.screen()) {
        // On a narrow screen (1024 px, say) the window narrows so that both stay in full view;
        // only below its least width does it overlap the main window.
        const QRect available = screen->availableGeometry();
        const int room = available.right() + 1 - topLeft.x();
        resize(std::clamp(room, kMinWidth, kWidth), height());
        topLeft.setX(std::min(topLeft.x(), available.right() + 1 - width()));
        topLeft.setY(std::clamp(topLeft.y(), available.top(),
                                std::max(available.top(), available.bottom() + 1 - height())));
    }
    move(topLeft);
}

void Diagram::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
    refresh_.start();
}

void Diagram::hideEvent(QHideEvent* event) {
    refresh_.stop();
    QWidget::hideEvent(event);
}

void Diagram::Refresh() {
    history_.RefitCurrent();
    const std::vector<const RunRecord*> runs = history_.Runs();

    // Curves of runs that are gone (dropped or cleared) go too.
    std::erase_if(curves_, [&](const Curve& curve) {
        const bool kept = std::any_of(runs.begin(), runs.end(), [&](const RunRecord* run) {
            return run->number == curve.number;
        });
        if (!kept) {
            chart_->removeSeries(curve.series);
            delete curve.series;
        }
        return !kept;
    });
    for (const RunRecord* run : runs) {
        auto it = std::find_if(curves_.begin(), curves_.end(),
                               [&](const Curve& c) { return c.number == run->number; });
        if (it == curves_.end()) {
            Curve curve;
            curve.number = run->number;
            curve.series = new QLineSeries;
            chart_->addSeries(curve.series);
            curve.series->attachAxis(timeAxis_);
            curve.series->attachAxis(fractionAxis_);
            curves_.push_back(curve);
            it = std::prev(curves_.end());
        }
        SyncCurve(*it, *run, run == history_.Current());
    }
    UpdateAxes(runs);
    UpdateTable();
}

void Diagram::SyncCurve(Curve& curve, const RunRecord& run, bool current) {
    std::size_t plotEvery = 1;
    while (run.points.size() / plotEvery > kMaxPlottedPoints) {
        plotEvery *= 2;
    }
    // One replacement of the whole (thinned) curve: appending to a series updates the chart
    // once per point, which costs far more.
    if (run.points.size() != curve.pointsTaken || run.storeEvery != curve.storeEvery) {
        QList<QPointF> points;
        const std::size_t plotted = run.points.size() / plotEvery + 1;
        points.reserve(static_cast<qsizetype>(plotted));
        for (std::size_t i = 0; i < run.points.size(); i += plotEvery) {
            points.append(QPointF(run.points[i].seconds, run.points[i].fraction));
        }
        curve.series->replace(points);
    }
    curve.pointsTaken = run.points.size();
    curve.storeEvery = run.storeEvery;

    if (!curve.styled || curve.current != current) {
        curve.styled = true;
        curve.current = current;
        ApplyPen(curve);
    }
    const QString name = CurveName(run, separator_);
    if (curve.series->name() != name) {
        curve.series->setName(name);
    }
}

void Diagram::ApplyPen(Curve& curve) const {
    QColor colour = kRunColours[static_cast<std::size_t>(curve.number - 1) % kRunColours.size()];
    if (!curve.current) {
        colour.setAlpha(kFaintAlpha);
    }
    QPen pen(colour);
    pen.setWidthF(curve.current ? 2 : 1);
    curve.series->setPen(pen);
}

void Diagram::UpdateAxes(const std::vector<const RunRecord*>& runs) {
    // The time axis covers every run from 0 (or below, for a negative time scale) to the
    // latest time, in round numbers.
    double low = 0;
    double high = 0;
    for (const RunRecord* run : runs) {
        if (!run->points.empty()) {
            for (const CensusPoint* p : {&run->points.front(), &run->points.back()}) {
                low = std::min(low, p->seconds);
                high = std::max(high, p->seconds);
            }
        }
    }
    if (high <= low) {
        high = low + 1;
    }
    // The axis is refitted only when the curves leave it, or fill less than a third of it
    // (after Rensa, say), and then with a quarter to spare: a steady axis while a run grows.
    const double shownLow = timeAxis_->min();
    const double shownHigh = timeAxis_->max();
    const bool outside = low < shownLow || high > shownHigh;
    const bool tooWide = (shownHigh - shownLow) > 3 * (high - low);
    if (outside || tooWide) {
        timeAxis_->setRange(low, high + (high - low) / 4);
        timeAxis_->applyNiceNumbers();
        // Whole seconds unless the run is short.
        const double step = (timeAxis_->max() - timeAxis_->min()) / (timeAxis_->tickCount() - 1);
        timeAxis_->setLabelFormat(step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    }
}

void Diagram::UpdateTable() {
    const std::vector<RunRow> rows = BuildRunTable(history_);
    // The columns fit their contents. Each changed cell would make the table measure every
    // cell again before it notes the change, so the widths stay as they are while cells
    // change and are fitted once afterwards.
    QHeaderView& header = *table_->horizontalHeader();
    bool held = false;
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const RunTableCells cells = RunRowCells(rows[static_cast<std::size_t>(r)], separator_);
        for (int c = 0; c < kRunTableColumns; ++c) {
            const std::string& text = cells[static_cast<std::size_t>(c)];
            const QString shown = text.empty() ? QStringLiteral("–") : FromUtf8(text);
            QTableWidgetItem* item = table_->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            }
            if (item->text() != shown) {
                if (!held) {
                    held = true;
                    header.setSectionResizeMode(QHeaderView::Fixed);
                }
                item->setText(shown);
            }
        }
    }
    if (held) {
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
    }
}

QString Diagram::TableText() const {
    return FromUtf8(RunTableText(BuildRunTable(history_), separator_));
}

void Diagram::Rensa_Click() {
    history_.ClearEarlier();
    Refresh();
    status_->clear();
}

void Diagram::Kopiera_Click() {
    const bool series = tabs_->currentWidget() == seriesPanel_;
    QApplication::clipboard()->setText(series ? seriesPanel_->TableText() : TableText());
    status_->setText(series ? QStringLiteral("Serietabellen är kopierad.")
                            : QStringLiteral("Tabellen är kopierad."));
}

void Diagram::KorSerie_Click() {
    if (!serieDialog_->isVisible()) {
        serieDialog_->Prepare(setup_());
    }
    serieDialog_->show();
    serieDialog_->raise();
}

} // namespace vindeka::ui
