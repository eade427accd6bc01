#include "frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <limits>
#include <string>

#include "AboutBox.h"
#include "Bild.h"
#include "Controls.h"
#include "Diagram.h"
#include "FlaskPictures.h"
#include "Fonts.h"
#include "FramePacer.h"
#include "Indata.h"
#include "LocaleText.h"
#include "PictureStore.h"
#include "SerieDialog.h"
#include "Twips.h"
#include "vindeka/Clock.h"
#include "vindeka/Commands.h"
#include "vindeka/NumberText.h"
#include "vindeka/Simulation.h"

namespace vindeka::ui {

namespace {

// One edge of the output frame, a 1 pixel line between two points given in twips.
void MakeFrameLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    const QPoint topLeft(Px(std::min(x1, x2)), Px(std::min(y1, y2)));
    const QPoint bottomRight(Px(std::max(x1, x2)), Px(std::max(y1, y2)));
    line->setGeometry(QRect(topLeft, bottomRight));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
}

constexpr double kStartVolume = 0.5;  // litres
constexpr double kStartDiameter = 10; // mm
constexpr int kStartLength = 200;     // mm

// Until the dialog is first confirmed the time scale is the start-up 10 s per model unit,
// which is that of carbon dioxide in a tube of 8 mm by 100 mm (not the 10 mm by 200 mm the
// dialog offers). The diagram names the runs of that time with this apparatus, so that its
// times compare rightly with later runs.
constexpr ApparatusInput kStartupTimeApparatus{kDefaultGasIndex, kStartVolume, 8, 100};

// The time as Tidruta shows it (rounded to single precision), or infinity when it cannot be.
double ShownSeconds(double seconds) {
    return FitsInSingle(seconds) ? static_cast<float>(seconds)
                                 : std::numeric_limits<double>::infinity();
}

} // namespace

frmMain::frmMain(std::unique_ptr<UniformSource> source)
    : state_(std::make_unique<SimulationState>()), source_(std::move(source)),
      separator_(UserDecimalSeparator()), history_(std::make_unique<RunHistory>()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Diffusion av en gas från en E-kolv"));
    // Client area 8955 x 9720 twips with its top-left corner at (495, 345) twips of the screen.
    setGeometry(TwipsRect(495, 345, 8955, 9720));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(SansFont(k975pt, true));

    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(1);
    connect(&timer1_, &QTimer::timeout, this, &frmMain::TimerTick);

    BuildControls();
    Form_Load();
    pacer_ = new FramePacer(*this);
    pacer_->SetBeforePaint([this] { ShowOutputs(); });

    diagram_ = std::make_unique<Diagram>(
        *history_, [this] { ToggleDiagram(); }, [this] { ShowAbout(); }, [this] { return input_; });
    about_ = MakeAboutBox(this);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &frmMain::ToggleDiagram);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &frmMain::ShowAbout);
}

frmMain::~frmMain() = default;

void frmMain::BuildControls() {
    bild_ = new Bild(this);
    bild_->setObjectName(QStringLiteral("Bild"));
    bild_->setGeometry(TwipsRect(240, 240, 6255, 9255));
    bild_->setFont(SansFont(k825pt, false));
    bild_->setFocusPolicy(Qt::TabFocus);
    bild2_ = new PictureStore(QStringLiteral("Bild2"), UprightFlaskPicture(),
                              TwipsRect(240, 120, 1695, 1935), bild_);
    bild3_ = new PictureStore(QStringLiteral("Bild3"), InvertedFlaskPicture(),
                              TwipsRect(4320, 120, 1815, 1935), bild_);
    bild_->SetBackgroundPicture(bild2_->Picture());
    bild_->StartLabel()->raise();

    auto* ind =
        MakeButton(this, "Ind", QStringLiteral("Indata"), TwipsRect(6960, 240, 1575, 615), k12pt);
    auto* start = MakeButton(this, "cmdRita", QStringLiteral(" Starta"),
                             TwipsRect(6960, 1080, 1575, 615), k12pt);
    auto* pause = MakeButton(this, "cmdPaus", QStringLiteral("Paus"),
                             TwipsRect(6960, 1920, 1575, 615), k12pt);
    continue_ = MakeButton(this, "Command1", QStringLiteral("Fortsätt"),
                           TwipsRect(6960, 2760, 1575, 615), k12pt);
    auto* trail = MakeButton(this, "Command3", QStringLiteral("Färdväg för molekyl nr 1"),
                             TwipsRect(6960, 3600, 1575, 615), k975pt);
    auto* outputs =
        MakeLabel(this, "Label5", QStringLiteral("Utdata"), TwipsRect(7080, 4560, 1095, 495),
                  k135pt, Qt::AlignHCenter | Qt::AlignTop);
    outputs->setToolTip(QStringLiteral("F2 visar diagrammet över molbråket med halveringstid "
                                       "(F1: om programmet)."));
    MakeLabel(this, "Label1", QStringLiteral("Tid"), TwipsRect(6960, 5040, 1215, 255), k975pt,
              Qt::AlignHCenter | Qt::AlignTop);
    tidruta_ =
        MakeTextBox(this, "Tidruta", QStringLiteral("0"), TwipsRect(6960, 5280, 1215, 375), k975pt);
    MakeLabel(this, "Label6", QStringLiteral("s"), TwipsRect(8400, 5400, 255, 255), k975pt,
              Qt::AlignLeft | Qt::AlignTop);
    MakeLabel(this, "Label2", QStringLiteral("De ursprunliga gas- molekylernas molbråk i E-kolven"),
              TwipsRect(6840, 5880, 1815, 855), k825pt, Qt::AlignHCenter | Qt::AlignTop);
    nb_ = MakeTextBox(this, "NB", QStringLiteral("1"), TwipsRect(6960, 6600, 1575, 375), k975pt);
    MakeLabel(this, "Label3",
              QStringLiteral("Viktförändringen på kolv med innehåll till följd av gasinnehållet"),
              TwipsRect(6750, 7200, 1935, 855), k825pt, Qt::AlignHCenter | Qt::AlignTop);
    nt_ =
        MakeTextBox(this, "NT", QStringLiteral("0.305"), TwipsRect(6960, 7920, 1215, 375), k825pt);
    MakeLabel(this, "Label7", QStringLiteral("g"), TwipsRect(8400, 8040, 255, 375), k975pt,
              Qt::AlignLeft | Qt::AlignTop);
    auto* exit = MakeButton(this, "Command2", QStringLiteral("    Avsluta programmet"),
                            TwipsRect(6720, 8760, 2055, 735), k975pt);

    MakeFrameLine(this, "Line1", 6720, 4440, 6720, 8520);
    MakeFrameLine(this, "Line2", 8760, 4440, 6720, 4440);
    MakeFrameLine(this, "Line3", 8760, 8520, 8760, 4440);
    MakeFrameLine(this, "Line4", 6720, 8520, 8760, 8520);

    // Keyboard order: " Starta", "Paus", "Fortsätt", the surface, the outputs, the exit,
    // the trajectory, "Indata" (labels take no focus).
    QWidget* order[] = {start, pause, continue_, bild_, nb_, tidruta_, exit, nt_, trail, ind};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    start->setFocus();

    connect(start, &QPushButton::clicked, this, &frmMain::cmdRita_Click);
    connect(pause, &QPushButton::clicked, this, &frmMain::cmdPaus_Click);
    connect(continue_, &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(trail, &QPushButton::clicked, this, &frmMain::Command3_Click);
    connect(ind, &QPushButton::clicked, this, &frmMain::Ind_Click);
    connect(exit, &QPushButton::clicked, this, &frmMain::Command2_Click);

    // Nothing to continue until a run has been started.
    continue_->setEnabled(false);
}

void frmMain::Form_Load() {
    // The dialog loads hidden, selects its default gas, then receives the start-up fields.
    indata_ = std::make_unique<Indata>(
        [this](const ApparatusInput& input, const DerivedQuantities& derived) {
            ShowAfterDialog();
            ApplyInput(input, derived);
        },
        [this] { ShowAfterDialog(); });
    indata_->SetFieldTexts(FromUtf8(DoubleText(kStartVolume, separator_)),
                           FromUtf8(DoubleText(kStartDiameter, separator_)),
                           FromUtf8(WholeText(kStartLength)));
    SetStartupQuantities(*state_);
    input_ = {kDefaultGasIndex, kStartVolume, kStartDiameter, kStartLength};
    history_->SetApparatus(kStartupTimeApparatus);
}

void frmMain::cmdRita_Click() {
    bild_->SetLabelVisible(false);
    PlaceMolecules(*state_, *source_);
    history_->StartRun();
    presentNextTick_ = true;
    Do(Command::Start);
}

void frmMain::cmdPaus_Click() {
    Do(Command::Pause);
}

void frmMain::Command1_Click() {
    bild_->SetLabelVisible(false);
    presentNextTick_ = true;
    Do(Command::Continue);
}

void frmMain::Command3_Click() {
    Do(Command::Trajectory);
    DrawTrail(*state_, *bild_);
    pacer_->PresentNow();
}

void frmMain::Ind_Click() {
    Do(Command::OpenDialog);
}

void frmMain::ShowAfterDialog() {
    Do(Command::CloseDialog);
}

void frmMain::Command2_Click() {
    Do(Command::Exit);
    indata_->hide();
    hide();
    QCoreApplication::exit(0);
}

void frmMain::Do(Command command) {
    // The user may have closed the diagram through its own frame.
    commands_.diagramShown = diagram_->isVisible();
    const CommandState before = commands_;
    commands_ = After(commands_, command);

    continue_->setEnabled(commands_.runStarted);
    if (commands_.clockRunning) {
        timer1_.start();
    } else {
        timer1_.stop();
        ShowOutputs(); // a stopped clock shows the texts of its last tick
    }
    if (commands_.dialogShown && !before.dialogShown) {
        // The dialog is the only window on screen while it is open; a series goes on.
        diagram_->SeriesDialog()->hide();
        about_->hide();
        hide();
        indata_->show();
    } else if (!commands_.dialogShown && before.dialogShown) {
        show();
    }
    if (commands_.diagramShown && !diagram_->isVisible()) {
        diagram_->PlaceBeside(*this);
        diagram_->show();
        diagram_->raise();
    } else if (!commands_.diagramShown && diagram_->isVisible()) {
        diagram_->hide();
    }
    if (command == Command::Exit) {
        about_->hide();
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing the window through its frame ends the program, as the exit command does.
    event->accept();
    Command2_Click();
}

void frmMain::Timer1_Timer() {
    Tick();
    ShowOutputs();
}

void frmMain::TimerTick() {
    Tick();
}

void frmMain::Tick() {
    const TickOutputs out = ClockTick(*state_, *source_, *bild_);
    if (!pendingOutputs_.time) {
        tidruta_->update(); // its new text is set when the window paints
    }
    pendingOutputs_.time = true;
    pendingOutputs_.shownSeconds = out.shownSeconds;
    if (out.census) {
        pendingOutputs_.census = true;
        pendingOutputs_.moleFraction = out.census->moleFraction;
        pendingOutputs_.weightGrams = out.census->weightGrams;
        history_->AddCensus({ShownSeconds(out.shownSeconds), out.census->moleFraction,
                             out.census->originalGas, out.census->inside});
    }
    // The pacer paints the picture and the texts once per display frame.
    if (presentNextTick_) {
        presentNextTick_ = false;
        pacer_->PresentNow();
    }
}

void frmMain::ShowOutputs() {
    auto show = [](QLineEdit* box, const std::string& utf8) {
        const QString text = FromUtf8(utf8);
        if (box->text() != text) {
            box->setText(text);
        }
    };
    if (pendingOutputs_.time) {
        show(tidruta_, RoundedToSingleText(pendingOutputs_.shownSeconds, separator_));
    }
    if (pendingOutputs_.census) {
        show(nb_, RoundedToSingleText(pendingOutputs_.moleFraction, separator_));
        show(nt_, RoundedToSingleText(pendingOutputs_.weightGrams, separator_));
    }
    pendingOutputs_ = {};
}

void frmMain::ToggleDiagram() {
    Do(Command::ToggleDiagram);
}

void frmMain::ShowAbout() {
    about_->show();
    about_->raise();
}

void frmMain::ApplyInput(const ApparatusInput& input, const DerivedQuantities& derived) {
    ApplyDerived(*state_, input, derived);
    input_ = input;
    history_->SetApparatus(input);
    nt_->setText(FromUtf8(RoundedToSingleText(derived.weightChange, separator_)));
    // The picture follows the mapping just set: both belong to the new orientation.
    bild_->SetBackgroundPicture(derived.inverted ? bild3_->Picture() : bild2_->Picture());
    pacer_->PresentNow();
}

} // namespace vindeka::ui
