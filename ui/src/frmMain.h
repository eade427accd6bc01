#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "Captions.h"
#include "ScreenBuilder.h"
#include "vindeka/program/Program.h"

class QMessageBox;
class QPushButton;

namespace vindeka::ui {

class Announcer;
class Bild;
class Diagram;
class FramePacer;
class Indata;

// The main window: the flask with its molecules, the commands, the clock and the outputs.
// It owns the program, whose state it shows and to which it passes the user's commands and
// the clock's ticks, and the input dialog.
class frmMain final : public QWidget {
    Q_OBJECT
public:
    // The source serves every random draw; the program passes a clock-seeded one.
    // `language`: of every window's texts.
    explicit frmMain(std::unique_ptr<UniformSource> source, Language language = Language::Swedish);
    ~frmMain() override;

    Program& Model() { return *program_; }
    SimulationState& State() { return program_->State(); }
    Bild* Surface() const { return bild_; }
    Indata* Dialog() const { return indata_.get(); }
    QTimer& Timer1() { return timer1_; }
    RunHistory& History() { return program_->History(); }
    Diagram* DiagramWindow() const { return diagram_.get(); }
    // What a screen reader was last told of what happened.
    Announcer* Voice() const { return announcer_; }
    QMessageBox* AboutBox() const { return about_; }

    // The commands, one per button, and the clock's tick.
    void cmdRita_Click();
    void cmdPaus_Click();
    void Command1_Click();
    void Command3_Click();
    void Ind_Click();
    void Command2_Click();
    // One tick of the clock; called by hand (as tests do) it also writes the outputs at once.
    void Timer1_Timer();

    // F2: shows the diagram beside this window, or hides it. F1: "Om Vindeka".
    void ToggleDiagram();
    void ShowAbout();
    // Every window's texts in a language from now on, the run, the diagram and a series kept.
    void SetLanguage(Language language);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void BuildControls();
    // What the commands left before the next one, the diagram's own closing included.
    CommandState Before();
    // Shows what the program's commands left: the clock, the windows, "Fortsätt", the outputs.
    void Show(const CommandState& before);
    // Writes Tidruta, NB and NT from the program, only a text that changed.
    void ShowOutputs();
    // The clock's wake, once a display frame while it runs: the ticks the wall clock owes,
    // shown at once.
    void ClockWake();
    // ms on the steady clock the ticks follow, since the window was made.
    double NowMs() const;
    // Marks what ticks changed: the picture, and the outputs, written when the window paints.
    void Ticked();
    // Tells a screen reader what it is to hear: the picture's description when the program has
    // a new one for it (at once after a command, else at most every 2 s), and what happened.
    // Cheap when there is nothing new: after each command and each clock wake.
    void Narrate();

    std::unique_ptr<Program> program_;
    Captions captions_; // this window's texts in the program's language
    QTimer timer1_;
    QElapsedTimer wallClock_; // the steady clock the ticks follow

    Bild* bild_ = nullptr;
    MadeControls made_; // the window's controls by name
    std::unique_ptr<Indata> indata_;
    std::unique_ptr<Diagram> diagram_;
    QMessageBox* about_ = nullptr;
    Announcer* announcer_ = nullptr;
    FramePacer* pacer_ = nullptr; // paints this window at most once per display frame
};

} // namespace vindeka::ui
