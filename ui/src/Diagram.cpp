/*
 * Shows the program's diagram state in a window built from a screen table. The handlers change
 * Program first and then copy its state back into the controls, so the window keeps no results of
 * its own. A timer repeats that copy while the window is shown. The constructor must fill made_
 * before it connects anything, and make the series dialog before ShowTexts uses it.
 */
#include "Diagram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "AboutBox.h"
#include "Fonts.h"
#include "LocaleText.h"
#include "PlotView.h"
#include "SerieDialog.h"
#include "Texts.h"
#include "vindeka/program/Screens.h"

namespace vindeka::ui {

Diagram::Diagram(Program& program, const std::function<void(KeyCommand)>& keys)
    : program_(program) {
    const Screen& screen = DiagramScreen();
    setObjectName(Name(screen.name));
    // The caption keeps a reference to the screen table beyond the constructor, so the table must
    // outlive this window.
    captions_.Add([this, &screen](Language l) { setWindowTitle(Tr(screen.title, l)); });
    setFont(SansFont(screen.fontPixels, screen.bold));
    resize(TwipsRect(screen.box).size());
    setMinimumSize(kDiagramLeastWidth, kDiagramLeastHeight);
    // The plots are the window's own: each draws what the program draws for it at its size.
    made_ =
        BuildScreen(this, screen, captions_, [this](const Control& c, QWidget* parent) -> QWidget* {
            if (c.kind != ControlKind::Plot) {
                return nullptr;
            }
            return new PlotView(parent, [this, name = c.name](double w, double h) {
                return program_.Drawing(name, w, h);
            });
        });
    // The cast is unchecked and at() throws for an unknown name, so each name must be a button of
    // the screen table.
    const auto clicked = [this](std::string_view name, void (Diagram::*click)()) {
        connect(static_cast<QAbstractButton*>(made_.at(name)), &QAbstractButton::clicked, this,
                click);
    };
    clicked("Rensa", &Diagram::Rensa_Click);
    clicked("Kopiera", &Diagram::Kopiera_Click);
    clicked("KorSerieKnapp", &Diagram::KorSerie_Click);
    // The tab's index is cast straight to the page, so the tabs must stand in the order of
    // DiagramPage's values. Connected after the build, so tabs added there do not choose a page.
    connect(Tabs(), &QTabWidget::currentChanged, this, [this](int page) {
        program_.ChooseDiagramPage(static_cast<Program::DiagramPage>(page));
        Refresh();
    });

    serieDialog_ = new SerieDialog(this, program_, [this] {
        Refresh(); // the series' page comes to the front with its result
        emit SeriesEnded();
    });
    BindKeys(this, keys);

    refresh_.setInterval(kDiagramRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, [this] {
        if (program_.DiagramFollowsClock()) {
            Refresh();
        }
    });
    ShowTexts();
}

void Diagram::ShowTexts() {
    captions_.ShowAll(program_.TextLanguage());
    serieDialog_->ShowTexts();
    Refresh();
}

Diagram::~Diagram() = default;

QTabWidget* Diagram::Tabs() const {
    return static_cast<QTabWidget*>(made_.at("Flikar"));
}

const PlotView* Diagram::Plot(std::string_view name) const {
    return static_cast<const PlotView*>(made_.at(name));
}

QTableWidget* Diagram::Table(std::string_view name) const {
    return static_cast<QTableWidget*>(made_.at(name));
}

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
        // QRect::right() is the last pixel inside, hence the + 1. With 1024 pixels available from
        // 0, a least width of 400 and x at 724, the room is 300: the width becomes 400 and x moves
        // back to 624. The clamp needs a least width no greater than the table's.
        const int room = available.right() + 1 - topLeft.x();
        resize(std::clamp(room, minimumWidth(), TwipsRect(DiagramScreen().box).width()), height());
        topLeft.setX(std::min(topLeft.x(), available.right() + 1 - width()));
        // For a window taller than the screen the lower limit would lie above the top; max keeps
        // the clamp's bounds in order and the top edge in view.
        topLeft.setY(std::clamp(topLeft.y(), available.top(),
                                std::max(available.top(), available.bottom() + 1 - height())));
    }
    move(topLeft);
}

void Diagram::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Refreshed at once, as the timer's first tick comes only after a full interval.
    Refresh();
    refresh_.start();
}

void Diagram::hideEvent(QHideEvent* event) {
    refresh_.stop();
    QWidget::hideEvent(event);
}

void Diagram::Refresh() {
    ShowControls(made_, program_.DiagramShown());
    // Both plots, so that each holds its texts in the program's language; only the one in
    // front is painted.
    for (const Control& c : DiagramScreen().controls) {
        if (c.kind == ControlKind::Plot) {
            static_cast<PlotView*>(made_.at(c.name))->Refresh();
        }
    }
}

void Diagram::Rensa_Click() {
    program_.ClearEarlierRuns();
    Refresh();
}

void Diagram::Kopiera_Click() {
    QApplication::clipboard()->setText(FromUtf8(program_.CopiedTableText()));
    // Noted before DiagramShown is asked, so that the state shown is the one after the copy. The
    // plots are not refreshed here.
    program_.TableCopied(true);
    ShowControls(made_, program_.DiagramShown());
}

void Diagram::KorSerie_Click() {
    // An open dialog is only brought to the front; preparing it again is kept for one that was
    // closed.
    if (!serieDialog_->isVisible()) {
        serieDialog_->Prepare();
    }
    serieDialog_->show();
    serieDialog_->raise();
}

} // namespace vindeka::ui
