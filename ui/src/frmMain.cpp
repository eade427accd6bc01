#include "frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "AboutBox.h"
#include "Accessibility.h"
#include "Bild.h"
#include "Controls.h"
#include "Diagram.h"
#include "Fonts.h"
#include "FramePacer.h"
#include "Indata.h"
#include "LocaleText.h"
#include "PictureStore.h"
#include "ScreenBuilder.h"
#include "SerieDialog.h"
#include "Texts.h"

namespace vindeka::ui {

frmMain::frmMain(std::unique_ptr<UniformSource> source, Language language)
    : program_(std::make_unique<Program>(std::move(source), UserDecimalSeparator(),
                                         PixelSurface::Layout::Argb)) {
    InstallAccessibleRoles(); // before any widget is asked for its role
    const Screen& screen = MainWindowScreen();
    setObjectName(Name(screen.name));
    captions_.Add([this, &screen](Language l) { setWindowTitle(Tr(screen.title, l)); });
    setGeometry(TwipsRect(screen.box));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(screen.background));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(SansFont(screen.fontPixels, screen.bold));

    BuildControls();
    Form_Load();
    pacer_ = new FramePacer(*this);
    // The clock wakes once a display frame and does the ticks owed since its last wake.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(pacer_->FrameMilliseconds());
    connect(&timer1_, &QTimer::timeout, this, &frmMain::ClockWake);
    wallClock_.start();
    // Writing a text box lays its text out anew: while the clock runs, the outputs are written
    // just before the window paints, when the program says, and only a text that changed.
    pacer_->SetBeforePaint([this] {
        if (program_->OutputsDue(NowMs())) {
            ShowOutputs();
        }
    });

    const auto keys = [this](KeyCommand command) {
        if (command == KeyCommand::About) {
            ShowAbout();
        } else if (command == KeyCommand::Diagram) {
            ToggleDiagram();
        }
    };
    diagram_ = std::make_unique<Diagram>(*program_, keys);
    connect(diagram_.get(), &Diagram::SeriesEnded, this, &frmMain::Narrate);
    about_ = MakeAboutBox(this, [this](Language chosen) {
        SetLanguage(chosen);
        ShowAbout(); // again, in the language chosen
    });
    BindKeys(this, keys);
    SetLanguage(language);
    Show(program_->Commands()); // the clock stopped, nothing to continue yet
}

frmMain::~frmMain() = default;

void frmMain::BuildControls() {
    // The surface, the "start" label on it and its two flask pictures are the window's own.
    made_ = BuildScreen(this, MainWindowScreen(), captions_,
                        [this](const Control& c, QWidget* /*parent*/) -> QWidget* {
                            if (c.kind == ControlKind::Surface) {
                                bild_ = new Bild(this, program_->Surface());
                                bild_->setFocusPolicy(Qt::TabFocus);
                                return bild_;
                            }
                            if (c.kind == ControlKind::Picture) {
                                return new PictureStore(Name(c), FlaskPictureFor(c.name == "Bild3"),
                                                        TwipsRect(c.box), bild_);
                            }
                            return c.name == "Label4" ? bild_->StartLabel() : nullptr;
                        });
    bild_->StartLabel()->raise();
    announcer_ = new Announcer(this);

    auto button = [&](std::string_view name) { return static_cast<QPushButton*>(made_[name]); };
    connect(button("cmdRita"), &QPushButton::clicked, this, &frmMain::cmdRita_Click);
    connect(button("cmdPaus"), &QPushButton::clicked, this, &frmMain::cmdPaus_Click);
    connect(button("Command1"), &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(button("Command3"), &QPushButton::clicked, this, &frmMain::Command3_Click);
    connect(button("Ind"), &QPushButton::clicked, this, &frmMain::Ind_Click);
    connect(button("Command2"), &QPushButton::clicked, this, &frmMain::Command2_Click);
}

void frmMain::Form_Load() {
    // The dialog loads hidden and shows the program's start-up fields.
    indata_ = std::make_unique<Indata>(*program_, [this](const CommandState& before) {
        Show(before);
        pacer_->PresentNow(); // a new orientation shows its picture at once
    });
    ShowOutputs();
}

void frmMain::cmdRita_Click() {
    const CommandState before = Before();
    program_->Start();
    Show(before);
}

void frmMain::cmdPaus_Click() {
    const CommandState before = Before();
    program_->Pause();
    Show(before);
}

void frmMain::Command1_Click() {
    const CommandState before = Before();
    program_->Continue();
    Show(before);
}

void frmMain::Command3_Click() {
    const CommandState before = Before();
    program_->ShowTrajectory();
    Show(before);
    pacer_->PresentNow();
}

void frmMain::Ind_Click() {
    const CommandState before = Before();
    program_->OpenDialog();
    Show(before);
}

void frmMain::Command2_Click() {
    const CommandState before = Before();
    program_->Exit();
    Show(before);
    about_->hide();
    indata_->hide();
    hide();
    QCoreApplication::exit(0);
}

CommandState frmMain::Before() {
    // The user may have closed the diagram through its own frame.
    if (program_->Commands().diagramShown && !diagram_->isVisible()) {
        program_->DiagramClosed();
    }
    return program_->Commands();
}

void frmMain::Show(const CommandState& before) {
    const CommandState& now = program_->Commands();
    if (now.clockRunning) {
        timer1_.start();
    } else {
        timer1_.stop();
    }
    ShowOutputs();
    bild_->Sync();
    if (now.dialogShown && !before.dialogShown) {
        // The dialog is the only window on screen while it is open; a series goes on.
        diagram_->SeriesDialog()->hide();
        about_->hide();
        hide();
        indata_->ShowWithConfirmedFields();
    } else if (!now.dialogShown && before.dialogShown) {
        show();
        activateWindow(); // the focus returns to the control that had it, "Indata" mostly
    }
    Narrate();
    if (!diagram_) {
        return;
    }
    if (now.diagramShown && !diagram_->isVisible()) {
        diagram_->PlaceBeside(*this);
        diagram_->show();
        diagram_->raise();
    } else if (!now.diagramShown && diagram_->isVisible()) {
        diagram_->hide();
    }
}

void frmMain::ShowOutputs() {
    ShowControls(made_, program_->MainWindowShown()); // and whether "Fortsätt" takes a click
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing the window through its frame ends the program, as the exit command does.
    event->accept();
    Command2_Click();
}

void frmMain::Timer1_Timer() {
    program_->Tick();
    Ticked();
    ShowOutputs();
}

void frmMain::ClockWake() {
    if (program_->Advance(NowMs()) > 0) {
        Ticked();
        pacer_->PresentNow(); // one wake a frame: what it ticked is painted now
    }
}

double frmMain::NowMs() const {
    return static_cast<double>(wallClock_.nsecsElapsed()) / 1e6;
}

void frmMain::Ticked() {
    bild_->Sync(); // the window paints, and the outputs are written then when they are due
    Narrate();
}

void frmMain::ToggleDiagram() {
    const CommandState before = Before();
    program_->ToggleDiagram();
    Show(before);
}

void frmMain::SetLanguage(Language language) {
    program_->SetLanguage(language);
    captions_.ShowAll(language);
    indata_->ShowTexts();
    diagram_->ShowTexts();
    ShowAboutTexts(about_, language);
    Narrate(); // the picture described in the new language
}

void frmMain::Narrate() {
    if (const std::optional<std::string> description = program_->DescriptionUpdate(NowMs())) {
        bild_->setAccessibleDescription(FromUtf8(*description));
    }
    const std::vector<std::string> sentences = program_->TakeAnnouncements();
    if (!sentences.empty()) {
        // The window on screen speaks: this one, or the dialog in its place.
        (isVisible() || !indata_->isVisible() ? announcer_ : indata_->Voice())->Say(sentences);
    }
}

void frmMain::ShowAbout() {
    about_->show();
    about_->raise();
}

} // namespace vindeka::ui
