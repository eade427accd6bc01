#include "vindeka/series/SeriesCheck.h"

#include <algorithm>
#include <limits>

#include "vindeka/text/NumberText.h"

namespace vindeka {

namespace {

std::string Quoted(std::string_view text) {
    return "”" + std::string(TrimmedText(text)) + "”";
}

} // namespace

std::array<bool, kGasCount> DefaultSeriesGases(int currentGas) {
    const int other = currentGas == kDefaultGasIndex ? 1 : kDefaultGasIndex;
    std::array<bool, kGasCount> ticked{};
    for (int i = 0; i < kGasCount; ++i) {
        ticked[static_cast<std::size_t>(i)] = i == currentGas || i == other;
    }
    return ticked;
}

CheckedSeries CheckSeries(const std::array<bool, kGasCount>& ticked, std::string_view runsText,
                          std::string_view seedText, const ApparatusInput& apparatus) {
    CheckedSeries out;
    SeriesPlan& plan = out.plan;
    for (int i = 0; i < kGasCount; ++i) {
        if (ticked[static_cast<std::size_t>(i)]) {
            plan.gases.push_back(i);
        }
    }
    const auto current = std::find(plan.gases.begin(), plan.gases.end(), apparatus.gasIndex);
    if (current != plan.gases.end()) {
        std::rotate(plan.gases.begin(), current, current + 1);
    }
    if (plan.gases.empty()) {
        out.refusal = SeriesRefusal{SeriesField::Gases, "Välj minst en gas."};
        return out;
    }
    const auto runs = ParseWholeNumber(runsText, 1, kMostSeriesRuns);
    if (!runs) {
        out.refusal = SeriesRefusal{
            SeriesField::Runs, Quoted(runsText) + " kan inte användas som antal körningar.\n" +
                                   "Skriv ett heltal från 1 till " + WholeText(kMostSeriesRuns) +
                                   ", till exempel " + WholeText(kDefaultSeriesRuns) + "."};
        return out;
    }
    const auto seed = ParseWholeNumber(seedText, 0, std::numeric_limits<std::uint32_t>::max());
    if (!seed) {
        out.refusal =
            SeriesRefusal{SeriesField::Seed, Quoted(seedText) + " kan inte användas som frö.\n" +
                                                 "Skriv ett heltal från 0 till 4294967295."};
        return out;
    }
    plan.runsPerGas = static_cast<int>(*runs);
    plan.seed = static_cast<std::uint32_t>(*seed);
    plan.volumeLitres = apparatus.volumeLitres;
    plan.diameterMm = apparatus.diameterMm;
    plan.lengthMm = apparatus.lengthMm;
    return out;
}

std::string SeriesTubeText(const ApparatusInput& apparatus, std::string_view separator) {
    return "Röret som i Indata: innerdiameter d = " + DoubleText(apparatus.diameterMm, separator) +
           " mm, längd L = " + DoubleText(apparatus.lengthMm, separator) + " mm.";
}

std::string SeriesRunningText(int total, int workers) {
    return "Kör " + WholeText(total) + " körningar på " + WholeText(std::min(workers, total)) +
           " trådar …";
}

std::string SeriesEndedText(int done, int total, bool cancelled) {
    if (cancelled) {
        return "Avbruten: " + WholeText(done) + " av " + WholeText(total) +
               " körningar blev klara.";
    }
    return "Klar: " + WholeText(total) + " körningar.";
}

std::string SeriesResultHeading(const SeriesPlan& plan, int done, bool cancelled,
                                std::string_view separator) {
    std::string heading = cancelled ? "Avbruten serie: " + WholeText(done) + " av " : "";
    heading += WholeText(plan.RunCount()) + " körningar, frö " + std::to_string(plan.seed) +
               ", d = " + DoubleText(plan.diameterMm, separator) +
               " mm, L = " + DoubleText(plan.lengthMm, separator) + " mm.";
    return heading;
}

} // namespace vindeka
