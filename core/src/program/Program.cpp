/*
 * Carries out what the windows, the keys and a link ask of the simulation, and keeps the texts and
 * flags that the views are later sent. While the clock runs, Advance makes the ticks owed; a tick
 * moves the molecules and sets the time text, and one with a census also feeds the diagram's
 * history and the narration. Entries from the dialog and from a link meet in ConfirmDialog, which
 * checks them before it changes anything. Message boxes and focus changes are left in message_ and
 * focus_, for the next answer to a view to pick up.
 */
#include "vindeka/program/Program.h"

#include <cstring>

#include <algorithm>
#include <cmath>
#include <utility>

#include "parts/Parts.h"
#include "vindeka/diagram/HalfLife.h"
#include "vindeka/drawing/FlaskPicture.h"
#include "vindeka/model/Clock.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/Trail.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// Rounds to the nearest float and widens again, so 0.1 becomes about 0.100000001. A value that
// does not fit stays as it is, since converting a double beyond float's range is undefined.
double PlottedSeconds(double shownSeconds) {
    return FitsInSingle(shownSeconds) ? static_cast<double>(static_cast<float>(shownSeconds))
                                      : shownSeconds;
}

// compare_ is built from the member separator_, because the parameter has been moved from. That
// needs separator_ declared before compare_ in the class, as members are initialised in order of
// declaration.
Program::Program(std::unique_ptr<UniformSource> source, std::string separator,
                 PixelSurface::Layout layout)
    : state_(std::make_unique<SimulationState>()), source_(std::move(source)), surface_(layout),
      separator_(std::move(separator)), compare_(separator_, layout) {
    surface_.SetPicture(FlaskPictureFor(false));
    SetStartupQuantities(*state_);
    diagram_.History().SetApparatus(kStartupTimeApparatus);
    // The windows' parts in the order the windows stand: a new window is a table, a part and
    // a line here.
    parts_.push_back(std::make_unique<MainPart>(*this));
    // A part's place in this list is also its index in sent_ and openers_, so the list must keep
    // its order while the program runs.
    parts_.push_back(std::make_unique<StripPart>(*this));
    parts_.push_back(std::make_unique<DiagramPart>(*this));
    parts_.push_back(std::make_unique<ComparePart>(*this));
    parts_.push_back(std::make_unique<IndataPart>(*this));
    parts_.push_back(std::make_unique<SeriesPart>(*this));
    parts_.push_back(std::make_unique<AboutPart>(*this));
    parts_.push_back(std::make_unique<MessagePart>(*this));
}

// A name other than the main window's picture is left to compare_. Damage uses the answer without
// a check, so a surface in a window's table must have its picture in one of the two.
PixelSurface* Program::Picture(std::string_view control) {
    return control == names::Main::Bild ? &surface_ : compare_.Picture(control);
}

void Program::Start() {
    surface_.SetLabelVisible(false);
    PlaceMolecules(*state_, *source_);
    int originalCount = 0;
    // The molecules are numbered from 1, so the loop includes MoleculeCount itself.
    for (int i = 1; i <= state_->MoleculeCount; ++i) {
        originalCount += state_->MoleculeColour[i] == kColourOriginalGas ? 1 : 0;
    }
    trajectoryShown_ = false;
    narration_.RunStarted(originalCount);
    diagram_.History().StartRun();
    diagram_.HistoryChanged();
    Do(Command::Start);
    pacer_.Restart();
}

void Program::Pause() {
    // Asked before the command is done, while the flag still tells how the clock stood; pausing a
    // stopped clock is not announced.
    if (commands_.clockRunning) {
        Announce(Msg::SaidPause);
    }
    Do(Command::Pause);
}

void Program::Continue() {
    surface_.SetLabelVisible(false);
    // Announced just when a started run stands still, though the command itself is done in any
    // case.
    if (commands_.runStarted && !commands_.clockRunning) {
        Announce(Msg::SaidContinue);
    }
    trajectoryShown_ = false;
    Do(Command::Continue);
    pacer_.Restart();
}

void Program::ShowTrajectory() {
    Do(Command::Trajectory);
    DrawTrail(*state_, surface_);
    // Stays set until Start or Continue clears it, and reaches the picture's description through
    // Facts.
    trajectoryShown_ = true;
    Announce(Msg::SaidTrajectory);
}

void Program::OpenDialog() {
    compare_.Pause(); // its window goes with the main window while the dialog is open
    Do(Command::OpenDialog);
}

// All or nothing: a refusal returns before the dialog is closed or the state touched, so the pupil
// can correct the entries. The history gets its new apparatus in the same step as the state, so
// that the two agree.
std::optional<InputRefusal> Program::ConfirmDialog(int gas,
                                                   const std::array<std::string, 3>& texts) {
    const CheckedInput checked = CheckInput(IndataGas(gas), texts, separator_, language_);
    if (checked.refusal) {
        // Not announced: the refusal's message box says it, and a screen reader reads the box
        // out as it opens; announced as well, it would be heard twice.
        return checked.refusal;
    }
    Do(Command::CloseDialog);
    ApplyDerived(*state_, checked.input, checked.derived);
    indata_.Confirmed(checked.input, texts);
    diagram_.History().SetApparatus(checked.input);
    diagram_.HistoryChanged();
    // Shown at once from the derived values; the next census in Tick replaces it.
    weightText_ = RoundedToSingleText(checked.derived.weightChange, separator_);
    if (checked.derived.inverted != inverted_) {
        // The drawing and its "start" label belonged to the other picture's mapping.
        inverted_ = checked.derived.inverted;
        surface_.SetPicture(FlaskPictureFor(inverted_));
    }
    return std::nullopt;
}

void Program::CancelDialog() {
    Do(Command::CloseDialog);
}

void Program::ToggleDiagram() {
    Do(Command::ToggleDiagram);
}

// Clears the flag instead of toggling, so a second call leaves the diagram closed.
void Program::DiagramClosed() {
    commands_.diagramShown = false;
}

void Program::Exit() {
    Do(Command::Exit);
    ended_ = true;
}

// Answers false for a button that is not in the table, having done nothing.
bool Program::Click(std::string_view button) {
    static constexpr std::pair<std::string_view, void (Program::*)()> kButtons[] = {
        {names::Main::cmdRita, &Program::Start},
        {names::Main::cmdPaus, &Program::Pause},
        {names::Main::Command1, &Program::Continue},
        {names::Main::Command3, &Program::ShowTrajectory},
        {names::Main::Ind, &Program::OpenDialog},
        {names::Main::Command2, &Program::Exit}};
    for (const auto& [name, does] : kButtons) {
        if (name == button) {
            (this->*does)();
            return true;
        }
    }
    return false;
}

// Answers whether this tick took a census. Without one, the time is the sole text that changes,
// and the fraction and weight keep their last values.
bool Program::Tick() {
    ++ticksDone_;
    outputsTicked_ = true;
    const TickOutputs out = ClockTick(*state_, *source_, surface_);
    timeText_ = RoundedToSingleText(out.shownSeconds, separator_);
    if (!out.census) {
        return false;
    }
    fractionText_ = RoundedToSingleText(out.census->moleFraction, separator_);
    weightText_ = RoundedToSingleText(out.census->weightGrams, separator_);
    // The history gets the time rounded by PlottedSeconds, while the narration below gets the time
    // text just set, so what is said matches what is shown.
    diagram_.History().AddCensus({PlottedSeconds(out.shownSeconds), out.census->moleFraction,
                                  out.census->originalGas, out.census->inside});
    diagram_.HistoryChanged();
    narration_.Census(out.census->originalGas, out.census->moleFraction, timeText_, separator_);
    return true;
}

// Draws once: with a gas X already listed, the source is not asked, so its sequence of numbers is
// not disturbed.
void Program::DrawGasX() {
    if (!gasX_.listed) {
        // A uniform of 24 bits, as its seed.
        constexpr float kTwoTo24 = 16777216.0F;
        // Multiplying by a power of two is exact in a float: a uniform of 0.5 gives the seed
        // 8388608.
        gasX_.listed = GasXFromSeed(static_cast<std::uint32_t>(source_->NextUniform() * kTwoTo24));
    }
}

// The first gas X wins; one drawn elsewhere is taken over just when none is listed here.
void Program::KeepGasX(const std::optional<Gas>& drawn) {
    if (drawn && !gasX_.listed) {
        gasX_.listed = drawn->listed;
    }
}

void Program::ShowGasX() {
    gasX_.shown = true;
    compare_.ShowGasX();
    series_.ShowGasX();
}

std::optional<GasSummary> Program::SeriesGasX() const {
    for (const GasSummary& summary : series_.Summaries()) {
        if (summary.gas.unknown) {
            return summary;
        }
    }
    return std::nullopt;
}

PictureFacts Program::Facts() const {
    // Filled by position, with four flags in a row, so a changed order would still compile but
    // describe the picture wrongly.
    return {GasLabel(indata_.Input().gas, separator_, language_),
            commands_.runStarted,
            commands_.clockRunning,
            trajectoryShown_,
            inverted_,
            timeText_};
}

std::vector<std::string> Program::TakeAnnouncements() {
    for (std::string& sentence : compare_.TakeAnnouncements()) {
        narration_.Say(std::move(sentence));
    }
    // Compares counts, not a flag: if the endings go from 1 to 3 between two calls, the present
    // status is said once.
    if (series_.Endings() > seriesEndingsSaid_) {
        seriesEndingsSaid_ = series_.Endings();
        narration_.Say(series_.Status());
    }
    return narration_.Take();
}

int Program::Advance(double nowMs) {
    if (!commands_.clockRunning) {
        return 0;
    }
    // Tick counts itself in ticksDone_, so the number returned here must not be added again.
    return pacer_.TickOwed(nowMs, [this] { Tick(); });
}

// A true answer uses up the pending outputs and starts a new interval. With the clock stopped the
// interval is not waited for, so the last tick's values go out promptly after a pause.
bool Program::OutputsDue(double nowMs) {
    if (!outputsTicked_ || (commands_.clockRunning && nowMs - outputsDueMs_ < kOutputsEveryMs)) {
        return false;
    }
    outputsTicked_ = false;
    outputsDueMs_ = nowMs;
    return true;
}

namespace {

// The refusal by the control its field is entered in.
std::optional<EntryRefusal> AtControl(std::optional<InputRefusal> refusal) {
    if (!refusal) {
        return std::nullopt;
    }
    return EntryRefusal{ControlOf(refusal->field), std::move(refusal->message)};
}

} // namespace

std::optional<EntryRefusal> Program::ConfirmDialog(const std::vector<ControlHeld>& held) {
    const IndataEntries entries = IndataForm::Read(held);
    return AtControl(ConfirmDialog(entries.gas, entries.texts));
}

// Takes the same path as a pupil would: open, confirm, and cancel on a refusal so that the dialog
// is not left open. An empty answer means either that the entries were applied or that the link
// held none.
std::optional<EntryRefusal> Program::ConfirmLink(const std::vector<LinkParameter>& parameters) {
    const std::optional<IndataEntries> entries = indata_.FromLink(parameters);
    if (!entries) {
        return std::nullopt;
    }
    OpenDialog();
    std::optional<EntryRefusal> refusal = AtControl(ConfirmDialog(entries->gas, entries->texts));
    if (refusal) {
        CancelDialog();
    }
    return refusal;
}

std::vector<ControlShown> Program::MainWindowShown() const {
    // Command1 is the button that Click ties to Continue, so it is enabled once there is a run to
    // go on with.
    return {{.name = names::Main::Tidruta, .text = timeText_},
            {.name = names::Main::NB, .text = fractionText_},
            {.name = names::Main::NT, .text = weightText_},
            {.name = names::Main::Command1, .enabled = commands_.runStarted}};
}

std::uint32_t Program::FreshSeed(double nowMs) {
    // The time's bits (std::bit_cast is missing from emscripten's library) and how many seeds
    // were given, mixed so that close times give unrelated seeds (splitmix64's finaliser).
    const std::uint64_t given = seedsGiven_++;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &nowMs, sizeof bits);
    // The + 1 keeps the first call from mixing a plain 0 when the time is 0, since the finaliser
    // turns 0 into 0. The count makes two calls at the same time differ before mixing.
    std::uint64_t z = bits + 0x9E3779B97F4A7C15ULL * (given + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    // Keeps the low 32 bits, so two seeds may still happen to be equal.
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

void Program::ApplyLink(const std::vector<LinkParameter>& parameters) {
    // Every parameter that cannot be used is named: the dialog's entries (none of them applies
    // then), a language the program does not have, a seed out of range and a code of no gas X
    // (the page goes on without them, as it would without the parameter). "x" is gas X's code,
    // the same for the whole class.
    std::vector<std::string> refused = indata_.RefusedInLink(parameters, language_);
    if (refused.empty()) {
        ConfirmLink(parameters);
    }
    std::vector<std::string_view> seen; // of a name given twice the first counts
    for (const LinkParameter& p : parameters) {
        // A repeated name is skipped even when its first value was refused.
        if (std::find(seen.begin(), seen.end(), p.name) != seen.end()) {
            continue;
        }
        seen.push_back(p.name);
        // The language and the seed are just checked here, while gas X's code is also put to use.
        if (p.name == "lang" && !LanguageFromCode(p.value)) {
            refused.push_back(
                LinkParameterRefused(p, Text(Msg::LinkLanguageUnknown, language_), language_));
        } else if (p.name == "seed" && !ParseSeed(p.value)) {
            refused.push_back(
                LinkParameterRefused(p, Text(Msg::LinkSeedRefused, language_), language_));
        } else if (p.name == "x") {
            gasX_.listed = GasXFromCode(p.value);
            if (!gasX_.listed) {
                refused.push_back(
                    LinkParameterRefused(p, Text(Msg::GasXCodeRefused, language_), language_));
            }
        }
    }
    if (!refused.empty()) {
        // All refusals share one message box, with a blank line between paragraphs.
        std::string message;
        for (const std::string& paragraph : refused) {
            message += (message.empty() ? "" : "\n\n") + paragraph;
        }
        RefuseOver(names::Main::Window, names::Main::cmdRita, IndataScreen().title,
                   std::move(message));
    }
    indata_.Refill();
}

// Does nothing without a refusal, so the answer of ConfirmDialog can be passed straight in. The
// window must be one that FindScreen knows, as its title is read unchecked.
void Program::Refuse(std::string_view window, const std::optional<EntryRefusal>& refusal) {
    if (!refusal) {
        return;
    }
    RefuseOver(window, refusal->control, FindScreen(window)->title, refusal->message);
}

void Program::RefuseOver(std::string_view over, std::string_view control, Msg title,
                         std::string message) {
    // There is room for one message, so a new one replaces the last. While it is set, Reply
    // ignores actions in other windows.
    message_ = Message{over, control, std::move(message), title};
    focus_ = FocusRequest{names::Message::Window, names::Message::OK};
}

void Program::OpenSeriesWindow(double nowMs) {
    seriesDialog_.Open(indata_.Input(), FreshSeed(nowMs));
    // Running is asked after Open, and the focus goes to the button that fits: Avbryt during a
    // run, otherwise Kor.
    focus_ = FocusRequest{names::Series::Window,
                          series_.Running() ? names::Series::Avbryt : names::Series::Kor};
}

void Program::OpenCompareWindow() {
    // A window already open is not opened again and just gets the focus.
    if (!compare_.IsOpen()) {
        compare_.Open();
    }
    focus_ = FocusRequest{names::Compare::Window, names::Compare::Starta};
}

void Program::DoKeyCommand(KeyCommand command) {
    if (commands_.dialogShown) {
        return; // nothing while the dialog holds the main window's place
    }
    switch (command) {
    case KeyCommand::About:
        aboutOpen_ = true;
        break;
    case KeyCommand::Diagram:
        ToggleDiagram();
        break;
    case KeyCommand::Compare: // shows or hides "Jämför gaser", as the diagram
        if (compare_.IsOpen()) {
            compare_.Close();
        } else {
            OpenCompareWindow();
        }
        break;
    case KeyCommand::None:
        break;
    }
}

// Sets no focus itself: FollowOpener returns it when the next answer finds the window closed.
void Program::CloseSeriesWindow() {
    seriesDialog_.Close();
}

} // namespace vindeka
