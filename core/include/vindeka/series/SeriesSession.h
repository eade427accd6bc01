#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/model/GasTable.h"
#include "vindeka/series/SeriesCheck.h"
#include "vindeka/series/SeriesPlan.h"
#include "vindeka/series/SeriesPlot.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/ShownTable.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// The dialog "Kör serie" and the series it starts, as both front-ends show them: what the
// entries hold, whether a series runs, its progress and status line, the captions that change
// with it, and the result once it has ended. Whoever runs the runs (threads on the desktop,
// workers in the browser) takes them by index from Records() and hands each result back by
// its index, so the result does not depend on the order in which runs finish.
class SeriesSession {
public:
    explicit SeriesSession(std::string separator) : separator_(std::move(separator)) {}

    // The language of the dialog's texts and the result's; Swedish until set. Every text
    // follows at once, the series and its result stay.
    void SetLanguage(Language language) { language_ = language; }
    Language TextLanguage() const { return language_; }

    // Opening the dialog: unless a series runs, the entries are filled afresh for the
    // apparatus of Indata: its gas and one other ticked, the default runs and `freshSeed`.
    void Open(const ApparatusInput& apparatus, std::uint32_t freshSeed);

    // "Kör" with what the entries hold, on a machine with `processors`: either the series
    // starts (its runs are listed, none finished, its workers counted) or nothing changes and
    // the refusal names the entry to put right.
    // `ownMassText`: the own gas's molar mass as typed; `gasX`: gas X where it is fixed.
    std::optional<SeriesRefusal> Start(const GasTicks& ticked, std::string_view ownMassText,
                                       std::optional<int> gasX, std::string_view runsText,
                                       std::string_view seedText, int processors);
    // Gas X is shown: the plan, its runs and the result name it from now on.
    void ShowGasX();
    // A run has finished with this outcome.
    void Finish(int index, const SeriesRunOutcome& outcome);
    // The runs that a runner of its own (the desktop's threads) finished, by index.
    void FinishFrom(const std::vector<SeriesRunRecord>& records);
    // The running series goes on in the page itself, one run at a time, as the browser gave
    // it no worker thread: the status line says so.
    void RunningOnPage();
    // How many runs a runner of its own has finished so far, for the progress.
    void Progressed(int done) { progressed_ = done; }
    // "Avbryt" or Esc while a series runs: the runs under way are to stop.
    void Cancelling();
    bool CancelAsked() const { return running_ && status_ == StatusKind::Cancelling; }
    // The series has ended, every run or cancelled: the finished runs are summarised.
    void End(bool cancelled);
    // The series could not run on (a worker could not load the program): the message stands
    // in the status line and what finished is summarised.
    void Fail(std::string message);

    bool Running() const { return running_; }
    bool Failed() const { return status_ == StatusKind::Failed; }
    // How many series have ended since the session began (finished, cancelled or failed).
    int Endings() const { return endings_; }
    const GasTicks& Ticked() const { return ticked_; }
    const std::string& OwnMassText() const { return ownMassText_; }
    const std::string& RunsText() const { return runsText_; }
    const std::string& SeedText() const { return seedText_; }
    std::string TubeText() const { return SeriesTubeText(apparatus_, separator_, language_); }
    std::string Status() const;
    Msg StopCaption() const { return running_ ? Msg::CancelButton : Msg::CloseButton; }
    int Done() const;
    int Total() const { return static_cast<int>(records_.size()); }
    // The threads or workers the running series is to run on.
    int Workers() const { return workers_; }

    const SeriesPlan& Plan() const { return plan_; }
    const std::vector<SeriesRunRecord>& Records() const { return records_; }
    // Run `index` of the running series, to hand to whoever runs it.
    SeriesJob Job(int index) const {
        const SeriesRunRecord& r = records_.at(static_cast<std::size_t>(index));
        return plan_.Job(r.gas, r.seed);
    }

    // The result of the last series that ended: its heading, the plot, the table and the
    // sentence on Graham's law; before any, the heading asks for one.
    bool HasResult() const { return ended_; }
    std::string Heading() const;
    // The plot drawn for a box of `width` x `height` px.
    PlotDrawing Drawing(double width, double height) const {
        return DrawSeriesPlot(MakeSeriesPlot(summaries_, separator_, language_), language_, width,
                              height);
    }
    const std::vector<GasSummary>& Summaries() const { return summaries_; }
    ShownTable TableShown() const;
    std::string Sentence() const;
    std::string TableText() const { return SeriesTableText(summaries_, separator_, language_); }

private:
    // What the status line says: nothing, the series running on some workers, cancelling,
    // running in the page without workers, ended (all runs or cancelled), or a failure in the
    // words of whatever failed.
    enum class StatusKind { None, Running, RunningOnPage, Cancelling, Ended, Failed };

    std::string separator_;
    Language language_ = Language::Swedish;
    ApparatusInput apparatus_; // of Indata when the dialog was filled: gas and tube
    GasTicks ticked_{};
    std::string ownMassText_;
    std::string runsText_;
    std::string seedText_;
    StatusKind status_ = StatusKind::None;
    int workers_ = 0;     // that the running series was started on
    std::string failure_; // the words of a failure
    bool running_ = false;
    bool ended_ = false;
    bool cancelled_ = false;
    int endings_ = 0;
    int progressed_ = 0; // runs finished, as a runner of its own reported them
    SeriesPlan plan_;
    std::vector<SeriesRunRecord> records_;
    std::vector<GasSummary> summaries_;
};

} // namespace vindeka
