/*
 * Turns the entries of the series dialog into a plan, or into a refusal that names the field at
 * fault, and words the texts shown around a series. CheckSeries stops at the first fault, so one
 * call reports one field, and the plan is complete only when there is no refusal. The text
 * functions keep no state.
 */
#include "vindeka/series/SeriesCheck.h"

#include <algorithm>

#include "vindeka/input/OwnMassCheck.h"
#include "vindeka/model/GasXCode.h"
#include "vindeka/text/EntryQuote.h"
#include "vindeka/text/NumberText.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// Ticks the current gas and one to compare it with: the default gas, or gas 1 when the default is
// the current one. If listed is not an index of the list, only the other gas is ticked.
GasTicks DefaultSeriesGases(const Gas& currentGas) {
    const int other = currentGas.listed == kDefaultGasIndex ? 1 : kDefaultGasIndex;
    GasTicks ticked{};
    for (int i = 0; i < kListedGasCount; ++i) {
        ticked[static_cast<std::size_t>(i)] = i == currentGas.listed || i == other;
    }
    return ticked;
}

CheckedSeries CheckSeries(const SeriesGasEntries& gases, std::string_view runsText,
                          std::string_view seedText, const ApparatusInput& apparatus,
                          Language language) {
    CheckedSeries out;
    SeriesPlan& plan = out.plan;
    const auto ticked = [&gases](int choice) {
        return gases.ticked[static_cast<std::size_t>(choice)];
    };
    for (int i = 0; i < kListedGasCount; ++i) {
        if (ticked(i)) {
            plan.gases.emplace_back(i);
        }
    }
    if (ticked(kOwnGasChoice)) {
        // A refusal returns with the plan half filled, so callers must look at refusal before they
        // use the plan.
        const CheckedOwnGas own = CheckOwnGas(gases.ownMassText, gases.separator, language);
        if (own.refusal) {
            out.refusal = SeriesRefusal{SeriesField::OwnMass, *own.refusal};
            return out;
        }
        plan.gases.push_back(own.gas);
    }
    const auto current = std::find(plan.gases.begin(), plan.gases.end(), apparatus.gas);
    // Brings the apparatus's gas to the front and keeps the others in order: gases 0, 2, 4 with 4
    // as the current one become 4, 0, 2, where a swap would give 4, 2, 0.
    if (current != plan.gases.end()) {
        std::rotate(plan.gases.begin(), current, current + 1);
    }
    if (plan.gases.empty()) {
        out.refusal =
            SeriesRefusal{SeriesField::Gases, std::string(Text(Msg::SeriesNoGas, language))};
        return out;
    }
    const auto runs = ParseWholeNumber(runsText, 1, kMostSeriesRuns);
    if (!runs) {
        out.refusal = SeriesRefusal{SeriesField::Runs,
                                    Format(Msg::SeriesRunsUnreadable, language,
                                           {QuotedEntry(runsText), WholeText(kMostSeriesRuns),
                                            WholeText(kDefaultSeriesRuns)})};
        return out;
    }
    const std::optional<std::uint32_t> seed = ParseSeed(seedText);
    if (!seed) {
        out.refusal = SeriesRefusal{SeriesField::Seed, Format(Msg::SeriesSeedUnreadable, language,
                                                              {QuotedEntry(seedText)})};
        return out;
    }
    // Gas X waits until the seed has been read, because without a gas already drawn it is worked
    // out from that seed. Coming after the rotation, it stands last in the plan.
    if (ticked(kGasXChoice)) {
        plan.gases.push_back(UnknownGas(gases.gasX.value_or(GasXFromSeed(*seed))));
    }
    // The count has passed the range check from 1 up, so runsPerGas is not 0; PlanRecords divides
    // by it.
    plan.runsPerGas = static_cast<int>(*runs);
    plan.seed = *seed;
    plan.volumeLitres = apparatus.volumeLitres;
    plan.diameterMm = apparatus.diameterMm;
    plan.lengthMm = apparatus.lengthMm;
    return out;
}

std::string SeriesTubeText(const ApparatusInput& apparatus, std::string_view separator,
                           Language language) {
    return Format(
        Msg::SeriesTube, language,
        {DoubleText(apparatus.diameterMm, separator), DoubleText(apparatus.lengthMm, separator)});
}

// No more workers are named than there are runs: 8 workers for 3 runs are told as 3.
std::string SeriesRunningText(int total, int workers, Language language) {
    return FormatCount(Msg::SeriesRunning, language, static_cast<unsigned long>(total),
                       {WholeText(total), WholeText(std::min(workers, total))});
}

// A cancelled series tells the finished runs out of the total, a completed one the total alone.
std::string SeriesEndedText(int done, int total, bool cancelled, Language language) {
    if (cancelled) {
        return Format(Msg::SeriesCancelled, language, {WholeText(done), WholeText(total)});
    }
    return FormatCount(Msg::SeriesDone, language, static_cast<unsigned long>(total),
                       {WholeText(total)});
}

std::string SeriesResultHeading(const SeriesPlan& plan, int done, bool cancelled,
                                std::string_view separator, Language language) {
    // This is the planned number of runs, so a cancelled heading needs done beside it.
    const std::string runs = WholeText(plan.RunCount());
    const std::string seed = std::to_string(plan.seed);
    const std::string d = DoubleText(plan.diameterMm, separator);
    const std::string l = DoubleText(plan.lengthMm, separator);
    if (cancelled) {
        return Format(Msg::SeriesCancelledHeading, language, {WholeText(done), runs, seed, d, l});
    }
    return Format(Msg::SeriesHeading, language, {runs, seed, d, l});
}

} // namespace vindeka
