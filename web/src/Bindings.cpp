// The core as the browser edition calls it: one program object with plain C functions that
// the page's script calls through WebAssembly. Everything the program does lives in the core;
// this file only holds the objects together and hands texts and shapes to the page.

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vindeka/diagram/RunHistory.h"
#include "vindeka/diagram/RunTable.h"
#include "vindeka/drawing/DrawingSurface.h"
#include "vindeka/drawing/FlaskPicture.h"
#include "vindeka/input/InputCheck.h"
#include "vindeka/model/Clock.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/Trail.h"
#include "vindeka/model/UniformSource.h"
#include "vindeka/program/Commands.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/series/SeriesRun.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/NumberText.h"

namespace {

using namespace vindeka;

constexpr double kTwipsPerPixel = 15;

// What one tick or a trajectory drew, for the page to paint: circles and segments in pixels.
// Each shape is seven numbers: kind (0 circle, 1 segment), x1, y1, x2 (or radius), y2,
// colour as 0xRRGGBB, line width in pixels.
class ShapeRecorder final : public DrawingSurface {
public:
    void Clear() override { shapes_.clear(); }
    void SetLineWidth(int pixels) override { width_ = pixels < 1 ? 1 : pixels; }
    void SetFillSolid() override {}
    void SetFillColour(Rgb colour) override { fill_ = colour; }
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
        x_ = x1;
        y_ = y1;
        LineTo(x2, y2, colour);
    }
    void LineTo(float x2, float y2, Rgb colour) override {
        Add(1, Pixel(x_), Pixel(y_), Pixel(x2), Pixel(y2), colour);
        x_ = x2;
        y_ = y2;
    }
    void Circle(float x, float y, float radius) override {
        Add(0, static_cast<float>(x / kTwipsPerPixel), static_cast<float>(y / kTwipsPerPixel),
            static_cast<float>(radius / kTwipsPerPixel), 0, fill_);
    }
    void MoveLabel(float left, float top) override {
        labelX_ = Pixel(left);
        labelY_ = Pixel(top);
    }
    void SetLabelVisible(bool visible) override { labelVisible_ = visible; }

    const std::vector<float>& Shapes() const { return shapes_; }
    bool LabelVisible() const { return labelVisible_; }
    float LabelX() const { return labelX_; }
    float LabelY() const { return labelY_; }

private:
    // The pixel that holds a point given in twips.
    static float Pixel(float twips) {
        return static_cast<float>(std::floor(static_cast<double>(twips) / kTwipsPerPixel));
    }
    void Add(float kind, float a, float b, float c, float d, Rgb colour) {
        const float rgb = static_cast<float>((colour.r << 16) | (colour.g << 8) | colour.b);
        shapes_.insert(shapes_.end(), {kind, a, b, c, d, rgb, static_cast<float>(width_)});
    }

    std::vector<float> shapes_;
    int width_ = 1;
    Rgb fill_;
    float x_ = 0, y_ = 0;
    bool labelVisible_ = false;
    float labelX_ = 0, labelY_ = 0;
};

// The program: its state, random source, drawing, outputs and the apparatus of the dialog.
struct Program {
    SimulationState state;
    std::unique_ptr<UniformSource> source;
    ShapeRecorder surface;
    RunHistory history;
    ApparatusInput input;
    bool inverted = false;
    std::string separator;
    std::string time = "0", fraction = "1", weight;
    std::string fieldTexts[3];
    std::string message;
    int refusedField = -1;
    CommandState commands;     // what runs and what is shown
    std::vector<double> curve; // the points of one run, for the diagram: t, fraction, ...
    std::string text;          // the last text handed out by the diagram's functions
    // The series of runs: what runs, each run's result by its index, and what they give.
    SeriesPlan seriesPlan;
    std::vector<SeriesRunRecord> seriesRecords;
    std::vector<GasSummary> seriesSummaries;
    bool seriesCancelled = false;
    std::array<double, 6> seriesJob{};
};

// The start-up apparatus, and the time scale of the clock until the dialog is first confirmed
// (carbon dioxide in a tube of 8 mm by 100 mm), as on the desktop.
constexpr double kStartVolume = 0.5;
constexpr double kStartDiameter = 10;
constexpr int kStartLength = 200;
constexpr ApparatusInput kStartupTimeApparatus{kDefaultGasIndex, kStartVolume, 8, 100};

} // namespace

extern "C" {

// A new program writing numbers with `separator`; `seeded`: runs from `seed` on (each start
// moves on to the next seed of a fixed series), otherwise from the clock.
EMSCRIPTEN_KEEPALIVE Program* vk_create(const char* separator, std::uint32_t seed, int seeded) {
    auto* p = new Program;
    p->separator = separator;
    if (seeded != 0) {
        p->source = std::make_unique<FixedSeedUniform>(seed);
    } else {
        p->source = std::make_unique<ClockSeededUniform>();
    }
    SetStartupQuantities(p->state);
    p->history.SetApparatus(kStartupTimeApparatus);
    p->input = {kDefaultGasIndex, kStartVolume, kStartDiameter, kStartLength};
    p->fieldTexts[0] = DoubleText(kStartVolume, p->separator);
    p->fieldTexts[1] = DoubleText(kStartDiameter, p->separator);
    p->fieldTexts[2] = WholeText(kStartLength);
    p->weight = "0.305"; // the output's text before its first census
    return p;
}

// Carries out a command (its number in the Command list) on the command state and returns
// the state: 1 the clock runs, 2 a run has started, 4 the dialog is shown, 8 the diagram is.
EMSCRIPTEN_KEEPALIVE int vk_command(Program* p, int command) {
    if (command >= 0 && command <= static_cast<int>(Command::Exit)) {
        p->commands = After(p->commands, static_cast<Command>(command));
    }
    const CommandState& s = p->commands;
    return (s.clockRunning ? 1 : 0) | (s.runStarted ? 2 : 0) | (s.dialogShown ? 4 : 0) |
           (s.diagramShown ? 8 : 0);
}

// " Starta": scatters the molecules and begins a new run.
EMSCRIPTEN_KEEPALIVE void vk_start(Program* p) {
    p->surface.SetLabelVisible(false);
    PlaceMolecules(p->state, *p->source);
    p->history.StartRun();
}

EMSCRIPTEN_KEEPALIVE void vk_hide_label(Program* p) {
    p->surface.SetLabelVisible(false);
}

// One tick of the clock; the texts of the outputs follow it. Returns 1 on a census.
EMSCRIPTEN_KEEPALIVE int vk_tick(Program* p) {
    const TickOutputs out = ClockTick(p->state, *p->source, p->surface);
    p->time = RoundedToSingleText(out.shownSeconds, p->separator);
    if (!out.census) {
        return 0;
    }
    p->fraction = RoundedToSingleText(out.census->moleFraction, p->separator);
    p->weight = RoundedToSingleText(out.census->weightGrams, p->separator);
    const double shown = FitsInSingle(out.shownSeconds)
                             ? static_cast<double>(static_cast<float>(out.shownSeconds))
                             : out.shownSeconds;
    p->history.AddCensus(
        {shown, out.census->moleFraction, out.census->originalGas, out.census->inside});
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* vk_time_text(Program* p) {
    return p->time.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vk_fraction_text(Program* p) {
    return p->fraction.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vk_weight_text(Program* p) {
    return p->weight.c_str();
}

// "Färdväg för molekyl nr 1": the tracked molecule's path over what the last tick drew.
EMSCRIPTEN_KEEPALIVE void vk_trajectory(Program* p) {
    DrawTrail(p->state, p->surface);
}

EMSCRIPTEN_KEEPALIVE int vk_shape_count(Program* p) {
    return static_cast<int>(p->surface.Shapes().size() / 7);
}
EMSCRIPTEN_KEEPALIVE const float* vk_shapes(Program* p) {
    return p->surface.Shapes().data();
}
EMSCRIPTEN_KEEPALIVE int vk_label_visible(Program* p) {
    return p->surface.LabelVisible() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE float vk_label_x(Program* p) {
    return p->surface.LabelX();
}
EMSCRIPTEN_KEEPALIVE float vk_label_y(Program* p) {
    return p->surface.LabelY();
}

// The flask picture for the present orientation as the page paints it: 415 x 616 pixels, row
// by row, each grey level g as the bytes g, g, g, 255 (red, green, blue, opaque), so that the
// page copies it as it is. Each orientation is worked out once, when it is first shown.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* vk_picture(Program* p) {
    static std::vector<std::uint32_t> upright;
    static std::vector<std::uint32_t> inverted;
    std::vector<std::uint32_t>& pixels = p->inverted ? inverted : upright;
    if (pixels.empty()) {
        const GreyRaster grey = p->inverted ? InvertedFlaskPicture() : UprightFlaskPicture();
        pixels.reserve(grey.pixels.size());
        for (const std::uint8_t g : grey.pixels) {
            pixels.push_back(0xff000000U | (std::uint32_t{g} << 16U) | (std::uint32_t{g} << 8U) |
                             std::uint32_t{g});
        }
    }
    return pixels.data();
}
EMSCRIPTEN_KEEPALIVE int vk_inverted(Program* p) {
    return p->inverted ? 1 : 0;
}

// The dialog's fields as last confirmed (0 volume, 1 diameter, 2 length) and its gas.
EMSCRIPTEN_KEEPALIVE const char* vk_field_text(Program* p, int field) {
    return p->fieldTexts[field < 0 || field > 2 ? 0 : field].c_str();
}
EMSCRIPTEN_KEEPALIVE int vk_gas(Program* p) {
    return p->input.gasIndex;
}
EMSCRIPTEN_KEEPALIVE const char* vk_gas_name(int gas) {
    return gas >= 0 && gas < kGasCount ? kGasNames[static_cast<std::size_t>(gas)].data() : "";
}

// "OK": checks the fields by the dialog's rules. Returns -1 when they are confirmed (the new
// apparatus applies, the drawing goes with a new picture), otherwise the field to put right
// (0 gas, 1 volume, 2 diameter, 3 length) with the message in vk_message.
EMSCRIPTEN_KEEPALIVE int vk_confirm(Program* p, int gas, const char* volume, const char* diameter,
                                    const char* length) {
    const CheckedInput checked = CheckInput(gas, {volume, diameter, length}, p->separator);
    if (checked.refusal) {
        p->message = checked.refusal->message;
        return static_cast<int>(checked.refusal->field);
    }
    p->message.clear();
    ApplyDerived(p->state, checked.input, checked.derived);
    p->input = checked.input;
    p->history.SetApparatus(checked.input);
    p->fieldTexts[0] = volume;
    p->fieldTexts[1] = diameter;
    p->fieldTexts[2] = length;
    p->weight = RoundedToSingleText(checked.derived.weightChange, p->separator);
    if (checked.derived.inverted != p->inverted) {
        p->inverted = checked.derived.inverted;
        p->surface.Clear(); // the drawing belonged to the old picture
        p->surface.SetLabelVisible(false);
    }
    return -1;
}
EMSCRIPTEN_KEEPALIVE const char* vk_message(Program* p) {
    return p->message.c_str();
}

// The diagram: the runs of the history (earlier ones first, the one going on last), each with
// its points, its label with the half-life, and the comparison table.
EMSCRIPTEN_KEEPALIVE int vk_run_count(Program* p) {
    p->history.RefitCurrent();
    return static_cast<int>(p->history.Runs().size());
}
EMSCRIPTEN_KEEPALIVE int vk_run_number(Program* p, int run) {
    return p->history.Runs().at(static_cast<std::size_t>(run))->number;
}
EMSCRIPTEN_KEEPALIVE int vk_run_is_current(Program* p, int run) {
    return p->history.Runs().at(static_cast<std::size_t>(run)) == p->history.Current() ? 1 : 0;
}
// The run's points thinned to at most `most` (every 2nd, 4th, ...), as t, fraction pairs.
EMSCRIPTEN_KEEPALIVE int vk_run_points(Program* p, int run, int most) {
    const RunRecord& r = *p->history.Runs().at(static_cast<std::size_t>(run));
    std::size_t every = 1;
    while (r.points.size() / every > static_cast<std::size_t>(most)) {
        every *= 2;
    }
    p->curve.clear();
    for (std::size_t i = 0; i < r.points.size(); i += every) {
        p->curve.push_back(r.points[i].seconds);
        p->curve.push_back(r.points[i].fraction);
    }
    return static_cast<int>(p->curve.size() / 2);
}
EMSCRIPTEN_KEEPALIVE const double* vk_curve(Program* p) {
    return p->curve.data();
}
EMSCRIPTEN_KEEPALIVE const char* vk_run_label(Program* p, int run) {
    const RunRecord& r = *p->history.Runs().at(static_cast<std::size_t>(run));
    p->text = RunLabel(r.apparatus, p->separator);
    if (r.fit) {
        p->text += ":  t½ = " + HalfLifeText(*r.fit, p->separator);
    }
    return p->text.c_str();
}
// The comparison table as tab-separated lines, the heading first.
EMSCRIPTEN_KEEPALIVE const char* vk_table_text(Program* p) {
    p->history.RefitCurrent();
    p->text = RunTableText(BuildRunTable(p->history), p->separator);
    return p->text.c_str();
}
EMSCRIPTEN_KEEPALIVE void vk_clear_earlier(Program* p) {
    p->history.ClearEarlier();
}
EMSCRIPTEN_KEEPALIVE const char* vk_fixed_text(Program* p, double value, int decimals) {
    p->text = FixedText(value, decimals, p->separator);
    return p->text.c_str();
}

// The series of runs. The page reads the dialog through the core, hands each run to a worker
// (a copy of the core in a thread of its own) and gives the results back by run index; the
// core then summarises them as the desktop does.

// The gases ticked when the dialog opens, one bit per gas (1 << gas).
EMSCRIPTEN_KEEPALIVE int vk_series_default_gases(Program* p) {
    const std::array<bool, kGasCount> ticked = DefaultSeriesGases(p->input.gasIndex);
    int bits = 0;
    for (int i = 0; i < kGasCount; ++i) {
        bits |= ticked[static_cast<std::size_t>(i)] ? 1 << i : 0;
    }
    return bits;
}
EMSCRIPTEN_KEEPALIVE int vk_series_default_runs() {
    return kDefaultSeriesRuns;
}
EMSCRIPTEN_KEEPALIVE int vk_series_most_runs() {
    return kMostSeriesRuns;
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_tube_text(Program* p) {
    p->text = SeriesTubeText(p->input, p->separator);
    return p->text.c_str();
}

// "Kör": reads the ticked gases (bits), the runs per gas and the seed. Returns -1 when the
// series can run (its runs are then listed, none finished), otherwise the entry to put right
// (0 the gases, 1 the runs, 2 the seed) with the message in vk_message.
EMSCRIPTEN_KEEPALIVE int vk_series_check(Program* p, int tickedBits, const char* runs,
                                         const char* seed) {
    std::array<bool, kGasCount> ticked{};
    for (int i = 0; i < kGasCount; ++i) {
        ticked[static_cast<std::size_t>(i)] = (tickedBits & (1 << i)) != 0;
    }
    const CheckedSeries checked = CheckSeries(ticked, runs, seed, p->input);
    if (checked.refusal) {
        p->message = checked.refusal->message;
        return static_cast<int>(checked.refusal->field);
    }
    p->message.clear();
    p->seriesPlan = checked.plan;
    p->seriesRecords = PlanRecords(p->seriesPlan);
    p->seriesSummaries.clear();
    return -1;
}
EMSCRIPTEN_KEEPALIVE int vk_series_total(Program* p) {
    return static_cast<int>(p->seriesRecords.size());
}
// What a worker needs for run `index`: gas, volume (l), diameter and length (mm), seed and
// the cap of ticks.
EMSCRIPTEN_KEEPALIVE const double* vk_series_job(Program* p, int index) {
    const SeriesRunRecord& r = p->seriesRecords.at(static_cast<std::size_t>(index));
    const SeriesPlan& plan = p->seriesPlan;
    p->seriesJob = {static_cast<double>(r.gasIndex),
                    plan.volumeLitres,
                    plan.diameterMm,
                    plan.lengthMm,
                    static_cast<double>(r.seed),
                    static_cast<double>(plan.maxTicks)};
    return p->seriesJob.data();
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_running_text(Program* p, int workers) {
    p->text = SeriesRunningText(vk_series_total(p), workers);
    return p->text.c_str();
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
EMSCRIPTEN_KEEPALIVE void vk_series_record(Program* p, int index, double ticks, double reachedEnd,
                                           double halfLife, double error, double points) {
    SeriesRunOutcome outcome;
    outcome.ticks = static_cast<long long>(ticks);
    outcome.reachedEnd = reachedEnd != 0;
    if (!std::isnan(halfLife)) {
        outcome.fit = HalfLifeFit{halfLife, error, static_cast<int>(points)};
    }
    FinishRecord(p->seriesRecords.at(static_cast<std::size_t>(index)), outcome);
}

// The series has ended, every run or cancelled: summarises the finished runs.
EMSCRIPTEN_KEEPALIVE void vk_series_end(Program* p, int cancelled) {
    p->seriesCancelled = cancelled != 0;
    p->seriesSummaries = SummariseSeries(p->seriesPlan, p->seriesRecords);
}
EMSCRIPTEN_KEEPALIVE int vk_series_done(Program* p) {
    int done = 0;
    for (const SeriesRunRecord& r : p->seriesRecords) {
        done += r.finished ? 1 : 0;
    }
    return done;
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_ended_text(Program* p) {
    p->text = SeriesEndedText(vk_series_done(p), vk_series_total(p), p->seriesCancelled);
    return p->text.c_str();
}

// The result: its heading, one row per gas (cells of the table, half-lives, mean and its
// standard error), the sentence on Graham's law and the table as tab-separated text.
EMSCRIPTEN_KEEPALIVE const char* vk_series_heading(Program* p) {
    p->text =
        SeriesResultHeading(p->seriesPlan, vk_series_done(p), p->seriesCancelled, p->separator);
    return p->text.c_str();
}
EMSCRIPTEN_KEEPALIVE int vk_series_rows(Program* p) {
    return static_cast<int>(p->seriesSummaries.size());
}
EMSCRIPTEN_KEEPALIVE int vk_series_row_gas(Program* p, int row) {
    return p->seriesSummaries.at(static_cast<std::size_t>(row)).gasIndex;
}
// A cell of the table; row -1 is the heading.
EMSCRIPTEN_KEEPALIVE const char* vk_series_cell(Program* p, int row, int column) {
    const SeriesTableCells cells =
        row < 0
            ? SeriesTableHeading()
            : SeriesRowCells(p->seriesSummaries.at(static_cast<std::size_t>(row)), p->separator);
    p->text = cells.at(static_cast<std::size_t>(column));
    return p->text.c_str();
}
EMSCRIPTEN_KEEPALIVE int vk_series_half_life_count(Program* p, int row) {
    return static_cast<int>(p->seriesSummaries.at(static_cast<std::size_t>(row)).halfLives.size());
}
EMSCRIPTEN_KEEPALIVE const double* vk_series_half_lives(Program* p, int row) {
    return p->seriesSummaries.at(static_cast<std::size_t>(row)).halfLives.data();
}
EMSCRIPTEN_KEEPALIVE double vk_series_mean(Program* p, int row) {
    const GasSummary& s = p->seriesSummaries.at(static_cast<std::size_t>(row));
    return s.n > 0 ? s.mean : std::nan("");
}
EMSCRIPTEN_KEEPALIVE double vk_series_error(Program* p, int row) {
    const GasSummary& s = p->seriesSummaries.at(static_cast<std::size_t>(row));
    return s.standardError.value_or(std::nan(""));
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_sentence(Program* p) {
    p->text = GrahamSentences(p->seriesSummaries, p->separator);
    return p->text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vk_series_table_text(Program* p) {
    p->text = SeriesTableText(p->seriesSummaries, p->separator);
    return p->text.c_str();
}

} // extern "C"
