// How far a run must have fallen before its half-life means something: seeded runs of one gas
// in one tube, each to its end, and for each mole fraction it may have come down to, the fit
// of the run so far (the diagram's fit while the run goes) beside the whole run's.
//
// Usage: half_life_spread [RUNS] [GAS]   (300 runs of gas 2, Koldioxid, by default)
// Prints the whole runs' spread of half-lives, then per fraction reached: the median and
// largest standard error the fit gives, relative to its half-life, and how much the fitted
// half-lives scatter between runs.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "vindeka/diagram/HalfLife.h"
#include "vindeka/series/SeriesRun.h"

namespace {

using namespace vindeka;

// Mean and relative standard deviation.
struct Spread {
    double mean = 0;
    double relative = 0;
};
Spread SpreadOf(const std::vector<double>& values) {
    Spread s;
    if (values.size() < 2) {
        return s;
    }
    for (const double v : values) {
        s.mean += v;
    }
    s.mean /= static_cast<double>(values.size());
    double squares = 0;
    for (const double v : values) {
        squares += (v - s.mean) * (v - s.mean);
    }
    s.relative = std::sqrt(squares / static_cast<double>(values.size() - 1)) / s.mean;
    return s;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 300;
    const int gas = argc > 2 ? std::atoi(argv[2]) : kDefaultGasIndex;
    const std::vector<double> reached = {0.85, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    std::vector<std::vector<double>> errors(reached.size());
    std::vector<std::vector<double>> halfLives(reached.size());
    std::vector<double> whole;
    for (int r = 0; r < runs; ++r) {
        // Without the rule of when a half-life shows, so that every fraction gets a fit.
        const SeriesRunOutcome run = RunSeriesRun({{gas, 0.5, 10, 200}, SeriesRunSeed(1, gas, r)});
        if (!run.fit) {
            continue;
        }
        whole.push_back(run.fit->halfLifeSeconds);
        for (std::size_t f = 0; f < reached.size(); ++f) {
            const auto end =
                std::find_if(run.points.begin(), run.points.end(), [&](const CensusPoint& p) {
                    return p.inside > 0 && p.fraction <= reached[f];
                });
            if (end == run.points.end()) {
                continue;
            }
            const auto fit = FitHalfLife(std::span(run.points.begin(), end + 1));
            if (fit) {
                errors[f].push_back(fit->standardErrorSeconds / fit->halfLifeSeconds);
                halfLives[f].push_back(fit->halfLifeSeconds);
            }
        }
    }
    const Spread all = SpreadOf(whole);
    std::printf(
        "%zu whole runs of gas %d, d = 10 mm, L = 200 mm: half-life %.0f s, spread %.1f %%\n",
        whole.size(), gas, all.mean, 100 * all.relative);
    std::printf("fallen to  fits  error median  error largest  spread of the fits\n");
    for (std::size_t f = 0; f < reached.size(); ++f) {
        const double largest =
            errors[f].empty() ? NAN : *std::max_element(errors[f].begin(), errors[f].end());
        std::printf("%9.2f  %4zu  %10.1f %%  %11.1f %%  %16.1f %%\n", reached[f], errors[f].size(),
                    100 * Median(errors[f]), 100 * largest, 100 * SpreadOf(halfLives[f]).relative);
    }
    return 0;
}
