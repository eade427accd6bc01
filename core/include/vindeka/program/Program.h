#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/diagram/PlotDrawing.h"
#include "vindeka/diagram/RunHistory.h"
#include "vindeka/diagram/RunTable.h"
#include "vindeka/drawing/PixelSurface.h"
#include "vindeka/input/InputCheck.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/SimulationState.h"
#include "vindeka/model/UniformSource.h"
#include "vindeka/program/ClockPacer.h"
#include "vindeka/program/Commands.h"
#include "vindeka/program/Screens.h"
#include "vindeka/series/SeriesSession.h"
#include "vindeka/text/ShownTable.h"

namespace vindeka {

// The apparatus the dialog's fields hold when the program starts.
inline constexpr ApparatusInput kStartApparatus{kDefaultGasIndex, 0.5, 10, 200};
// Until the dialog is first confirmed, the clock runs on the start-up time scale of 10 s per
// model unit, which is that of carbon dioxide in a tube of 8 mm by 100 mm (not the 10 mm by
// 200 mm the dialog offers). The diagram names the runs of that time with this apparatus, so
// that their times compare rightly with later runs.
inline constexpr ApparatusInput kStartupTimeApparatus{kDefaultGasIndex, 0.5, 8, 100};

// A screen reader's description of the picture changes with every tick; a view refreshes it
// at most this often while the clock runs, ms.
inline constexpr double kDescribeEveryMs = 2000;

// A curve of the diagram draws at most this many points (every 2nd, 4th, ... census of a long
// run), so that redrawing it stays cheap.
inline constexpr std::size_t kMostPlottedPoints = 512;

// One curve of the diagram: which run, whether it is the one going on, its name with the
// half-life, and how many points the run has kept.
struct DiagramCurve {
    int number = 0; // the run's number, 1, 2, ...; names its colour
    bool current = false;
    std::string label;          // "Helium, d = 10 mm, L = 200 mm:  t½ = 27800 ± 4500 s"
    std::size_t pointCount = 0; // points kept so far
};

// The points of one curve, thinned to at most kMostPlottedPoints.
struct CurvePoints {
    std::vector<double> seconds;   // shown time of each point, s
    std::vector<double> fractions; // mole fraction of the original gas, 0..1
};

// The whole program as both front-ends show it: the simulation and its random source, the
// commands and what they leave running and on screen, the texts of the outputs, the input
// dialog's confirmed fields, and the history of runs behind the diagram. A front-end passes
// on the user's actions and the clock's ticks, shows what this holds, and holds no rules of
// its own. Draws in pixels of its own, which both front-ends show as they are.
class Program {
public:
    // `separator`: the decimal separator of the user's regional settings, UTF-8; `layout`:
    // how the view wants the pixels' colours.
    Program(std::unique_ptr<UniformSource> source, std::string separator,
            PixelSurface::Layout layout);

    // " Starta": scatters the molecules, begins a new run and starts the clock.
    void Start();
    // "Paus": stops the clock.
    void Pause();
    // "Fortsätt": the clock runs on with the same molecules.
    void Continue();
    // "Färdväg för molekyl nr 1": stops the clock and draws the tracked molecule's path.
    void ShowTrajectory();
    // "Indata": stops the clock; the dialog takes the main window's place.
    void OpenDialog();
    // The dialog's "OK" with the chooser's gas (-1: none chosen) and the three fields' texts.
    // Either the whole input applies (gas, time scale, weight, orientation, the fields a cancel
    // returns to) and the main window returns with the clock stopped, or nothing changes and
    // the refusal says which field to put right and why.
    std::optional<InputRefusal> ConfirmDialog(int gas, const std::array<std::string, 3>& texts);
    // The same with what the dialog's controls hold: the chooser's gas and the fields' texts;
    // the refusal names the control to put right.
    std::optional<EntryRefusal> ConfirmDialog(const std::vector<ControlHeld>& held);
    // A setup prepared as a link, confirmed as if entered in the dialog: "gas" names a gas in
    // either language; "V", "d" and "L" give the volume, diameter and length with either
    // separator; other names are not the program's, and of a name given twice the first
    // counts. What the link gives replaces what was last confirmed. A refusal changes nothing
    // and names the control to put right; a link with none of the names does nothing.
    std::optional<EntryRefusal> ConfirmLink(const std::vector<LinkParameter>& parameters);
    // Esc or the dialog's close button: the main window returns; nothing changes.
    void CancelDialog();
    // F2: shows or hides the diagram (not while the dialog is open).
    void ToggleDiagram();
    // The diagram was closed through its own window frame.
    void DiagramClosed();
    // "    Avsluta programmet": everything stops, and the program has ended.
    void Exit();
    bool Ended() const { return ended_; }
    // A click on one of the main window's buttons, by its name in the window's table: that
    // button's command above. False, and nothing changes, for a control that has none.
    bool Click(std::string_view button);

    // One tick of the clock: steps and draws the molecules and updates the outputs' texts;
    // on every tenth a census, which the diagram's history records. True on a census.
    bool Tick();
    // A view's wake at `nowMs` (milliseconds on a steady clock): while the clock runs, the
    // ticks the wall clock owes since the last wake (one at once after a start). Returns how
    // many ticked.
    int Advance(double nowMs);
    // Whether a view is to write the outputs now, at `nowMs` (its steady clock, ms): when ticks
    // have changed them since it was last told to, at once while the clock stands and at most
    // every kOutputsEveryMs while it runs. A view told so writes what MainWindowShown gives;
    // after a command it writes them anyway.
    bool OutputsDue(double nowMs);
    // The time until `nowMs` owes no ticks: the view was not seen (a hidden page).
    void HoldClock(double nowMs) { pacer_.Hold(nowMs); }
    // Ticks since the program began, for measuring the tick rate.
    long long TicksDone() const { return ticksDone_; }

    const CommandState& Commands() const { return commands_; }
    // The outputs: Tidruta (s), NB (mole fraction) and NT (g).
    const std::string& TimeText() const { return timeText_; }
    const std::string& FractionText() const { return fractionText_; }
    const std::string& WeightText() const { return weightText_; }
    // The flask is shown upside down (the confirmed gas is lighter than air).
    bool Inverted() const { return inverted_; }
    // The confirmed gas and apparatus, and the fields' texts as last confirmed.
    const ApparatusInput& Input() const { return input_; }
    const std::array<std::string, 3>& FieldTexts() const { return fieldTexts_; }
    // What the main window's outputs show now, and whether "Fortsätt" takes a click (once a
    // run has started); what Indata's chooser and fields show: the input last confirmed.
    std::vector<ControlShown> MainWindowShown() const;
    std::vector<ControlShown> IndataShown() const;
    const std::string& Separator() const { return separator_; }
    // The language of every text the program gives: refusals, the diagram's labels, table and
    // note, the series' texts. Swedish until set; a change keeps the run, the diagram and the
    // series as they are.
    Language TextLanguage() const { return language_; }
    void SetLanguage(Language language) {
        language_ = language;
        series_.SetLanguage(language);
        describeNow_ = true;
        copied_.reset(); // it said what was copied in the language before
    }

    // The diagram: every run of the history, oldest first, the one going on refitted; the
    // points of the run with the given number (none when there is no such run); and the
    // comparison table: its rows, as a window shows it, and as tab-separated text.
    std::vector<DiagramCurve> Curves();
    CurvePoints Points(int runNumber) const;
    std::vector<RunRow> Table();
    ShownTable TableShown();
    std::string TableText();
    // The axes of the runs' plot, and the note under it on the fit and Graham's law.
    Axis TimeAxisShown() const { return timeAxis_.Shown(separator_); }
    Axis FractionAxisShown() const { return FractionAxis(separator_); }
    // The runs' plot, every curve as Curves and Points give it, drawn for a box of `width` x
    // `height` px.
    PlotDrawing RunsDrawing(double width, double height);
    std::string FitNote() const;
    // "Rensa": removes the earlier runs; the one going on stays.
    void ClearEarlierRuns();

    // The diagram's pages under its tabs: the runs', and the series' result.
    enum class DiagramPage { Runs, Series };
    // A tab chosen; the series' page also comes to the front when a series has ended.
    void ChooseDiagramPage(DiagramPage page) { diagramPage_ = page; }
    // "Kopiera": the table of the page in front as tab-separated text, for the clipboard.
    std::string CopiedTableText();
    // Whether the clipboard took that text (a browser may refuse it); the status says so.
    void TableCopied(bool taken);
    // What the diagram's controls show now: the page in front, both pages' tables, the note
    // under the runs' plot, the series' heading and its sentences on Graham's law, and the
    // status of a copy. A series that has ended since the last call brings its page to the
    // front.
    std::vector<ControlShown> DiagramShown();
    // What the diagram's plot of that name (KorningarBild, SerieView) shows, drawn for a box
    // of `width` x `height` px; nothing for any other name.
    PlotDrawing Drawing(std::string_view plot, double width, double height);
    // Whether the page in front grows as the clock runs (the runs', not a series' result), so
    // that a view showing the diagram shows it anew every kDiagramRefreshMs.
    bool DiagramFollowsClock() const { return diagramPage_ == DiagramPage::Runs; }

    // For a screen reader. The picture's description: the gas, how many of its molecules are
    // still in the flask out of how many, the flask's stand, the shown time and whether the
    // run goes on, in the program's language.
    std::string PictureDescription() const;
    // The description when a view is to show it anew at `nowMs` (a steady clock, ms): at once
    // after a command or a change of language, otherwise when it has changed and
    // kDescribeEveryMs have passed since it was last shown; nothing otherwise.
    std::optional<std::string> DescriptionUpdate(double nowMs);
    // What has happened since the last call, a sentence each, oldest first: a start, a pause,
    // a continuation, the trajectory, half of the original gas gone from the flask, its mole
    // fraction below the fit's lower end, a series ended. (A refused input is not among them:
    // its message box is read out as it opens.)
    std::vector<std::string> TakeAnnouncements();

    // The series of runs: its dialog, its runs and its result.
    SeriesSession& Series() { return series_; }
    // "Kör serie …": opens the series dialog for the apparatus of Indata.
    void OpenSeriesDialog(std::uint32_t freshSeed) { series_.Open(input_, freshSeed); }
    // "Kör" with what the series dialog's controls hold (the gases ticked, the runs, the
    // seed), on a machine with `processors`: the series starts, or the refusal names the entry
    // to put right.
    std::optional<EntryRefusal> StartSeries(const std::vector<ControlHeld>& held, int processors);
    // What the series dialog's controls show now: the captions with a number, the tube, the
    // status line and the stop button's caption, and which controls take input (none of the
    // entries while a series runs). With `entries`, also what the entries hold and the ticks,
    // as the dialog was filled: when it opens and when a series ends, not while the user types.
    std::vector<ControlShown> SeriesDialogShown(bool entries) const;

    // The drawing surface: the flask picture of the present orientation with the molecules,
    // or the trajectory, over it.
    PixelSurface& Surface() { return surface_; }
    SimulationState& State() { return *state_; }
    // The runs behind the diagram; tests and benchmarks fill it with runs of their own.
    RunHistory& History() { return history_; }

private:
    void Do(Command command) {
        commands_ = After(commands_, command);
        describeNow_ = true;
    }
    void Announce(std::string sentence) { announcements_.push_back(std::move(sentence)); }
    // The census's news for a screen reader: half of the original gas gone, or little left.
    void AnnounceCensus(int originalInFlask, double moleFraction);
    void HistoryChanged() { timeAxis_.Follow(history_); }

    std::unique_ptr<SimulationState> state_;
    std::unique_ptr<UniformSource> source_;
    PixelSurface surface_;
    std::string separator_;
    Language language_ = Language::Swedish;
    CommandState commands_;
    ClockPacer pacer_;
    long long ticksDone_ = 0;
    RunHistory history_;
    TimeAxis timeAxis_;
    SeriesSession series_{separator_};
    ApparatusInput input_ = kStartApparatus;
    std::array<std::string, 3> fieldTexts_;
    bool inverted_ = false;
    std::string timeText_ = "0";
    std::string fractionText_ = "1";
    std::string weightText_ = "0.305"; // NT's text until the first census or confirmation
    // What a screen reader has been told, and what it is to be told.
    int originalCount_ = 0;   // molecules of the original gas in the run
    int originalInFlask_ = 0; // of them in the flask at the last census
    bool trajectoryShown_ = false;
    bool halfGoneSaid_ = false;
    bool tenthLeftSaid_ = false;
    int seriesEndingsSaid_ = 0;
    bool ended_ = false; // "Avsluta programmet" was chosen
    // The diagram's page in front, the series' endings it has followed, and what a copy said.
    DiagramPage diagramPage_ = DiagramPage::Runs;
    int seriesEndingsShown_ = 0;
    std::optional<Msg> copied_;
    std::vector<std::string> announcements_;
    std::string described_;
    bool outputsTicked_ = false; // ticks since a view was last told to write the outputs
    double outputsDueMs_ = -std::numeric_limits<double>::infinity(); // ms, when it was
    double describedAtMs_ = 0;
    bool describeNow_ = true;
};

// The time a census is plotted at: the time Tidruta shows, which is rounded to single
// precision; beyond single range Tidruta writes the double itself, and so the diagram plots
// it. A time that is not finite is not plotted (the history skips it).
double PlottedSeconds(double shownSeconds);

} // namespace vindeka
