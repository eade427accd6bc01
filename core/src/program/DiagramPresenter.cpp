/*
 * Turns the run history and the series into what the diagram window shows: drawings, table cells,
 * notes, text to copy and CSV files. Curves, Table and the runs' branch of SavedFile refit the
 * current run before they read the history; the table's cells, text and note all go through Table
 * and so agree. page_ decides whether copying and saving concern the series or the runs, and
 * status_ keeps the latest message until the earlier runs are cleared or a series ends.
 */
#include "vindeka/program/DiagramPresenter.h"

#include "vindeka/program/ScreenNames.h"

#include "vindeka/diagram/HalfLife.h"
#include "vindeka/diagram/RunsCsv.h"
#include "vindeka/series/SeriesCsv.h"

namespace vindeka {

namespace {

constexpr std::string_view kCsvMediaType = "text/csv;charset=utf-8";

} // namespace

std::vector<DiagramCurve> DiagramPresenter::Curves() {
    history_.RefitCurrent();
    HistoryChanged(); // a no-op but where the history was filled directly, as tests do
    std::vector<DiagramCurve> curves;
    for (const RunRecord* run : history_.Runs()) {
        DiagramCurve curve;
        curve.number = run->number;
        curve.gas = run->apparatus.gas;
        curve.current = run == history_.Current();
        curve.label = RunLabel(run->apparatus, separator_, language_);
        // A run without a fit keeps the plain label; with one, that label becomes the first part
        // of a longer text with the half-life.
        if (run->fit) {
            curve.label = Format(Msg::RunKeyHalfLife, language_,
                                 {curve.label, HalfLifeText(*run->fit, separator_, language_)});
        }
        // The full number of points, not the thinned number that Points returns.
        curve.pointCount = run->points.size();
        curves.push_back(std::move(curve));
    }
    return curves;
}

// Gives the run's points, thinned evenly for plotting; an unknown number gives empty lists. It
// does not refit, being const.
CurvePoints DiagramPresenter::Points(int runNumber) const {
    CurvePoints points;
    for (const RunRecord* run : history_.Runs()) {
        if (run->number != runNumber) {
            continue;
        }
        std::size_t every = 1;
        // Doubles the step until the whole-number quotient is within the limit. Were the limit
        // 1000, 2500 points would give 2500, 1250, then 625: every fourth point is kept. As the
        // division rounds down, 2001 points would keep 1001, one above the limit.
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

PlotDrawing DiagramPresenter::RunsDrawing(double width, double height) {
    std::vector<PlotCurve> curves;
    for (const DiagramCurve& c : Curves()) {
        CurvePoints points = Points(c.number);
        curves.push_back({c.label, RunColour(c.gas, c.current), double(RunPenWidth(c.current)),
                          std::move(points.seconds), std::move(points.fractions)});
    }
    return DrawRunsPlot(curves, TimeAxisShown(), FractionAxisShown(), language_, width, height);
}

PlotDrawing DiagramPresenter::Drawing(std::string_view plot, double width, double height) {
    if (plot == names::Diagram::KorningarBild) {
        return RunsDrawing(width, height);
    }
    // A name that is neither plot gives an empty drawing.
    return plot == names::Diagram::SerieView ? series_.Drawing(width, height) : PlotDrawing{};
}

std::vector<RunRow> DiagramPresenter::Table() {
    history_.RefitCurrent();
    return BuildRunTable(history_);
}

ShownTable DiagramPresenter::TableShown() {
    std::vector<RunTableCells> rows;
    for (const RunRow& row : Table()) {
        rows.push_back(RunRowCells(row, separator_, language_));
    }
    return ShowTable(RunTableHeading(language_), rows, language_);
}

std::string DiagramPresenter::TableText() {
    return RunTableText(Table(), separator_, language_);
}

std::string DiagramPresenter::FitNote() {
    return RunTableNote(Table(), separator_, language_);
}

void DiagramPresenter::ClearEarlierRuns() {
    history_.ClearEarlier();
    HistoryChanged();
    status_.reset();
}

std::string DiagramPresenter::CopiedTableText() {
    return page_ == Page::Series ? series_.TableText() : TableText();
}

// Chooses its message by page_ as it is now, so call it before the page changes from the one
// CopiedTableText read.
void DiagramPresenter::TableCopied(bool taken) {
    status_ = !taken                  ? Msg::CopyRefused
              : page_ == Page::Series ? Msg::SeriesTableCopied
                                      : Msg::TableCopied;
}

FileToSave DiagramPresenter::SavedFile() {
    FileToSave file;
    if (page_ == Page::Series) {
        file = {"vindeka-serie.csv", SeriesCsv(series_.Records(), series_.Summaries(), language_),
                std::string(kCsvMediaType)};
    } else {
        // RunsCsv reads the history itself, not through Table, so the refit has to be done here.
        history_.RefitCurrent();
        file = {"vindeka-korningar.csv", RunsCsv(history_, language_), std::string(kCsvMediaType)};
    }
    // Set after the branches, since each assigns the whole struct and would wipe a title set
    // earlier.
    file.title = std::string(Text(Msg::SaveDialogTitle, language_));
    file.filter = Format(Msg::SaveCsvFilter, language_, {"*.csv"});
    return file;
}

std::vector<ControlShown> DiagramPresenter::Shown() {
    // Must come before the list below, which reads page_ and status_. Storing the endings makes
    // the switch to the series page happen once for each ending, so a later call leaves the user's
    // choice of page alone.
    if (SeriesEndedSinceShown()) {
        seriesEndingsShown_ = series_.Endings();
        page_ = Page::Series;
        status_.reset();
    }
    // The page's enum value is passed as the chosen tab, so the order of Page has to follow that
    // of the tabs.
    return {{.name = names::Diagram::Flikar, .chosen = static_cast<int>(page_)},
            {.name = names::Diagram::Tabell, .table = TableShown()},
            {.name = names::Diagram::SerieTabell, .table = series_.TableShown()},
            {.name = names::Diagram::Anmarkning, .text = FitNote()},
            {.name = names::Diagram::SerieRubrik, .text = series_.Heading()},
            {.name = names::Diagram::Slutsats, .text = series_.Sentence()},
            {.name = names::Diagram::Status,
             .text = status_ ? std::string(Text(*status_, language_)) : ""}};
}

} // namespace vindeka
