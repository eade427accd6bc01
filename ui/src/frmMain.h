#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "vindeka/Commands.h"
#include "vindeka/GasTable.h"
#include "vindeka/RunHistory.h"
#include "vindeka/SimulationState.h"
#include "vindeka/UniformSource.h"

class QLineEdit;
class QMessageBox;
class QPushButton;

namespace vindeka::ui {

class Bild;
class Diagram;
class FramePacer;
class Indata;
class PictureStore;

// The main window: the flask with its molecules, the commands, the clock and the outputs.
// It owns the one simulation state of the program and the input dialog.
class frmMain final : public QWidget {
    Q_OBJECT
public:
    // The source serves every random draw; the program passes a clock-seeded one.
    explicit frmMain(std::unique_ptr<UniformSource> source);
    ~frmMain() override;

    SimulationState& State() { return *state_; }
    Bild* Surface() const { return bild_; }
    Indata* Dialog() const { return indata_.get(); }
    QTimer& Timer1() { return timer1_; }
    RunHistory& History() { return *history_; }
    Diagram* DiagramWindow() const { return diagram_.get(); }
    QMessageBox* AboutBox() const { return about_; }

    // The commands, one per button, and one tick of the clock with its texts written at once.
    void cmdRita_Click();
    void cmdPaus_Click();
    void Command1_Click();
    void Command3_Click();
    void Ind_Click();
    void Command2_Click();
    void Timer1_Timer();
    // The tick that the running clock's timer gives: as Timer1_Timer, but the texts are
    // written when the window next paints, once per display frame, since writing a text box
    // lays its text out anew (a large share of a tick).
    void TimerTick();

    // F2: shows the diagram beside this window, or hides it. F1: "Om Vindeka".
    void ToggleDiagram();
    void ShowAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void BuildControls();
    // One tick: the model steps and draws, the census goes to the history, and the texts to
    // show wait in pendingOutputs_.
    void Tick();
    // Writes the waiting texts into Tidruta, NB and NT; a box that already shows its text is
    // left alone.
    void ShowOutputs();
    // Shows this window again when the dialog closes, with the diagram if it was open.
    void ShowAfterDialog();
    // Carries out a command's effect on the clock and the windows, as the command state says.
    void Do(Command command);
    // The dialog's confirmation: new gas, apparatus and orientation; the clock stays stopped.
    void ApplyInput(const ApparatusInput& input, const DerivedQuantities& derived);

    std::unique_ptr<SimulationState> state_;
    // The gas and apparatus confirmed in the dialog (its start-up fields until then).
    ApparatusInput input_;
    std::unique_ptr<UniformSource> source_;
    std::string separator_; // the user's decimal separator, UTF-8
    QTimer timer1_;

    Bild* bild_ = nullptr;
    PictureStore* bild2_ = nullptr; // holds the upright flask
    PictureStore* bild3_ = nullptr; // holds the inverted flask
    QLineEdit* tidruta_ = nullptr;
    QLineEdit* nb_ = nullptr;
    QLineEdit* nt_ = nullptr;
    QPushButton* continue_ = nullptr;
    std::unique_ptr<Indata> indata_;
    std::unique_ptr<RunHistory> history_; // every census of the runs, for the diagram
    std::unique_ptr<Diagram> diagram_;
    QMessageBox* about_ = nullptr;
    // What the latest ticks gave to show and has not been written yet.
    struct PendingOutputs {
        bool time = false;
        double shownSeconds = 0;
        bool census = false;
        double moleFraction = 0;
        double weightGrams = 0;
    };
    PendingOutputs pendingOutputs_;
    CommandState commands_;        // what runs and what is shown, as the commands left it
    FramePacer* pacer_ = nullptr;  // paints this window at most once per display frame
    bool presentNextTick_ = false; // a start or Fortsätt shows its first tick at once
};

} // namespace vindeka::ui
