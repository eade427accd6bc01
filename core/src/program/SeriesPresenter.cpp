/*
 * Stands between the series dialog and the series it runs: what the controls hold becomes a start,
 * and the series' state becomes what the controls show. Entry values go out once per filling: Open
 * and Due raise entriesDue_, and the next Shown spends it, so refreshes in between carry no entry
 * values. Shown also notes the done count it displayed, which Due compares with the current one to
 * tell whether the view is behind.
 */
#include "vindeka/program/SeriesPresenter.h"

#include "vindeka/program/ScreenNames.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "vindeka/input/OwnMassCheck.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// What the control of that name holds; as an empty one when the view gave none.
const ControlHeld& HeldOrEmpty(const std::vector<ControlHeld>& held, std::string_view name) {
    // Static because a reference to it is returned and must outlive the call.
    static const ControlHeld kEmpty{""};
    const ControlHeld* found = HeldBy(held, name);
    return found != nullptr ? *found : kEmpty;
}

} // namespace

void SeriesPresenter::Open(const ApparatusInput& apparatus, std::uint32_t freshSeed) {
    // While the dialog is open or a series runs, the apparatus and fresh seed are ignored;
    // reopening during a run just shows that run again.
    if (!open_ && !series_.Running()) {
        series_.Open(apparatus, freshSeed);
        entriesDue_ = true;
    }
    open_ = true;
}

std::optional<EntryRefusal> SeriesPresenter::Start(const std::vector<ControlHeld>& held,
                                                   int processors, const GasXChoice& gasX) {
    GasTicks ticked{};
    for (const Control& c : SeriesDialogScreen().controls) {
        if (c.gas >= 0) {
            ticked.at(static_cast<std::size_t>(c.gas)) = HeldOrEmpty(held, c.name).checked;
        }
    }
    std::optional<SeriesRefusal> refusal =
        series_.Start(ticked, HeldOrEmpty(held, ControlOf(SeriesField::OwnMass)).text, gasX.listed,
                      HeldOrEmpty(held, ControlOf(SeriesField::Runs)).text,
                      HeldOrEmpty(held, ControlOf(SeriesField::Seed)).text, processors);
    if (!refusal) {
        // Only an accepted start reaches this; a refused one leaves gas X as it was.
        if (gasX.shown) {
            series_.ShowGasX();
        }
        return std::nullopt;
    }
    return EntryRefusal{ControlOf(refusal->field), std::move(refusal->message)};
}

std::vector<ControlShown> SeriesPresenter::Shown() {
    const Language language = series_.TextLanguage();
    const bool idle = !series_.Running();
    // Reads and clears in one step, so a result that is dropped takes the entry values with it
    // until the next filling.
    const bool entries = std::exchange(entriesDue_, false);
    // What an entry holds, only as the dialog was filled.
    const auto entry = [entries](auto value) {
        return entries ? std::optional(value) : std::nullopt;
    };
    std::vector<ControlShown> shown;
    for (const Control& c : SeriesDialogScreen().controls) {
        if (c.gas >= 0) { // a gas's tick box
            const bool ticked = series_.Ticked().at(static_cast<std::size_t>(c.gas));
            shown.push_back({.name = c.name, .enabled = idle, .checked = entry(ticked)});
        }
    }
    shown.push_back(
        {.name = names::Series::EgenMassa, .text = entry(series_.OwnMassText()), .enabled = idle});
    const std::string runsCaption =
        Format(Msg::RunsCaption, language, {WholeText(kMostSeriesRuns)});
    shown.push_back({.name = names::Series::Label1, .text = runsCaption});
    shown.push_back(
        {.name = names::Series::Antal, .text = entry(series_.RunsText()), .enabled = idle});
    shown.push_back(
        {.name = names::Series::Fro, .text = entry(series_.SeedText()), .enabled = idle});
    shown.push_back({.name = names::Series::Ror, .text = series_.TubeText()});
    shown.push_back({.name = names::Series::SerieStatus, .text = series_.Status()});
    shown.push_back({.name = names::Series::Kor, .enabled = idle});
    shown.push_back({.name = names::Series::Avbryt,
                     .text = std::string(Text(series_.StopCaption(), language))});
    doneShown_ = series_.Done();
    // At least 1, so a total of 0 gives a bar at 0 of 1 instead of an empty range.
    const int total = std::max(1, series_.Total());
    shown.push_back({.name = names::Series::Forlopp,
                     .progress = ProgressShown{doneShown_, total,
                                               Format(Msg::ProgressFigure, language,
                                                      {WholeText(doneShown_), WholeText(total)})}});
    return shown;
}

bool SeriesPresenter::Due(bool& closed) {
    closed = false;
    // Compares counts, so several endings between two calls are reported once, and also while the
    // dialog is closed. A failed series leaves the dialog open.
    if (series_.Endings() != endingsSeen_) {
        endingsSeen_ = series_.Endings();
        entriesDue_ = true;
        if (open_ && !series_.Failed()) {
            open_ = false;
            closed = true;
        }
        return true;
    }
    // Stays true until Shown runs: with 4 shown and 5 done, each call asks for a refresh until
    // doneShown_ becomes 5.
    return open_ && series_.Done() != doneShown_;
}

} // namespace vindeka
