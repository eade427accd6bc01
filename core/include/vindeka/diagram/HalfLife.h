#pragma once

#include <optional>
#include <span>

namespace vindeka {

// One census as the diagram keeps it.
struct CensusPoint {
    double seconds = 0;  // the time shown at the census, s
    double fraction = 0; // mole fraction of the original gas inside, G / N
    int originalGas = 0; // G, original-gas molecules inside
    int inside = 0;      // N, all molecules inside
};

// The points used by the fit lie strictly between these mole fractions: above the upper one
// the gas has hardly begun to leave, below the lower one a few molecules decide the value.
inline constexpr double kFitUpperFraction = 0.9;
inline constexpr double kFitLowerFraction = 0.1;
// Fewer points than this give no half-life.
inline constexpr int kMinFitPoints = 10;

struct HalfLifeFit {
    double halfLifeSeconds = 0;      // ln 2 / k for the fitted fraction exp(a - k t), s
    double standardErrorSeconds = 0; // s
    int pointsUsed = 0;
};

// Fits ln(fraction) = a - k t by least squares over the points between the two fractions and
// gives the half-life ln 2 / k.
//
// Its standard error treats the census counts as what they are: the original-gas molecules
// leave one by one and independently, so G(t) is a pure death process. The deviation of a
// count from the fitted curve is then carried over to every later census (a molecule that
// has left stays gone), and the residuals of neighbouring points are strongly correlated.
// The textbook error of a least-squares slope, which assumes independent residuals, comes out
// about seventy times too small on this program's runs. Here the variance of the slope is
// formed from the covariance of a death process, Cov(ln G_i, ln G_j) = 1/G_i - 1/G_0 for the
// earlier point i, with G taken from the fitted curve; it matches the spread of half-lives
// between repeated runs. The logarithm of small counts makes the fit lean long, by about
// 2.5 / G_0 relative: with the program's 80 or so original-gas molecules the half-life comes
// out about 3 % too long on average, a fifth of its standard error.
//
// No result when fewer than kMinFitPoints points qualify, when their times do not differ
// (a time scale of 0), or when the fitted fraction does not fall.
std::optional<HalfLifeFit> FitHalfLife(std::span<const CensusPoint> points);

// A run's half-life is shown (in the diagram's table and key, and for a run of a series) only
// once its mole fraction has come down to this at some census: it has then shown a half-life.
// Measured with half_life_spread (bench/HalfLifeSpread.cpp) over 300 seeded runs of Koldioxid
// in a tube of 10 mm by 200 mm (another gas only changes the time scale): whole runs'
// half-lives scatter by 17 %; a fit of a run that has come down only to 0.8 gives a standard
// error of 47 % of its half-life (median; up to 75 %), to 0.7 31 %, and to 0.5 21 % (at most
// 25 %, the fitted half-lives then scattering by 20 %), close to what a whole run gives.
// 100 runs of Helium give the same: 16 % between whole runs, 48 % at 0.8, 22 % at 0.5.
inline constexpr double kHalfLifeShownFraction = 0.5;

// FitHalfLife of the points once one of them, with someone inside, has come down to
// kHalfLifeShownFraction; no result before.
std::optional<HalfLifeFit> ShownHalfLife(std::span<const CensusPoint> points);

} // namespace vindeka
