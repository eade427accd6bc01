#include "vindeka/diagram/HalfLife.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vindeka {

namespace {

bool UsedByFit(const CensusPoint& p) {
    return p.inside > 0 && std::isfinite(p.seconds) && p.fraction > kFitLowerFraction &&
           p.fraction < kFitUpperFraction;
}

} // namespace

std::optional<HalfLifeFit> FitHalfLife(std::span<const CensusPoint> points) {
    std::vector<CensusPoint> used;
    std::copy_if(points.begin(), points.end(), std::back_inserter(used), UsedByFit);
    const auto n = static_cast<int>(used.size());
    if (n < kMinFitPoints) {
        return std::nullopt;
    }

    // Least squares of y = ln(fraction) on t, about the means.
    double meanT = 0;
    double meanY = 0;
    double meanInside = 0;
    for (const CensusPoint& p : used) {
        meanT += p.seconds;
        meanY += std::log(p.fraction);
        meanInside += p.inside;
    }
    meanT /= n;
    meanY /= n;
    meanInside /= n;
    double sxx = 0;
    double sxy = 0;
    for (const CensusPoint& p : used) {
        sxx += (p.seconds - meanT) * (p.seconds - meanT);
        sxy += (p.seconds - meanT) * (std::log(p.fraction) - meanY);
    }
    if (!(sxx > 0)) {
        return std::nullopt;
    }
    const double slope = sxy / sxx; // 1/s, -k
    const double intercept = meanY - slope * meanT;
    if (!(slope < 0)) {
        return std::nullopt;
    }

    // The slope is sum(w_i y_i) with w_i = (t_i - mean t) / Sxx, so its variance is
    // sum over i, j of w_i w_j Cov(y_i, y_j), and for a death process the covariance depends
    // only on the earlier point: c_m = 1/G_m - 1/G_0. Going backwards with the sum of the
    // later weights makes this one pass. Every fitted count uses the mean number inside, as
    // G_0 does: then c grows with the time and the variance cannot come out negative, which
    // the census-to-census wobble of N made it do early in a run.
    const double countAtStart = meanInside * std::exp(intercept); // G_0, fitted, at t = 0
    double variance = 0;
    double laterWeights = 0;
    for (int m = n - 1; m >= 0; --m) {
        const CensusPoint& p = used[static_cast<std::size_t>(m)];
        const double w = (p.seconds - meanT) / sxx;
        const double fittedCount = meanInside * std::exp(intercept + slope * p.seconds);
        const double c = 1 / fittedCount - 1 / countAtStart;
        variance += c * (w * w + 2 * w * laterWeights);
        laterWeights += w;
    }
    variance = std::max(variance, 0.0);

    HalfLifeFit fit;
    fit.halfLifeSeconds = std::numbers::ln2 / -slope;
    fit.standardErrorSeconds = std::numbers::ln2 * std::sqrt(variance) / (slope * slope);
    fit.pointsUsed = n;
    if (!std::isfinite(fit.halfLifeSeconds) || !std::isfinite(fit.standardErrorSeconds)) {
        return std::nullopt;
    }
    return fit;
}

std::optional<HalfLifeFit> ShownHalfLife(std::span<const CensusPoint> points) {
    const bool fallenFarEnough =
        std::any_of(points.begin(), points.end(), [](const CensusPoint& p) {
            return p.inside > 0 && p.fraction <= kHalfLifeShownFraction;
        });
    return fallenFarEnough ? FitHalfLife(points) : std::nullopt;
}

} // namespace vindeka
