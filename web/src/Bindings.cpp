// The core as the browser edition calls it: one vindeka::Program, the same object the desktop
// shows, with plain C functions that the page's script calls through WebAssembly. The program
// holds every rule, draws its own pixels and words its own texts; this file only passes the
// page's actions on and hands out what the program shows.

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/drawing/PixelSurface.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/UniformSource.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"
#include "vindeka/series/SeriesRun.h"
#include "vindeka/series/SeriesSession.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace {

using namespace vindeka;

// The program with what the page last asked of it, kept here so that the pointers and texts
// handed out stay valid until the next call.
struct Page {
    Page(std::unique_ptr<UniformSource> source, std::string separator)
        : program(std::move(source), std::move(separator), PixelSurface::Layout::RgbaBytes) {}

    Program program;
    std::string message;                  // the last refusal's text
    std::vector<DiagramCurve> curves;     // the diagram's curves as last asked for
    CurvePoints points;                   // the points of one curve as last asked for
    Axis axis;                            // an axis of the runs' plot as last asked for
    std::array<bool, kGasCount> ticked{}; // the series dialog's ticks, set one gas at a time
    std::array<double, 6> job{};          // what a worker needs for one run
    std::string text;                     // the last text handed out by a function below
};

// The texts by the names of their roles, as the page asks for them.
struct NamedMsg {
    Msg msg;
    const char* name;
};
constexpr NamedMsg kMsgNames[] = {
    {Msg::MainTitle, "MainTitle"},
    {Msg::IndataButton, "IndataButton"},
    {Msg::StartButton, "StartButton"},
    {Msg::PauseButton, "PauseButton"},
    {Msg::ContinueButton, "ContinueButton"},
    {Msg::TrajectoryButton, "TrajectoryButton"},
    {Msg::ExitButton, "ExitButton"},
    {Msg::OutputsCaption, "OutputsCaption"},
    {Msg::OutputsTip, "OutputsTip"},
    {Msg::TimeCaption, "TimeCaption"},
    {Msg::SecondsUnit, "SecondsUnit"},
    {Msg::FractionCaption, "FractionCaption"},
    {Msg::WeightCaption, "WeightCaption"},
    {Msg::GramsUnit, "GramsUnit"},
    {Msg::StartLabel, "StartLabel"},
    {Msg::IndataTitle, "IndataTitle"},
    {Msg::OkButton, "OkButton"},
    {Msg::GasCaption, "GasCaption"},
    {Msg::VolumeCaption, "VolumeCaption"},
    {Msg::DiameterCaption, "DiameterCaption"},
    {Msg::LengthCaption, "LengthCaption"},
    {Msg::AboutTitle, "AboutTitle"},
    {Msg::AboutHeading, "AboutHeading"},
    {Msg::AboutText, "AboutText"},
    {Msg::AboutKeyF1, "AboutKeyF1"},
    {Msg::AboutKeyF2, "AboutKeyF2"},
    {Msg::DiagramTitle, "DiagramTitle"},
    {Msg::RunsTab, "RunsTab"},
    {Msg::SeriesTab, "SeriesTab"},
    {Msg::RunsChartTitle, "RunsChartTitle"},
    {Msg::TimeAxisTitle, "TimeAxisTitle"},
    {Msg::FractionAxisTitle, "FractionAxisTitle"},
    {Msg::FitNote, "FitNote"},
    {Msg::ClearButton, "ClearButton"},
    {Msg::ClearTip, "ClearTip"},
    {Msg::CopyButton, "CopyButton"},
    {Msg::CopyTip, "CopyTip"},
    {Msg::SeriesButton, "SeriesButton"},
    {Msg::SeriesTip, "SeriesTip"},
    {Msg::TableCopied, "TableCopied"},
    {Msg::SeriesTableCopied, "SeriesTableCopied"},
    {Msg::NoValue, "NoValue"},
    {Msg::SeriesTitle, "SeriesTitle"},
    {Msg::GasesCaption, "GasesCaption"},
    {Msg::RunsCaption, "RunsCaption"},
    {Msg::SeedCaption, "SeedCaption"},
    {Msg::RunButton, "RunButton"},
    {Msg::CancelButton, "CancelButton"},
    {Msg::CloseButton, "CloseButton"},
    {Msg::Cancelling, "Cancelling"},
    {Msg::NoSeriesYet, "NoSeriesYet"},
    {Msg::SeriesChartTitle, "SeriesChartTitle"},
    {Msg::HalfLifeAxisTitle, "HalfLifeAxisTitle"},
    {Msg::ProgramEnded, "ProgramEnded"},
    {Msg::StartAgainButton, "StartAgainButton"},
};
// Every text has its name: the last one named is the last one there is.
static_assert(std::size(kMsgNames) == static_cast<std::size_t>(Msg::StartAgainButton) + 1);

const Screen& ScreenOf(int screen) {
    return screen == 1 ? IndataScreen() : MainWindowScreen();
}
const Control& ControlOf(int screen, int control) {
    return ScreenOf(screen).controls[static_cast<std::size_t>(control)];
}

constexpr const char* kKindNames[] = {"Button", "Label",   "TextBox", "Surface",
                                      "Line",   "Chooser", "Picture"};
static_assert(std::size(kKindNames) == static_cast<std::size_t>(ControlKind::Picture) + 1);

SeriesSession& Series(Page* p) {
    return p->program.Series();
}

const char* Keep(Page* p, std::string text) {
    p->text = std::move(text);
    return p->text.c_str();
}

} // namespace

extern "C" {

// A new program writing numbers with `separator`; `seeded`: runs from `seed` on (each start
// moves on to the next seed of a fixed series), otherwise from the clock.
EMSCRIPTEN_KEEPALIVE Page* vk_create(const char* separator, std::uint32_t seed, int seeded) {
    std::unique_ptr<UniformSource> source;
    if (seeded != 0) {
        source = std::make_unique<FixedSeedUniform>(seed);
    } else {
        source = std::make_unique<ClockSeededUniform>();
    }
    return new Page(std::move(source), separator);
}

// The commands of the main window; what they leave running and shown is in vk_clock_running
// and the three after it.
EMSCRIPTEN_KEEPALIVE void vk_start(Page* p) {
    p->program.Start();
}
EMSCRIPTEN_KEEPALIVE void vk_pause(Page* p) {
    p->program.Pause();
}
EMSCRIPTEN_KEEPALIVE void vk_continue(Page* p) {
    p->program.Continue();
}
EMSCRIPTEN_KEEPALIVE void vk_trajectory(Page* p) {
    p->program.ShowTrajectory();
}
EMSCRIPTEN_KEEPALIVE void vk_open_dialog(Page* p) {
    p->program.OpenDialog();
}
EMSCRIPTEN_KEEPALIVE void vk_cancel_dialog(Page* p) {
    p->program.CancelDialog();
}
EMSCRIPTEN_KEEPALIVE void vk_toggle_diagram(Page* p) {
    p->program.ToggleDiagram();
}
EMSCRIPTEN_KEEPALIVE void vk_exit(Page* p) {
    p->program.Exit();
}
EMSCRIPTEN_KEEPALIVE int vk_clock_running(Page* p) {
    return p->program.Commands().clockRunning ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vk_run_started(Page* p) {
    return p->program.Commands().runStarted ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vk_dialog_shown(Page* p) {
    return p->program.Commands().dialogShown ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vk_diagram_shown(Page* p) {
    return p->program.Commands().diagramShown ? 1 : 0;
}

// One tick of the clock. Returns 1 on a census.
EMSCRIPTEN_KEEPALIVE int vk_tick(Page* p) {
    return p->program.Tick() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* vk_time_text(Page* p) {
    return p->program.TimeText().c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vk_fraction_text(Page* p) {
    return p->program.FractionText().c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vk_weight_text(Page* p) {
    return p->program.WeightText().c_str();
}

// The drawing surface: 415 x 615 pixels, row by row, each as the bytes red, green, blue,
// alpha, so that the page shows them as they are. The pointer stays valid until the core's
// memory grows; the revision counts the changes of the pixels and the label.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* vk_pixels(Page* p) {
    return p->program.Surface().Pixels();
}
EMSCRIPTEN_KEEPALIVE int vk_surface_width() {
    return PixelSurface::kWidth;
}
EMSCRIPTEN_KEEPALIVE int vk_surface_height() {
    return PixelSurface::kHeight;
}
EMSCRIPTEN_KEEPALIVE double vk_revision(Page* p) {
    return static_cast<double>(p->program.Surface().Revision());
}
// The "start" label: shown or not, and its top-left corner in pixels.
EMSCRIPTEN_KEEPALIVE int vk_label_visible(Page* p) {
    return p->program.Surface().LabelVisible() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vk_label_left(Page* p) {
    return p->program.Surface().LabelLeft();
}
EMSCRIPTEN_KEEPALIVE int vk_label_top(Page* p) {
    return p->program.Surface().LabelTop();
}

// The dialog's fields as last confirmed (0 volume, 1 diameter, 2 length) and its gas.
EMSCRIPTEN_KEEPALIVE const char* vk_field_text(Page* p, int field) {
    return p->program.FieldTexts()[static_cast<std::size_t>(field < 0 || field > 2 ? 0 : field)]
        .c_str();
}
EMSCRIPTEN_KEEPALIVE int vk_gas(Page* p) {
    return p->program.Input().gasIndex;
}
EMSCRIPTEN_KEEPALIVE const char* vk_gas_name(int gas) {
    return gas >= 0 && gas < kGasCount ? kGasNames[static_cast<std::size_t>(gas)].data() : "";
}

// "OK": returns -1 when the input applies (the main window returns), otherwise the field to
// put right (0 gas, 1 volume, 2 diameter, 3 length) with the message in vk_message.
EMSCRIPTEN_KEEPALIVE int vk_confirm(Page* p, int gas, const char* volume, const char* diameter,
                                    const char* length) {
    const std::optional<InputRefusal> refusal =
        p->program.ConfirmDialog(gas, {volume, diameter, length});
    p->message = refusal ? refusal->message : std::string();
    return refusal ? static_cast<int>(refusal->field) : -1;
}
EMSCRIPTEN_KEEPALIVE const char* vk_message(Page* p) {
    return p->message.c_str();
}

// The diagram: the runs' curves (oldest first, the one going on last), the points of one run
// (thinned by the program), the comparison table and "Rensa".
EMSCRIPTEN_KEEPALIVE int vk_curve_count(Page* p) {
    p->curves = p->program.Curves();
    return static_cast<int>(p->curves.size());
}
EMSCRIPTEN_KEEPALIVE int vk_curve_number(Page* p, int curve) {
    return p->curves.at(static_cast<std::size_t>(curve)).number;
}
EMSCRIPTEN_KEEPALIVE int vk_curve_current(Page* p, int curve) {
    return p->curves.at(static_cast<std::size_t>(curve)).current ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* vk_curve_label(Page* p, int curve) {
    return p->curves.at(static_cast<std::size_t>(curve)).label.c_str();
}
// The curve's colour as CSS text, "rgba(0, 90, 200, 0.35)", and its pen width in pixels.
EMSCRIPTEN_KEEPALIVE const char* vk_curve_colour(Page* p, int curve) {
    const DiagramCurve& c = p->curves.at(static_cast<std::size_t>(curve));
    const Colour colour = RunColour(c.number, c.current);
    return Keep(p, "rgba(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
                       std::to_string(colour.b) + ", " +
                       std::to_string(static_cast<double>(colour.alpha) / 255) + ")");
}
EMSCRIPTEN_KEEPALIVE int vk_curve_width(Page* p, int curve) {
    return RunPenWidth(p->curves.at(static_cast<std::size_t>(curve)).current);
}

// The runs' plot's axes (0 time, 1 mole fraction): range and ticks with their texts.
EMSCRIPTEN_KEEPALIVE int vk_axis_ticks(Page* p, int axis) {
    p->axis = axis == 0 ? p->program.TimeAxisShown() : p->program.FractionAxisShown();
    return static_cast<int>(p->axis.ticks.size());
}
EMSCRIPTEN_KEEPALIVE double vk_axis_low(Page* p) {
    return p->axis.low;
}
EMSCRIPTEN_KEEPALIVE double vk_axis_high(Page* p) {
    return p->axis.high;
}
EMSCRIPTEN_KEEPALIVE double vk_axis_tick_value(Page* p, int tick) {
    return p->axis.ticks.at(static_cast<std::size_t>(tick)).value;
}
EMSCRIPTEN_KEEPALIVE const char* vk_axis_tick_text(Page* p, int tick) {
    return p->axis.ticks.at(static_cast<std::size_t>(tick)).text.c_str();
}
EMSCRIPTEN_KEEPALIVE int vk_points(Page* p, int runNumber) {
    p->points = p->program.Points(runNumber);
    return static_cast<int>(p->points.seconds.size());
}
EMSCRIPTEN_KEEPALIVE const double* vk_point_seconds(Page* p) {
    return p->points.seconds.data();
}
EMSCRIPTEN_KEEPALIVE const double* vk_point_fractions(Page* p) {
    return p->points.fractions.data();
}
EMSCRIPTEN_KEEPALIVE const char* vk_table_text(Page* p) {
    return Keep(p, p->program.TableText());
}
EMSCRIPTEN_KEEPALIVE void vk_clear_earlier(Page* p) {
    p->program.ClearEarlierRuns();
}
EMSCRIPTEN_KEEPALIVE const char* vk_fixed_text(Page* p, double value, int decimals) {
    return Keep(p, FixedText(value, decimals, p->program.Separator()));
}

// The series of runs, held by the program's series session. The page hands each run to a
// worker (a copy of the core in a thread of its own) and gives each result back by its index.

// "Kör serie …": fills the dialog afresh for Indata's apparatus, unless a series runs.
EMSCRIPTEN_KEEPALIVE void vk_series_open(Page* p, std::uint32_t freshSeed) {
    p->program.OpenSeriesDialog(freshSeed);
}
EMSCRIPTEN_KEEPALIVE int vk_series_ticked(Page* p, int gas) {
    return Series(p).Ticked().at(static_cast<std::size_t>(gas)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_runs_text(Page* p) {
    return Series(p).RunsText().c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_seed_text(Page* p) {
    return Series(p).SeedText().c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_tube_text(Page* p) {
    return Series(p).TubeText().c_str();
}
EMSCRIPTEN_KEEPALIVE int vk_series_most_runs() {
    return kMostSeriesRuns;
}

// "Kör": the ticks are set gas by gas first. Returns -1 when the series starts (its runs are
// listed, none finished), otherwise the entry to put right (0 the gases, 1 the runs, 2 the
// seed) with the message in vk_message.
EMSCRIPTEN_KEEPALIVE void vk_series_set_ticked(Page* p, int gas, int ticked) {
    p->ticked.at(static_cast<std::size_t>(gas)) = ticked != 0;
}
EMSCRIPTEN_KEEPALIVE int vk_series_start(Page* p, const char* runs, const char* seed, int workers) {
    const std::optional<SeriesRefusal> refusal = Series(p).Start(p->ticked, runs, seed, workers);
    p->message = refusal ? refusal->message : std::string();
    return refusal ? static_cast<int>(refusal->field) : -1;
}
EMSCRIPTEN_KEEPALIVE int vk_series_running(Page* p) {
    return Series(p).Running() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vk_series_total(Page* p) {
    return Series(p).Total();
}
EMSCRIPTEN_KEEPALIVE int vk_series_done(Page* p) {
    return Series(p).Done();
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_status(Page* p) {
    return Series(p).Status().c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_stop_caption(Page* p) {
    return Keep(p, std::string(Text(Series(p).StopCaption())));
}
// What a worker needs for run `index`: gas, volume (l), diameter and length (mm), seed and
// the cap of ticks.
EMSCRIPTEN_KEEPALIVE const double* vk_series_job(Page* p, int index) {
    const SeriesRunRecord& r = Series(p).Records().at(static_cast<std::size_t>(index));
    const SeriesPlan& plan = Series(p).Plan();
    p->job = {static_cast<double>(r.gasIndex),
              plan.volumeLitres,
              plan.diameterMm,
              plan.lengthMm,
              static_cast<double>(r.seed),
              static_cast<double>(plan.maxTicks)};
    return p->job.data();
}

// In a worker: one run of a series, without drawing. Returns its ticks, whether it reached
// the end fraction (1 or 0), and its fit: half-life (s), standard error (s) and points used,
// NaN when there is none.
EMSCRIPTEN_KEEPALIVE const double* vk_series_run(int gas, double volume, double diameter,
                                                 double length, double seed, double maxTicks) {
    static std::array<double, 5> result;
    const SeriesRunOutcome outcome =
        RunSeriesRun({gas, volume, diameter, length}, static_cast<std::uint32_t>(seed),
                     static_cast<long long>(maxTicks));
    const double none = std::nan("");
    result = {static_cast<double>(outcome.ticks), outcome.reachedEnd ? 1.0 : 0.0,
              outcome.fit ? outcome.fit->halfLifeSeconds : none,
              outcome.fit ? outcome.fit->standardErrorSeconds : none,
              outcome.fit ? static_cast<double>(outcome.fit->pointsUsed) : none};
    return result.data();
}

// A worker's result for run `index`, the five numbers of vk_series_run.
EMSCRIPTEN_KEEPALIVE void vk_series_finish(Page* p, int index, double ticks, double reachedEnd,
                                           double halfLife, double error, double points) {
    SeriesRunOutcome outcome;
    outcome.ticks = static_cast<long long>(ticks);
    outcome.reachedEnd = reachedEnd != 0;
    if (!std::isnan(halfLife)) {
        outcome.fit = HalfLifeFit{halfLife, error, static_cast<int>(points)};
    }
    Series(p).Finish(index, outcome);
}
// "Avbryt" or Esc while the series runs, then its end (every run, or cancelled), or a failure
// of a worker with its message.
EMSCRIPTEN_KEEPALIVE void vk_series_cancelling(Page* p) {
    Series(p).Cancelling();
}
EMSCRIPTEN_KEEPALIVE void vk_series_end(Page* p, int cancelled) {
    Series(p).End(cancelled != 0);
}
EMSCRIPTEN_KEEPALIVE void vk_series_fail(Page* p, const char* message) {
    Series(p).Fail(message);
}

// The result: its heading, one row per gas (cells of the table, half-lives, mean and its
// standard error), the sentence on Graham's law and the table as tab-separated text.
EMSCRIPTEN_KEEPALIVE const char* vk_series_heading(Page* p) {
    return Keep(p, Series(p).Heading());
}
EMSCRIPTEN_KEEPALIVE int vk_series_rows(Page* p) {
    return static_cast<int>(Series(p).Summaries().size());
}
EMSCRIPTEN_KEEPALIVE int vk_series_row_gas(Page* p, int row) {
    return Series(p).Summaries().at(static_cast<std::size_t>(row)).gasIndex;
}
// A cell of the table; row -1 is the heading.
EMSCRIPTEN_KEEPALIVE const char* vk_series_cell(Page* p, int row, int column) {
    const SeriesTableCells cells =
        row < 0 ? SeriesTableHeading() : Series(p).TableRows().at(static_cast<std::size_t>(row));
    return Keep(p, cells.at(static_cast<std::size_t>(column)));
}
EMSCRIPTEN_KEEPALIVE int vk_series_half_life_count(Page* p, int row) {
    return static_cast<int>(
        Series(p).Summaries().at(static_cast<std::size_t>(row)).halfLives.size());
}
EMSCRIPTEN_KEEPALIVE const double* vk_series_half_lives(Page* p, int row) {
    return Series(p).Summaries().at(static_cast<std::size_t>(row)).halfLives.data();
}
EMSCRIPTEN_KEEPALIVE double vk_series_mean(Page* p, int row) {
    const GasSummary& s = Series(p).Summaries().at(static_cast<std::size_t>(row));
    return s.n > 0 ? s.mean : std::nan("");
}
EMSCRIPTEN_KEEPALIVE double vk_series_error(Page* p, int row) {
    const GasSummary& s = Series(p).Summaries().at(static_cast<std::size_t>(row));
    return s.standardError.value_or(std::nan(""));
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_sentence(Page* p) {
    return Keep(p, Series(p).Sentence());
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_table_text(Page* p) {
    return Keep(p, Series(p).TableText());
}

// The fixed texts: the number of the text with a role's name (-1 when there is none), its
// text, and the text with its places {1} and {2} filled in.
EMSCRIPTEN_KEEPALIVE int vk_msg(const char* name) {
    for (std::size_t i = 0; i < std::size(kMsgNames); ++i) {
        if (std::string_view(kMsgNames[i].name) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
EMSCRIPTEN_KEEPALIVE const char* vk_text(Page* p, int msg) {
    return Keep(p, std::string(Text(kMsgNames[msg].msg)));
}
EMSCRIPTEN_KEEPALIVE const char* vk_format(Page* p, int msg, const char* first,
                                           const char* second) {
    return Keep(p, Format(kMsgNames[msg].msg, {first, second}));
}
// The note under the runs' plot on the fit and Graham's law.
EMSCRIPTEN_KEEPALIVE const char* vk_fit_note(Page* p) {
    return Keep(p, p->program.FitNote());
}

// "Om Vindeka": its heading, text and keys.
EMSCRIPTEN_KEEPALIVE const char* vk_about_heading(Page* p) {
    return Keep(p, About().heading);
}
EMSCRIPTEN_KEEPALIVE const char* vk_about_text(Page* p) {
    return Keep(p, std::string(About().text));
}
EMSCRIPTEN_KEEPALIVE int vk_about_key_count() {
    return static_cast<int>(About().keys.size());
}
EMSCRIPTEN_KEEPALIVE const char* vk_about_key(Page* p, int key) {
    return Keep(p, std::string(About().keys.at(static_cast<std::size_t>(key)).key));
}
EMSCRIPTEN_KEEPALIVE const char* vk_about_key_does(Page* p, int key) {
    return Keep(p, std::string(About().keys.at(static_cast<std::size_t>(key)).does));
}

// The windows as data (screen 0 the main window, 1 Indata): the screen's name, title, client
// area in twips, background 0xRRGGBB and font, then each control's name, kind, caption (empty
// when it has none), box in twips, font pixels, boldness, alignment and place in the
// keyboard order.
EMSCRIPTEN_KEEPALIVE int vk_twips_per_pixel() {
    return kTwipsPerPixel;
}
EMSCRIPTEN_KEEPALIVE const char* vk_screen_name(int screen) {
    return ScreenOf(screen).name.data();
}
EMSCRIPTEN_KEEPALIVE const char* vk_screen_title(int screen) {
    return Text(ScreenOf(screen).title).data();
}
EMSCRIPTEN_KEEPALIVE int vk_screen_width(int screen) {
    return ScreenOf(screen).box.width;
}
EMSCRIPTEN_KEEPALIVE int vk_screen_height(int screen) {
    return ScreenOf(screen).box.height;
}
EMSCRIPTEN_KEEPALIVE int vk_screen_background(int screen) {
    return static_cast<int>(ScreenOf(screen).background);
}
EMSCRIPTEN_KEEPALIVE int vk_control_count(int screen) {
    return static_cast<int>(ScreenOf(screen).controls.size());
}
EMSCRIPTEN_KEEPALIVE const char* vk_control_name(int screen, int control) {
    return ControlOf(screen, control).name.data();
}
EMSCRIPTEN_KEEPALIVE const char* vk_control_kind(int screen, int control) {
    return kKindNames[static_cast<std::size_t>(ControlOf(screen, control).kind)];
}
EMSCRIPTEN_KEEPALIVE const char* vk_control_caption(int screen, int control) {
    const Control& c = ControlOf(screen, control);
    return c.caption ? Text(*c.caption).data() : "";
}
EMSCRIPTEN_KEEPALIVE int vk_control_left(int screen, int control) {
    return ControlOf(screen, control).box.left;
}
EMSCRIPTEN_KEEPALIVE int vk_control_top(int screen, int control) {
    return ControlOf(screen, control).box.top;
}
EMSCRIPTEN_KEEPALIVE int vk_control_width(int screen, int control) {
    return ControlOf(screen, control).box.width;
}
EMSCRIPTEN_KEEPALIVE int vk_control_height(int screen, int control) {
    return ControlOf(screen, control).box.height;
}
EMSCRIPTEN_KEEPALIVE int vk_control_font_pixels(int screen, int control) {
    return ControlOf(screen, control).fontPixels;
}
EMSCRIPTEN_KEEPALIVE int vk_control_bold(int screen, int control) {
    return ControlOf(screen, control).bold ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vk_control_centred(int screen, int control) {
    return ControlOf(screen, control).alignment == Alignment::Centre ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vk_control_tab_index(int screen, int control) {
    return ControlOf(screen, control).tabIndex;
}

} // extern "C"
