#include "vindeka/program/Program.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vindeka/diagram/HalfLife.h"
#include "vindeka/drawing/FlaskPicture.h"
#include "vindeka/model/Clock.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/Trail.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

double PlottedSeconds(double shownSeconds) {
    return FitsInSingle(shownSeconds) ? static_cast<double>(static_cast<float>(shownSeconds))
                                      : shownSeconds;
}

Program::Program(std::unique_ptr<UniformSource> source, std::string separator,
                 PixelSurface::Layout layout)
    : state_(std::make_unique<SimulationState>()), source_(std::move(source)), surface_(layout),
      separator_(std::move(separator)) {
    surface_.SetPicture(FlaskPictureFor(false));
    SetStartupQuantities(*state_);
    history_.SetApparatus(kStartupTimeApparatus);
    fieldTexts_ = {DoubleText(kStartApparatus.volumeLitres, separator_),
                   DoubleText(kStartApparatus.diameterMm, separator_),
                   WholeText(static_cast<int>(kStartApparatus.lengthMm))};
}

void Program::Start() {
    surface_.SetLabelVisible(false);
    PlaceMolecules(*state_, *source_);
    originalCount_ = 0;
    for (int i = 1; i <= state_->MoleculeCount; ++i) {
        originalCount_ += state_->MoleculeColour[i] == kColourOriginalGas ? 1 : 0;
    }
    originalInFlask_ = originalCount_;
    halfGoneSaid_ = tenthLeftSaid_ = trajectoryShown_ = false;
    Announce(std::string(Text(Msg::SaidStart, language_)));
    history_.StartRun();
    HistoryChanged();
    Do(Command::Start);
    pacer_.Restart();
}

void Program::Pause() {
    if (commands_.clockRunning) {
        Announce(std::string(Text(Msg::SaidPause, language_)));
    }
    Do(Command::Pause);
}

void Program::Continue() {
    surface_.SetLabelVisible(false);
    if (commands_.runStarted && !commands_.clockRunning) {
        Announce(std::string(Text(Msg::SaidContinue, language_)));
    }
    trajectoryShown_ = false;
    Do(Command::Continue);
    pacer_.Restart();
}

void Program::ShowTrajectory() {
    Do(Command::Trajectory);
    DrawTrail(*state_, surface_);
    trajectoryShown_ = true;
    Announce(std::string(Text(Msg::SaidTrajectory, language_)));
}

void Program::OpenDialog() {
    Do(Command::OpenDialog);
}

std::optional<InputRefusal> Program::ConfirmDialog(int gas,
                                                   const std::array<std::string, 3>& texts) {
    const CheckedInput checked = CheckInput(gas, texts, separator_, language_);
    if (checked.refusal) {
        // Not announced: the refusal's message box says it, and a screen reader reads the box
        // out as it opens; announced as well, it would be heard twice.
        return checked.refusal;
    }
    Do(Command::CloseDialog);
    ApplyDerived(*state_, checked.input, checked.derived);
    input_ = checked.input;
    history_.SetApparatus(checked.input);
    HistoryChanged();
    fieldTexts_ = texts;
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

void Program::DiagramClosed() {
    commands_.diagramShown = false;
}

void Program::Exit() {
    Do(Command::Exit);
    ended_ = true;
}

bool Program::Click(std::string_view button) {
    static constexpr std::pair<std::string_view, void (Program::*)()> kButtons[] = {
        {"cmdRita", &Program::Start},     {"cmdPaus", &Program::Pause},
        {"Command1", &Program::Continue}, {"Command3", &Program::ShowTrajectory},
        {"Ind", &Program::OpenDialog},    {"Command2", &Program::Exit}};
    for (const auto& [name, does] : kButtons) {
        if (name == button) {
            (this->*does)();
            return true;
        }
    }
    return false;
}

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
    history_.AddCensus({PlottedSeconds(out.shownSeconds), out.census->moleFraction,
                        out.census->originalGas, out.census->inside});
    HistoryChanged();
    AnnounceCensus(out.census->originalGas, out.census->moleFraction);
    return true;
}

void Program::AnnounceCensus(int originalInFlask, double moleFraction) {
    originalInFlask_ = originalInFlask;
    if (!halfGoneSaid_ && 2 * originalInFlask <= originalCount_) {
        halfGoneSaid_ = true;
        Announce(Format(Msg::SaidHalfGone, language_, {timeText_}));
    }
    if (!tenthLeftSaid_ && moleFraction < kFitLowerFraction) {
        tenthLeftSaid_ = true;
        Announce(Format(Msg::SaidTenthLeft, language_,
                        {timeText_, DoubleText(kFitLowerFraction, separator_)}));
    }
}

std::string Program::PictureDescription() const {
    const std::string gas(GasName(input_.gasIndex, language_));
    if (!commands_.runStarted) {
        return Format(Msg::PictureNoRun, language_, {gas});
    }
    const Msg clock = trajectoryShown_         ? Msg::TrajectoryShown
                      : commands_.clockRunning ? Msg::ClockGoing
                                               : Msg::ClockPaused;
    return Format(Msg::PictureRun, language_,
                  {gas, WholeText(originalInFlask_), WholeText(originalCount_),
                   std::string(Text(inverted_ ? Msg::FlaskInverted : Msg::FlaskUpright, language_)),
                   timeText_, std::string(Text(clock, language_))});
}

std::optional<std::string> Program::DescriptionUpdate(double nowMs) {
    if (!describeNow_ && nowMs - describedAtMs_ < kDescribeEveryMs) {
        return std::nullopt;
    }
    std::string description = PictureDescription();
    if (!describeNow_ && description == described_) {
        return std::nullopt;
    }
    describeNow_ = false;
    describedAtMs_ = nowMs;
    described_ = description;
    return description;
}

std::vector<std::string> Program::TakeAnnouncements() {
    if (series_.Endings() > seriesEndingsSaid_) {
        seriesEndingsSaid_ = series_.Endings();
        Announce(series_.Status());
    }
    return std::exchange(announcements_, {});
}

int Program::Advance(double nowMs) {
    if (!commands_.clockRunning) {
        return 0;
    }
    const int ticks = pacer_.Owed(nowMs);
    for (int i = 0; i < ticks; ++i) {
        Tick();
    }
    return ticks;
}

bool Program::OutputsDue(double nowMs) {
    if (!outputsTicked_ || (commands_.clockRunning && nowMs - outputsDueMs_ < kOutputsEveryMs)) {
        return false;
    }
    outputsTicked_ = false;
    outputsDueMs_ = nowMs;
    return true;
}

std::vector<DiagramCurve> Program::Curves() {
    history_.RefitCurrent();
    HistoryChanged(); // a no-op but where the history was filled directly, as tests do
    std::vector<DiagramCurve> curves;
    for (const RunRecord* run : history_.Runs()) {
        DiagramCurve curve;
        curve.number = run->number;
        curve.current = run == history_.Current();
        curve.label = RunLabel(run->apparatus, separator_, language_);
        if (run->fit) {
            curve.label += ":  t½ = " + HalfLifeText(*run->fit, separator_);
        }
        curve.pointCount = run->points.size();
        curves.push_back(std::move(curve));
    }
    return curves;
}

CurvePoints Program::Points(int runNumber) const {
    CurvePoints points;
    for (const RunRecord* run : history_.Runs()) {
        if (run->number != runNumber) {
            continue;
        }
        std::size_t every = 1;
        while (run->points.size() / every > kMostPlottedPoints) {
            every *= 2;
        }
        for (std::size_t i = 0; i < run->points.size(); i += every) {
            points.seconds.push_back(run->points[i].seconds);
            points.fractions.push_back(run->points[i].fraction);
        }
    }
    return points;
}

PlotDrawing Program::RunsDrawing(double width, double height) {
    std::vector<PlotCurve> curves;
    for (const DiagramCurve& c : Curves()) {
        CurvePoints points = Points(c.number);
        curves.push_back({c.label, RunColour(c.number, c.current), double(RunPenWidth(c.current)),
                          std::move(points.seconds), std::move(points.fractions)});
    }
    return DrawRunsPlot(curves, TimeAxisShown(), FractionAxisShown(), language_, width, height);
}

std::vector<RunRow> Program::Table() {
    history_.RefitCurrent();
    return BuildRunTable(history_);
}

ShownTable Program::TableShown() {
    std::vector<RunTableCells> rows;
    for (const RunRow& row : Table()) {
        rows.push_back(RunRowCells(row, separator_, language_));
    }
    return ShowTable(RunTableHeading(language_), rows, language_);
}

std::string Program::TableText() {
    return RunTableText(Table(), separator_, language_);
}

std::string Program::FitNote() const {
    return Format(
        Msg::FitNote, language_,
        {FixedText(kFitUpperFraction, 1, separator_), FixedText(kFitLowerFraction, 1, separator_)});
}

void Program::ClearEarlierRuns() {
    history_.ClearEarlier();
    HistoryChanged();
    copied_.reset();
}

std::string Program::CopiedTableText() {
    return diagramPage_ == DiagramPage::Series ? series_.TableText() : TableText();
}

void Program::TableCopied(bool taken) {
    copied_ = !taken                                ? Msg::CopyRefused
              : diagramPage_ == DiagramPage::Series ? Msg::SeriesTableCopied
                                                    : Msg::TableCopied;
}

std::vector<ControlShown> Program::DiagramShown() {
    if (series_.Endings() != seriesEndingsShown_) {
        seriesEndingsShown_ = series_.Endings();
        diagramPage_ = DiagramPage::Series;
        copied_.reset();
    }
    return {{.name = "Flikar", .chosen = static_cast<int>(diagramPage_)},
            {.name = "Tabell", .table = TableShown()},
            {.name = "SerieTabell", .table = series_.TableShown()},
            {.name = "Anmarkning", .text = FitNote()},
            {.name = "SerieRubrik", .text = series_.Heading()},
            {.name = "Slutsats", .text = series_.Sentence()},
            {.name = "Status", .text = copied_ ? std::string(Text(*copied_, language_)) : ""}};
}

PlotDrawing Program::Drawing(std::string_view plot, double width, double height) {
    if (plot == "KorningarBild") {
        return RunsDrawing(width, height);
    }
    return plot == "SerieView" ? series_.Drawing(width, height) : PlotDrawing{};
}

namespace {

// What the control of that name holds; as an empty one when the view gave none.
const ControlHeld& HeldBy(const std::vector<ControlHeld>& held, std::string_view name) {
    static const ControlHeld kEmpty{""};
    const auto found = std::find_if(held.begin(), held.end(),
                                    [name](const ControlHeld& h) { return h.name == name; });
    return found != held.end() ? *found : kEmpty;
}

// The refusal by the control its field is entered in.
template <class Refusal> std::optional<EntryRefusal> AtControl(std::optional<Refusal> refusal) {
    if (!refusal) {
        return std::nullopt;
    }
    return EntryRefusal{ControlOf(refusal->field), std::move(refusal->message)};
}

} // namespace

std::optional<EntryRefusal> Program::ConfirmDialog(const std::vector<ControlHeld>& held) {
    const auto text = [&held](InputField field) { return HeldBy(held, ControlOf(field)).text; };
    return AtControl(ConfirmDialog(
        HeldBy(held, ControlOf(InputField::Gas)).chosen,
        {text(InputField::Volume), text(InputField::Diameter), text(InputField::Length)}));
}

std::optional<EntryRefusal> Program::ConfirmLink(const std::vector<LinkParameter>& parameters) {
    const auto given = [&parameters](std::string_view name) -> const std::string* {
        const auto found = std::find_if(parameters.begin(), parameters.end(),
                                        [name](const LinkParameter& p) { return p.name == name; });
        return found != parameters.end() ? &found->value : nullptr;
    };
    bool any = false;
    int gas = input_.gasIndex;
    if (const std::string* name = given("gas")) {
        gas = GasByName(*name).value_or(-1);
        any = true;
    }
    std::array<std::string, 3> texts = fieldTexts_;
    constexpr std::array<std::string_view, 3> kNumbers = {"V", "d", "L"}; // Indata's fields' order
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        if (const std::string* text = given(kNumbers[i])) {
            texts[i] = LinkNumberText(*text, separator_);
            any = true;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    OpenDialog();
    std::optional<EntryRefusal> refusal = AtControl(ConfirmDialog(gas, texts));
    if (refusal) {
        CancelDialog();
    }
    return refusal;
}

std::optional<EntryRefusal> Program::StartSeries(const std::vector<ControlHeld>& held,
                                                 int processors) {
    std::array<bool, kGasCount> ticked{};
    for (const Control& c : SeriesDialogScreen().controls) {
        if (c.gas >= 0) {
            ticked.at(static_cast<std::size_t>(c.gas)) = HeldBy(held, c.name).checked;
        }
    }
    return AtControl(series_.Start(ticked, HeldBy(held, ControlOf(SeriesField::Runs)).text,
                                   HeldBy(held, ControlOf(SeriesField::Seed)).text, processors));
}

std::vector<ControlShown> Program::MainWindowShown() const {
    return {{.name = "Tidruta", .text = timeText_},
            {.name = "NB", .text = fractionText_},
            {.name = "NT", .text = weightText_},
            {.name = "Command1", .enabled = commands_.runStarted}};
}

std::vector<ControlShown> Program::IndataShown() const {
    return {{.name = "Combo1", .chosen = input_.gasIndex},
            {.name = "Text1", .text = fieldTexts_[0]},
            {.name = "Text2", .text = fieldTexts_[1]},
            {.name = "Text3", .text = fieldTexts_[2]}};
}

std::vector<ControlShown> Program::SeriesDialogShown(bool entries) const {
    const SeriesSession& series = series_;
    const Language language = series.TextLanguage();
    const bool idle = !series.Running();
    // What an entry holds, only as the dialog was filled.
    const auto entry = [entries](auto value) {
        return entries ? std::optional(value) : std::nullopt;
    };
    std::vector<ControlShown> shown;
    for (const Control& c : SeriesDialogScreen().controls) {
        if (c.gas >= 0) { // a gas's tick box
            const bool ticked = series.Ticked().at(static_cast<std::size_t>(c.gas));
            shown.push_back({.name = c.name, .enabled = idle, .checked = entry(ticked)});
        }
    }
    const std::string runsCaption =
        Format(Msg::RunsCaption, language, {WholeText(kMostSeriesRuns)});
    shown.push_back({.name = "Label1", .text = runsCaption});
    shown.push_back({.name = "Antal", .text = entry(series.RunsText()), .enabled = idle});
    shown.push_back({.name = "Fro", .text = entry(series.SeedText()), .enabled = idle});
    shown.push_back({.name = "Ror", .text = series.TubeText()});
    shown.push_back({.name = "SerieStatus", .text = series.Status()});
    shown.push_back({.name = "Kor", .enabled = idle});
    shown.push_back({.name = "Avbryt", .text = std::string(Text(series.StopCaption(), language))});
    return shown;
}

} // namespace vindeka
