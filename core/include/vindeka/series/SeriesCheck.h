#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "vindeka/model/GasTable.h"
#include "vindeka/series/SeriesPlan.h"
#include "vindeka/text/Language.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

// The dialog "Kör serie": its fields, their limits and defaults, its refusals and its texts,
// the same on the desktop and in the browser.
inline constexpr int kDefaultSeriesRuns = 20;
inline constexpr int kMostSeriesRuns = 1000;

// The fields of the dialog that a refusal can name.
enum class SeriesField { Gases, OwnMass, Runs, Seed };

struct SeriesRefusal {
    SeriesField field = SeriesField::Gases;
    std::string message; // in the user's language: what is wrong and what to write
};

// A series ready to run, or why not.
struct CheckedSeries {
    SeriesPlan plan;
    std::optional<SeriesRefusal> refusal;
};

// The dialog's tick boxes by choice index (GasChoiceName): the listed gases, "Egen gas" and
// "Okänd gas X".
using GasTicks = std::array<bool, kGasChoiceCount>;

// The gases ticked when the dialog opens: the gas set in Indata and one other, Koldioxid, or
// Helium when Koldioxid is the gas.
GasTicks DefaultSeriesGases(const Gas& currentGas);

// The gases of the dialog beside the tick boxes: the own gas's molar mass as typed, and gas X
// where a code or an earlier run has fixed it (else it is drawn from the series' seed).
struct SeriesGasEntries {
    GasTicks ticked{};
    std::string_view ownMassText;
    std::string_view separator = ","; // the decimal separator of the own gas's mass
    std::optional<int> gasX;
};

// Reads the dialog: the ticked gases (an own gas's mass when it is ticked), the runs per gas
// (a whole number from 1 to kMostSeriesRuns) and the seed (a whole number from 0 to
// 4294967295), for the tube of `apparatus`. The gas of `apparatus`, when ticked, comes first:
// it is the reference of the ratios. The first entry that cannot be used gives the refusal.
CheckedSeries CheckSeries(const SeriesGasEntries& gases, std::string_view runsText,
                          std::string_view seedText, const ApparatusInput& apparatus,
                          Language language);

// "Röret som i Indata: innerdiameter d = 10 mm, längd L = 200 mm."
std::string SeriesTubeText(const ApparatusInput& apparatus, std::string_view separator,
                           Language language);

// What the dialog says while a series runs on `workers` threads or workers, and when it ends.
std::string SeriesRunningText(int total, int workers, Language language);
std::string SeriesEndedText(int done, int total, bool cancelled, Language language);

// The line above the series result: how many runs, the seed and the tube.
std::string SeriesResultHeading(const SeriesPlan& plan, int done, bool cancelled,
                                std::string_view separator, Language language);

} // namespace vindeka
