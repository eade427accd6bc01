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
#include "Texts.h"
#include "Twips.h"
#include "vindeka/diagram/RunTable.h"
#include "vindeka/program/Screens.h"
#include "vindeka/text/NumberText.h"

namespace vindeka::ui {

namespace {

constexpr int kMinWidth = 360; // px

// The user's locale without digit grouping, for the axis numbers.
QLocale AxisLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b, c.alpha);
}

// Shows an axis of the program's: its range, a tick at every one of its ticks, and as many
// decimals as its tick texts have (Qt writes them with the user's separator).
void ShowAxis(QValueAxis* axis, const Axis& shown) {
    axis->setRange(shown.low, shown.high);
    axis->setTickCount(static_cast<int>(std::max<std::size_t>(shown.ticks.size(), 2)));
    const std::string& text = shown.ticks.empty() ? std::string() : shown.ticks.front().text;
    const std::size_t separator = text.find_first_of(".,");
    const auto decimals =
        separator == std::string::npos ? 0 : static_cast<int>(text.size() - separator - 1);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

} // namespace

Diagram::Diagram(Program& program, std::function<void()> toggle, std::function<void()> about)
    : program_(program) {
    setObjectName(QStringLiteral("Diagram"));
    captions_.Add([this](Language l) { setWindowTitle(Tr(Msg::DiagramTitle, l)); });
    setFont(SansFont(k975pt, false));
    resize(TwipsRect(DiagramScreen().box).size());

    chart_ = new QChart;
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(AxisLocale());
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    timeAxis_ = new QValueAxis;
    fractionAxis_ = new QValueAxis;
    ShowAxis(timeAxis_, program_.TimeAxisShown());
    ShowAxis(fractionAxis_, program_.FractionAxisShown());
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(fractionAxis_, Qt::AlignLeft);
    auto* view = new QChartView(chart_, this);
    view->setObjectName(QStringLiteral("DiagramView"));
    view->setRenderHint(QPainter::Antialiasing);

    table_ = MakeReadOnlyTable(this, "Tabell", kRunTableColumns, 170);

    auto* clear =
        captions_.Tip(captions_.Text(new QPushButton(this), Msg::ClearButton), Msg::ClearTip);
    clear->setObjectName(QStringLiteral("Rensa"));
    auto* copy =
        captions_.Tip(captions_.Text(new QPushButton(this), Msg::CopyButton), Msg::CopyTip);
    copy->setObjectName(QStringLiteral("Kopiera"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    auto* note = new QLabel(this);
    note->setWordWrap(true);

    auto* series =
        captions_.Tip(captions_.Text(new QPushButton(this), Msg::SeriesButton), Msg::SeriesTip);
    series->setObjectName(QStringLiteral("KorSerieKnapp"));

    // Two pages: the runs of the main window, and the result of a series.
    auto* runsPage = new QWidget(this);
    auto* runsLayout = new QVBoxLayout(runsPage);
    runsLayout->setContentsMargins(0, 0, 0, 0);
    runsLayout->addWidget(view, 1);
    runsLayout->addWidget(table_);
    runsLayout->addWidget(note);
    seriesPanel_ = new SeriesPanel(this, program_.Series());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Flikar"));
    tabs_->addTab(runsPage, QString());
    tabs_->addTab(seriesPanel_, QString());
    captions_.Add([this, note](Language l) {
        chart_->setTitle(Tr(Msg::RunsChartTitle, l));
        timeAxis_->setTitleText(Tr(Msg::TimeAxisTitle, l));
        fractionAxis_->setTitleText(Tr(Msg::FractionAxisTitle, l));
        SetHeadings(table_, RunTableHeading(l));
        note->setText(FromUtf8(program_.FitNote()));
        tabs_->setTabText(0, Tr(Msg::RunsTab, l));
        tabs_->setTabText(1, Tr(Msg::SeriesTab, l));
        status_->clear(); // it said what was copied, in the language before
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addWidget(copy);
    buttons->addWidget(series);
    buttons->addWidget(status_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    serieDialog_ = new SerieDialog(this, program_, [this] {
        seriesPanel_->Show();
        tabs_->setCurrentWidget(seriesPanel_);
        status_->clear();
        emit SeriesEnded();
    });
    connect(series, &QPushButton::clicked, this, &Diagram::KorSerie_Click);

    connect(clear, &QPushButton::clicked, this, &Diagram::Rensa_Click);
    connect(copy, &QPushButton::clicked, this, &Diagram::Kopiera_Click);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, std::move(toggle));
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, std::move(about));

    refresh_.setInterval(kDiagramRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &Diagram::Refresh);
    captions_.ShowAll(program_.TextLanguage());
}

void Diagram::ShowTexts() {
    captions_.ShowAll(program_.TextLanguage());
    seriesPanel_->ShowTexts();
    serieDialog_->ShowTexts();
    if (isVisible()) {
        Refresh(); // the curves' names
    }
}

Diagram::~Diagram() = default;

void Diagram::PlaceBeside(const QWidget& main) {
    if (placed_) {
        return; // where the user has put it since
    }
    placed_ = true;
    const QRect mainFrame = main.frameGeometry();
    QPoint topLeft(mainFrame.right() + 1 + kDiagramGapPixels, main.geometry().top());
    if (const QScreen* screen = main.screen()) {
        // On a narrow screen (1024 px, say) the window narrows so that both stay in full view;
        // only below its least width does it overlap the main window.
        const QRect available = screen->availableGeometry();
        const int room = available.right() + 1 - topLeft.x();
        resize(std::clamp(room, kMinWidth, TwipsRect(DiagramScreen().box).width()), height());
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
    const std::vector<DiagramCurve> runs = program_.Curves();

    // Curves of runs that are gone (dropped or cleared) go too.
    std::erase_if(curves_, [&](const Curve& curve) {
        const bool kept = std::any_of(runs.begin(), runs.end(), [&](const DiagramCurve& run) {
            return run.number == curve.number;
        });
        if (!kept) {
            chart_->removeSeries(curve.series);
            delete curve.series;
        }
        return !kept;
    });
    for (const DiagramCurve& run : runs) {
        auto it = std::find_if(curves_.begin(), curves_.end(),
                               [&](const Curve& c) { return c.number == run.number; });
        if (it == curves_.end()) {
            Curve curve;
            curve.number = run.number;
            curve.series = new QLineSeries;
            chart_->addSeries(curve.series);
            curve.series->attachAxis(timeAxis_);
            curve.series->attachAxis(fractionAxis_);
            curves_.push_back(curve);
            it = std::prev(curves_.end());
        }
        SyncCurve(*it, run);
    }
    UpdateAxes();
    UpdateTable();
}

void Diagram::SyncCurve(Curve& curve, const DiagramCurve& run) {
    // One replacement of the whole (thinned) curve when its points changed: appending to a
    // series updates the chart once per point, which costs far more.
    if (run.pointCount != curve.pointsTaken || run.storeEvery != curve.storeEvery) {
        const CurvePoints plotted = program_.Points(run.number);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(plotted.seconds.size()));
        for (std::size_t i = 0; i < plotted.seconds.size(); ++i) {
            points.append(QPointF(plotted.seconds[i], plotted.fractions[i]));
        }
        curve.series->replace(points);
    }
    curve.pointsTaken = run.pointCount;
    curve.storeEvery = run.storeEvery;

    if (!curve.styled || curve.current != run.current) {
        curve.styled = true;
        curve.current = run.current;
        QPen pen(ToQColor(RunColour(run.number, run.current)));
        pen.setWidthF(RunPenWidth(run.current));
        curve.series->setPen(pen);
    }
    const QString name = FromUtf8(run.label);
    if (curve.series->name() != name) {
        curve.series->setName(name);
    }
}

void Diagram::UpdateAxes() {
    ShowAxis(timeAxis_, program_.TimeAxisShown());
}

void Diagram::UpdateTable() {
    const std::vector<RunTableCells> rows = program_.TableRows();
    // The columns fit their contents. Each changed cell would make the table measure every
    // cell again before it notes the change, so the widths stay as they are while cells
    // change and are fitted once afterwards.
    QHeaderView& header = *table_->horizontalHeader();
    bool held = false;
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const RunTableCells& cells = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < kRunTableColumns; ++c) {
            const std::string& text = cells[static_cast<std::size_t>(c)];
            const QString shown =
                text.empty() ? Tr(Msg::NoValue, program_.TextLanguage()) : FromUtf8(text);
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
    return FromUtf8(program_.TableText());
}

void Diagram::Rensa_Click() {
    program_.ClearEarlierRuns();
    Refresh();
    status_->clear();
}

void Diagram::Kopiera_Click() {
    const bool series = tabs_->currentWidget() == seriesPanel_;
    QApplication::clipboard()->setText(series ? seriesPanel_->TableText() : TableText());
    status_->setText(
        Tr(series ? Msg::SeriesTableCopied : Msg::TableCopied, program_.TextLanguage()));
}

void Diagram::KorSerie_Click() {
    if (!serieDialog_->isVisible()) {
        serieDialog_->Prepare();
    }
    serieDialog_->show();
    serieDialog_->raise();
}

} // namespace vindeka::ui
