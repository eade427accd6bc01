#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/diagram/PlotDrawing.h"
#include "vindeka/diagram/RunHistory.h"
#include "vindeka/diagram/RunTable.h"
#include "vindeka/program/Actions.h"
#include "vindeka/program/Shown.h"
#include "vindeka/series/SeriesSession.h"
#include "vindeka/text/ShownTable.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// A curve of the diagram draws at most this many points (every 2nd, 4th, ... census of a long
// run), so that redrawing it stays cheap.
inline constexpr std::size_t kMostPlottedPoints = 512;

// One curve of the diagram: which run, whether it is the one going on, its name with the
// half-life, and how many points the run has kept.
struct DiagramCurve {
    int number = 0; // the run's number, 1, 2, ...
    Gas gas;        // the run's gas, which names its colour
    bool current = false;
    std::string label;          // "Helium, d = 10 mm, L = 200 mm:  t½ = 27800 ± 4500 s"
    std::size_t pointCount = 0; // points kept so far
};

// The points of one curve, thinned to at most kMostPlottedPoints.
struct CurvePoints {
    std::vector<double> seconds;   // shown time of each point, s
    std::vector<double> fractions; // mole fraction of the original gas, 0..1
};

// The diagram window's contents: the history of runs behind it, its two pages (the runs' and
// a series' result), the plots, tables and notes on them, and what a copy said.
class DiagramPresenter {
public:
    // Numbers written with `separator`; the series' page shows `series`' result.
    DiagramPresenter(const std::string& separator, const SeriesSession& series)
        : separator_(separator), series_(series) {}

    void SetLanguage(Language language) {
        language_ = language;
        status_.reset(); // it said what was copied or saved in the language before
    }

    // The runs behind the diagram; tests and benchmarks fill it with runs of their own.
    RunHistory& History() { return history_; }
    // The history has changed: the time axis follows it.
    void HistoryChanged() { timeAxis_.Follow(history_); }

    // Every run of the history, oldest first, the one going on refitted; the points of the
    // run with the given number (none when there is no such run); and the comparison table:
    // its rows, as a window shows it, and as tab-separated text.
    std::vector<DiagramCurve> Curves();
    CurvePoints Points(int runNumber) const;
    std::vector<RunRow> Table();
    ShownTable TableShown();
    std::string TableText();
    // The axes of the runs' plot, and the note under it on the fit and Graham's law.
    Axis TimeAxisShown() const { return timeAxis_.Shown(separator_); }
    Axis FractionAxisShown() const { return FractionAxis(separator_); }
    std::string FitNote();
    // The runs' plot, every curve as Curves and Points give it, for a box of `width` x
    // `height` px.
    PlotDrawing RunsDrawing(double width, double height);
    // What the plot of that name (KorningarBild, SerieView) shows, for a box of `width` x
    // `height` px; nothing for any other name.
    PlotDrawing Drawing(std::string_view plot, double width, double height);

    // "Rensa": removes the earlier runs; the one going on stays.
    void ClearEarlierRuns();

    // The pages under the tabs, in the tabs' order: the runs', and the series' result.
    enum class Page { Runs, Series };
    // A tab chosen; the series' page also comes to the front when a series has ended.
    void ChoosePage(Page page) { page_ = page; }
    // Whether the page in front grows as the clock runs (the runs', not a series' result).
    bool FollowsClock() const { return page_ == Page::Runs; }
    // Whether a series has ended since the window was last shown.
    bool SeriesEndedSinceShown() const { return series_.Endings() != seriesEndingsShown_; }

    // "Kopiera": the table of the page in front as tab-separated text, for the clipboard;
    // whether the clipboard took it (a browser may refuse), which the status says.
    std::string CopiedTableText();
    void TableCopied(bool taken);

    // "Spara …": the page in front as a file for a spreadsheet, in the user's language (see
    // RunsCsv.h and SeriesCsv.h); it has been saved, which the status says.
    FileToSave SavedFile();
    void FileSaved() { status_ = Msg::FileSaved; }

    // What the window's controls show now: the page in front, both pages' tables, the note
    // under the runs' plot, the series' heading and its sentences on Graham's law, and the
    // status of a copy or a save. A series that has ended since the last call brings its page to
    // the front.
    std::vector<ControlShown> Shown();

private:
    const std::string& separator_;
    const SeriesSession& series_;
    Language language_ = Language::Swedish;
    RunHistory history_;
    TimeAxis timeAxis_;
    Page page_ = Page::Runs;
    int seriesEndingsShown_ = 0;
    std::optional<Msg> status_; // what a copy or a save did
};

} // namespace vindeka
