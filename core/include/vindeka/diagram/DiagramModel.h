#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vindeka/diagram/RunHistory.h"
#include "vindeka/series/SeriesSummary.h"

namespace vindeka {

// What the diagram's two plots show, worked out once for both front-ends: the colours, the
// axes with their ticks and tick texts, and the dots of a series.

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    std::uint8_t alpha = 255; // 0 clear .. 255 opaque
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The curve of run `number` (1, 2, ...): a colour of its own in turn, faint for an earlier
// run, and its pen width in pixels.
Colour RunColour(int number, bool current);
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

// The series' plot: one row per gas, the first at the top, with its half-lives as dots
// (spread a little up and down so that equal ones do not hide each other), and beneath them
// the mean with a bar of two standard errors either side.
struct SeriesPlotRow {
    int gasIndex = 0;
    std::string name;
    Colour colour;
    double level = 0;          // the row's height on the axis of rows: n for the first gas
    std::vector<double> dotsX; // half-lives, s
    std::vector<double> dotsY; // heights of the dots
    bool hasMean = false;
    double mean = 0; // s, drawn at meanLevel
    bool hasBar = false;
    double barLow = 0, barHigh = 0; // mean -/+ two standard errors, s
    double meanLevel = 0;
};
struct SeriesPlot {
    std::vector<SeriesPlotRow> rows;
    Axis halfLives;        // the time axis, from 0
    double rowsLow = 0.5;  // the axis of rows, from 0.5 below the last row ...
    double rowsHigh = 1.5; // ... to 0.5 above the first
    int dotPixels = 7;     // a half-life's dot
    int meanPixels = 11;   // the mean's dot
    int barPixels = 2;     // the bar's pen width
};
SeriesPlot MakeSeriesPlot(const std::vector<GasSummary>& summaries, std::string_view separator,
                          Language language);

} // namespace vindeka
