#include "Diagram.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Controls.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "PlotView.h"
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

} // namespace

Diagram::Diagram(Program& program, std::function<void()> toggle, std::function<void()> about)
    : program_(program) {
    setObjectName(QStringLiteral("Diagram"));
    captions_.Add([this](Language l) { setWindowTitle(Tr(Msg::DiagramTitle, l)); });
    setFont(SansFont(k975pt, false));
    resize(TwipsRect(DiagramScreen().box).size());

    plot_ = new PlotView(this, "DiagramView",
                         [this](double w, double h) { return program_.RunsDrawing(w, h); });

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
    runsLayout->addWidget(plot_, 1);
    runsLayout->addWidget(table_);
    runsLayout->addWidget(note);
    seriesPanel_ = new SeriesPanel(this, program_.Series());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Flikar"));
    tabs_->addTab(runsPage, QString());
    tabs_->addTab(seriesPanel_, QString());
    captions_.Add([this, note](Language l) {
        ShowTable(table_, program_.TableShown()); // its headings, also while hidden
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
    plot_->Refresh();
    ShowTable(table_, program_.TableShown());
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
