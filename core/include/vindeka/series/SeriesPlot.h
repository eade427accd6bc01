#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vindeka/diagram/DiagramModel.h"
#include "vindeka/diagram/PlotDrawing.h"
#include "vindeka/drawing/Colour.h"
#include "vindeka/series/SeriesSummary.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// The series' plot: one row per gas, the first at the top, with its half-lives as dots
// (spread a little up and down so that equal ones do not hide each other), and beneath them
// the mean with a bar of two standard errors either side.
struct SeriesPlotRow {
    Gas gas;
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
// The plot of a series' summaries: the gases named in `language`, the axis's texts with the
// given decimal separator.
SeriesPlot MakeSeriesPlot(const std::vector<GasSummary>& summaries, std::string_view separator,
                          Language language);

// The series' plot in a box of `width` x `height` px: its title, a row per gas named at its
// left, the half-lives as dots with the mean and its bar beneath them, on the time axis.
PlotDrawing DrawSeriesPlot(const SeriesPlot& plot, Language language, double width, double height);

} // namespace vindeka
