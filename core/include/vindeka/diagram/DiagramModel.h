#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vindeka/diagram/RunHistory.h"
#include "vindeka/drawing/Colour.h"

namespace vindeka {

// What the diagram's plots show, worked out once for both front-ends: the colours and the
// axes with their ticks and tick texts.

// Each gas's colour in both plots and their keys (gas X in a colour of its own), so that a
// gas looks the same on the runs' page and the series' page.
Colour GasColour(const Gas& gas);

// The curve of a run of `gas`: its gas's colour, faint for an earlier run, and its
// pen width in pixels.
Colour RunColour(const Gas& gas, bool current);
int RunPenWidth(bool current);

// An axis: its range and its ticks, each with the text it shows.
struct AxisTick {
    double value = 0;
    std::string text;
};
struct Axis {
    double low = 0;
    double high = 1;
    std::vector<AxisTick> ticks;
};

// The ticks of a range at a round step (1, 2 or 5 times a power of ten) that cuts it into
// about `ticks` - 1 steps, the range widened to whole steps; the texts have as many decimals
// as the step (none for a step of 1 or more).
Axis NiceAxis(double low, double high, int ticks, std::string_view separator);

// The time axis of the runs' plot. It covers every run from 0 (or below, for a negative time
// scale) to the latest time, in round numbers; it is refitted only when the curves leave it or
// fill less than a third of it (after "Rensa", say), and then with a quarter to spare, so that
// it stands still while a run grows.
class TimeAxis {
public:
    // Refits the axis to the runs if they call for it.
    void Follow(const RunHistory& history);
    Axis Shown(std::string_view separator) const;

private:
    double low_ = 0;  // s
    double high_ = 1; // s
    // The shown axis: its step (factor times ten to the exponent, s) and its ends in steps.
    int factor_ = 2;
    int exponent_ = -1;
    long long first_ = 0;
    long long last_ = 5;
};

// The mole fraction axis: 0 to 1 in steps of 0.2, one decimal.
Axis FractionAxis(std::string_view separator);

} // namespace vindeka
