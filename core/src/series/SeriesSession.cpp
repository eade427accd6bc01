/*
 * Holds one series from its entries to its results. Open fills in the entries, Start checks them
 * and lays out the records, Finish or FinishFrom fills the records, and End sums them up. The flag
 * running_ guards these steps, so an outcome that comes outside a running series is dropped. The
 * runs themselves are done elsewhere and handed in, by index or as a whole list.
 */
#include "vindeka/series/SeriesSession.h"

#include <algorithm>

#include "vindeka/input/OwnMassCheck.h"
#include "vindeka/text/NumberText.h"

namespace vindeka {

// Sets the entries back to their defaults for this apparatus. The plan, records and summaries of
// an earlier series stay, so its results can still be read.
void SeriesSession::Open(const ApparatusInput& apparatus, std::uint32_t freshSeed) {
    if (running_) {
        return;
    }
    apparatus_ = apparatus;
    ticked_ = DefaultSeriesGases(apparatus.gas);
    ownMassText_ = DoubleText(kDefaultOwnMolarMass, separator_);
    runsText_ = WholeText(kDefaultSeriesRuns);
    seedText_ = std::to_string(freshSeed);
    status_ = StatusKind::None;
}

std::optional<SeriesRefusal>
SeriesSession::Start(const GasTicks& ticked, std::string_view ownMassText, std::optional<int> gasX,
                     std::string_view runsText, std::string_view seedText, int processors) {
    // A start during a running series is ignored and returns the same empty value as a successful
    // one.
    if (running_) {
        return std::nullopt;
    }
    // The entries are kept before they are checked, so a refused start still has them as the user
    // gave them.
    ticked_ = ticked;
    ownMassText_ = ownMassText;
    runsText_ = runsText;
    seedText_ = seedText;
    CheckedSeries checked = CheckSeries({ticked, ownMassText, separator_, gasX}, runsText, seedText,
                                        apparatus_, language_);
    // Nothing of the earlier series has been replaced yet, so a refusal leaves its results
    // standing.
    if (checked.refusal) {
        return checked.refusal;
    }
    plan_ = std::move(checked.plan);
    records_ = PlanRecords(plan_);
    summaries_.clear();
    running_ = true;
    progressed_ = 0;
    ended_ = false;
    cancelled_ = false;
    status_ = StatusKind::Running;
    workers_ = SeriesWorkerCount(processors, Total());
    return std::nullopt;
}

void SeriesSession::Finish(int index, const SeriesRunOutcome& outcome) {
    if (running_ && index >= 0 && index < Total()) {
        FinishRecord(records_[static_cast<std::size_t>(index)], outcome);
    }
}

// Only finished runs are copied, so this can be called again and again while a series runs. A list
// of another length cannot match this plan and is ignored.
void SeriesSession::FinishFrom(const std::vector<SeriesRunRecord>& records) {
    if (!running_ || records.size() != records_.size()) {
        return;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].finished) {
            // The runner's copy of the run, but its gas as the session names it now: gas X
            // may have been shown since the runner took the plan.
            const Gas gas = records_[i].gas;
            records_[i] = records[i];
            records_[i].gas = gas;
        }
    }
}

// The plan, the records and the summaries each hold their own copies of the gases, so all three
// are gone through. A known gas gets shown set to false.
void SeriesSession::ShowGasX() {
    const auto show = [](Gas& gas) { gas.shown = gas.unknown; };
    for (Gas& gas : plan_.gases) {
        show(gas);
    }
    for (SeriesRunRecord& record : records_) {
        show(record.gas);
    }
    for (GasSummary& summary : summaries_) {
        show(summary.gas);
    }
}

void SeriesSession::Cancelling() {
    if (running_) {
        status_ = StatusKind::Cancelling;
    }
}

void SeriesSession::RunningOnPage() {
    if (running_) {
        status_ = StatusKind::RunningOnPage;
    }
}

// Only the first call after a start has an effect, so endings_ goes up once for each series. A
// cancelled series is summed up too, from the records as they stand.
void SeriesSession::End(bool cancelled) {
    if (!running_) {
        return;
    }
    running_ = false;
    ended_ = true;
    ++endings_;
    cancelled_ = cancelled;
    summaries_ = SummariseSeries(plan_, records_);
    status_ = StatusKind::Ended;
}

void SeriesSession::Fail(std::string message) {
    End(true);
    // End sets the status to Ended, so the failure must be set after it. With no series running
    // End does nothing, but the failure is still shown.
    status_ = StatusKind::Failed;
    failure_ = std::move(message);
}

std::string SeriesSession::Status() const {
    switch (status_) {
    case StatusKind::None:
        break;
    case StatusKind::Running:
        return SeriesRunningText(Total(), workers_, language_);
    case StatusKind::RunningOnPage:
        return Format(Msg::SeriesOnPage, language_, {WholeText(Total())});
    case StatusKind::Cancelling:
        return std::string(Text(Msg::Cancelling, language_));
    case StatusKind::Ended:
        return SeriesEndedText(Done(), Total(), cancelled_, language_);
    case StatusKind::Failed:
        return failure_;
    }
    return {};
}

int SeriesSession::Done() const {
    const auto finished = std::count_if(records_.begin(), records_.end(),
                                        [](const SeriesRunRecord& r) { return r.finished; });
    // While a series runs, the reported progress may be ahead of the records, and the larger
    // number counts: 3 finished records and a progress of 5 give 5. Once it has ended only
    // finished records count.
    return std::max(static_cast<int>(finished), running_ ? progressed_ : 0);
}

std::string SeriesSession::Heading() const {
    // Start clears ended_, so the heading of an earlier series goes as soon as a new one begins.
    if (!ended_) {
        return std::string(Text(Msg::NoSeriesYet, language_));
    }
    return SeriesResultHeading(plan_, Done(), cancelled_, separator_, language_);
}

ShownTable SeriesSession::TableShown() const {
    std::vector<SeriesTableCells> rows;
    for (const GasSummary& summary : summaries_) {
        rows.push_back(SeriesRowCells(summary, separator_, language_));
    }
    return ShowTable(SeriesTableHeading(language_), rows, language_);
}

std::string SeriesSession::Sentence() const {
    return ended_ ? GrahamSentences(summaries_, separator_, language_) : std::string();
}

} // namespace vindeka
