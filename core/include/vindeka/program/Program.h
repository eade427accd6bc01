#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
#include "vindeka/program/Actions.h"
#include "vindeka/program/ClockPacer.h"
#include "vindeka/program/Commands.h"
#include "vindeka/program/ComparePresenter.h"
#include "vindeka/program/DiagramPresenter.h"
#include "vindeka/program/IndataForm.h"
#include "vindeka/program/Narration.h"
#include "vindeka/program/Screens.h"
#include "vindeka/program/SeriesPresenter.h"
#include "vindeka/program/Update.h"
#include "vindeka/program/WindowPart.h"
#include "vindeka/series/SeriesSession.h"
#include "vindeka/text/ShownTable.h"

namespace vindeka {

// Until the dialog is first confirmed, the clock runs on the start-up time scale of 10 s per
// model unit, which is that of carbon dioxide in a tube of 8 mm by 100 mm (not the 10 mm by
// 200 mm the dialog offers). The diagram names the runs of that time with this apparatus, so
// that their times compare rightly with later runs.
inline constexpr ApparatusInput kStartupTimeApparatus{kDefaultGasIndex, 0.5, 8, 100};

// The whole program as both front-ends show it, and the coordinator of its parts: the
// simulation and its random source, the commands and what they leave running, the clock and
// the outputs' texts, and every window with what it shows and every user action on it. Its
// parts: the input dialog's form (IndataForm), the diagram's contents (DiagramPresenter), the
// series dialog (SeriesPresenter), "Jämför gaser" (ComparePresenter) and what a screen reader
// is told (Narration). A front-end builds the windows from their tables (Screens.h), passes
// every action (Act) and its clock's wakes (Wake) on, and shows the one Update each answers
// with; it paints the program's pixels and plot drawings as they are.
class Program {
public:
    // `separator`: the decimal separator of the user's regional settings, UTF-8; `layout`:
    // how the view wants the pixels' colours.
    Program(std::unique_ptr<UniformSource> source, std::string separator,
            PixelSurface::Layout layout);
    // Its windows' parts hold the program itself: it stays where it was made.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The same as the windows show it: a refusal opens the message box, named as Indata, over
    // the main window, and " Starta" has the focus when it closes.
    void ApplyLink(const std::vector<LinkParameter>& parameters);

    // One tick of the clock: steps and draws the molecules and updates the outputs' texts;
    // on every tenth a census, which the diagram's history records. True on a census.
    bool Tick();
    // The time until `nowMs` owes no ticks: the view was not seen (a hidden page).
    void HoldClock(double nowMs) {
        pacer_.Hold(nowMs);
        compare_.Hold(nowMs);
    }
    // Ticks since the program began, for measuring the tick rate: the main window's, and the
    // faster flask's of "Jämför gaser".
    long long TicksDone() const { return ticksDone_; }

    const CommandState& Commands() const { return commands_; }
    // The language of every text the program gives: refusals, the diagram's labels, table and
    // note, the series' texts. Swedish until set; a change keeps the run, the diagram and the
    // series as they are.
    Language TextLanguage() const { return language_; }
    void SetLanguage(Language language) {
        language_ = language;
        series_.SetLanguage(language);
        narration_.SetLanguage(language);
        diagram_.SetLanguage(language);
        compare_.SetLanguage(language);
    }

    // The diagram window's contents: the runs behind it, its pages, plots and tables.
    DiagramPresenter& Diagram() { return diagram_; }
    // What the diagram's plot of that name (KorningarBild, SerieView) shows, drawn for a box
    // of `width` x `height` px; nothing for any other name.
    PlotDrawing Drawing(std::string_view plot, double width, double height) {
        return diagram_.Drawing(plot, width, height);
    }

    // One user action (Actions.h), at `nowMs` on the view's steady clock, and what it changed
    // (Update.h): the open windows are worked out anew and those that changed are in the
    // update, with the focus, what to say, the damage and the action's reply. A view puts a
    // clipboard text on the clipboard and tells the program whether it could (Copied).
    Update Act(const UserAction& action, double nowMs);
    // A view's wake at `nowMs`: the ticks the clock owes, and what changed: only the windows
    // whose controls are due are worked out (the outputs at their pace, the diagram every
    // kDiagramRefreshMs while it follows the clock, "Jämför gaser" at its pace, the series
    // dialog as a series goes on).
    Update Wake(double nowMs);
    // What changed since the last update, every window worked out, open or closed: a view's
    // first picture, and what changed behind the windows' backs (a tick outside a wake, runs
    // a test or a benchmark put in the history).
    Update Refresh(double nowMs);
    // The processors of the machine, as the view knows them: a series runs on some of them.
    void SetProcessors(int processors) { processors_ = processors; }

    // The series of runs: its dialog, its runs and its result.
    SeriesSession& Series() { return series_; }
    // "Jämför gaser" as a window.
    ComparePresenter& Compare() { return compare_; }

    // The drawing surface: the flask picture of the present orientation with the molecules,
    // or the trajectory, over it.
    PixelSurface& Surface() { return surface_; }
    // The pixels a window's drawing surface (a control of kind Surface) shows, by the
    // control's name ("Bild", and "BildA" and "BildB" of "Jämför gaser"); nothing for a name
    // that is no surface.
    PixelSurface* Picture(std::string_view control);
    SimulationState& State() { return *state_; }
    // The runs behind the diagram; tests and benchmarks fill it with runs of their own.
    RunHistory& History() { return diagram_.History(); }

private:
    friend struct ProgramProbe; // the tests' look inside, and their commands

    // The commands the windows' parts give, each as its button or key does it; tests give
    // them through ProgramProbe.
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
    // A click on one of the main window's buttons, by its name in the window's table: that
    // button's command above. False, and nothing changes, for a control that has none.
    bool Click(std::string_view button);
    // A view's wake at `nowMs` (milliseconds on a steady clock): while the clock runs, the
    // ticks the wall clock owes since the last wake (one at once after a start). Returns how
    // many ticked.
    int Advance(double nowMs);
    // Whether a view is to write the outputs now, at `nowMs` (its steady clock, ms): when ticks
    // have changed them since it was last told to, at once while the clock stands and at most
    // every kOutputsEveryMs while it runs. A view told so writes what MainWindowShown gives;
    // after a command it writes them anyway.
    bool OutputsDue(double nowMs);
    // The confirmed gas and apparatus, and the fields' texts as last confirmed.
    const ApparatusInput& Input() const { return indata_.Input(); }
    const std::array<std::string, 3>& FieldTexts() const { return indata_.FieldTexts(); }
    // For a screen reader. The picture's description: the gas, how many of its molecules are
    // still in the flask out of how many, the flask's stand, the shown time and whether the
    // run goes on, in the program's language.
    std::string PictureDescription() const { return narration_.PictureDescription(Facts()); }

    // A refused entry's message box, over the window of the entry.
    struct Message {
        std::string_view over;    // the window it stands over, and whose control takes the
        std::string_view control; // focus as it closes: the entry, selected again
        std::string text;
        Msg title; // the title of the window whose entry was refused
    };
    void Refuse(std::string_view window, const std::optional<EntryRefusal>& refusal);
    void RefuseOver(std::string_view over, std::string_view control, Msg title,
                    std::string message);
    void OpenSeriesWindow(double nowMs);
    void CloseSeriesWindow();
    void OpenCompareWindow();
    // What a key of the program's (F1, F2, F3) does, from the key or from the strip of
    // commands: "Om Vindeka" opens, the diagram or "Jämför gaser" is shown or hidden; nothing
    // while the dialog holds the main window's place.
    void DoKeyCommand(KeyCommand command);
    // The windows' parts (WindowPart.h), each in a file of its own, and the part of the
    // window of that name; none for a name the program has no window of.
    class Part;
    class MainPart;
    class IndataPart;
    class DiagramPart;
    class ComparePart;
    class SeriesPart;
    class AboutPart;
    class MessagePart;
    class StripPart;
    WindowPart* PartOf(std::string_view window);
    // A seed the user has not seen before, from the view's clock at `nowMs` and how many
    // were given.
    std::uint32_t FreshSeed(double nowMs);
    // What the main window's outputs show now, and whether "Fortsätt" takes a click (once a
    // run has started).
    std::vector<ControlShown> MainWindowShown() const;
    // The update of the windows worked out: after an action (`acted`: every open window) or
    // at a wake (the open windows named in `due`), and the windows named in `due` even when
    // closed; each that differs from what the view was last sent, with what else the view is
    // to show anew.
    Update Answer(bool acted, const std::vector<std::string_view>& due, double nowMs);
    // The damage of an open window's drawing surfaces since it was last taken; a closed
    // window's surfaces keep theirs until it opens (and then show the whole picture anyway).
    void Damage(const Screen& screen, std::vector<SurfaceDamage>& damage);
    // The windows whose controls are due at a wake at `nowMs`, their ticks done.
    std::vector<std::string_view> Due(double nowMs);
    // What has happened since the last update, a sentence each, oldest first: a start, a pause,
    // a continuation, the trajectory, half of the original gas gone from the flask, its mole
    // fraction below the fit's lower end, a series ended. (A refused input is not among them:
    // its message box is read out as it opens.)
    std::vector<std::string> TakeAnnouncements();
    ActionReply Reply(const UserAction& action, double nowMs);
    // Notes the control with the focus that an action names (focusAtAction_); a fault, and
    // nothing noted, for a window or control the program has not.
    std::optional<std::string> NoteFocus(const FocusedControl& focused);
    // A window that opens in an answer remembers the control that had the focus; one that
    // closes gives it back, unless a part put the focus elsewhere, and only if the focus is in
    // the closing window or in none.
    void FollowOpener(std::size_t window, bool wasOpen, bool isOpen);

    void Do(Command command) {
        commands_ = After(commands_, command);
        narration_.Commanded();
    }
    void Announce(Msg sentence) { narration_.Say(std::string(Text(sentence, language_))); }
    PictureFacts Facts() const;
    // Gas X of the session: a code fixes it; else the first race or series that has it draws
    // it from the program's random source, so that a page with ?seed= (and a test's seeded
    // source) has the same gas X every time, and it stays for the session. Showing it shows it
    // in every window that has it.
    void DrawGasX();
    void KeepGasX(const std::optional<Gas>& drawn);
    void ShowGasX();
    // The series' summary of gas X, where the last series ran it.
    std::optional<GasSummary> SeriesGasX() const;

    std::unique_ptr<SimulationState> state_;
    std::unique_ptr<UniformSource> source_;
    PixelSurface surface_;
    std::string separator_;
    Language language_ = Language::Swedish;
    CommandState commands_;
    ClockPacer pacer_;
    long long ticksDone_ = 0;
    SeriesSession series_{separator_};
    DiagramPresenter diagram_{separator_, series_};
    SeriesPresenter seriesDialog_{series_};
    Narration narration_;
    IndataForm indata_{separator_};
    ComparePresenter compare_;
    bool inverted_ = false;
    std::string timeText_ = "0";
    std::string fractionText_ = "1";
    std::string weightText_ = "0.305"; // NT's text until the first census or confirmation
    bool trajectoryShown_ = false;     // since the last command
    int seriesEndingsSaid_ = 0;
    GasXChoice gasX_;
    bool ended_ = false;         // "Avsluta programmet" was chosen
    bool outputsTicked_ = false; // ticks since a view was last told to write the outputs
    double outputsDueMs_ = -std::numeric_limits<double>::infinity(); // ms, when it was
    // The windows beyond the commands': open or not, the message box, where the focus goes,
    // which entries are to be filled anew, and when the diagram was last shown.
    bool aboutOpen_ = false;
    std::optional<Message> message_;
    std::optional<FocusRequest> focus_;
    // The control that had the focus as the action being answered was sent, if any; and for
    // each window (in the order they stand) the control that had it as the window opened,
    // which has it again when the window closes.
    std::optional<FocusRequest> focusAtAction_;
    std::vector<std::optional<FocusRequest>> openers_ =
        std::vector<std::optional<FocusRequest>>(AllScreens().size());
    double diagramShownMs_ = -std::numeric_limits<double>::infinity();
    int processors_ = 1;
    std::uint64_t seedsGiven_ = 0;
    // Every window's part, in the order the windows stand (AllScreens).
    std::vector<std::unique_ptr<WindowPart>> parts_;
    // Each window as the view was last sent it, in the order they stand; a text box's text is
    // not kept (the user may have typed over it), so a window worked out sends it again.
    std::vector<WindowShown> sent_ = std::vector<WindowShown>(AllScreens().size());
    std::optional<Language> languageSent_; // none before the first update
};

// The time a census is plotted at: the time Tidruta shows, which is rounded to single
// precision; beyond single range Tidruta writes the double itself, and so the diagram plots
// it. A time that is not finite is not plotted (the history skips it).
double PlottedSeconds(double shownSeconds);

} // namespace vindeka
