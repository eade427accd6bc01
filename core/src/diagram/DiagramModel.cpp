#include "vindeka/diagram/DiagramModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vindeka/model/GasTable.h"
#include "vindeka/text/NumberText.h"

namespace vindeka {

namespace {

// In the order of the listed gases.
constexpr std::array<Colour, kListedGasCount> kGasColours = {{
    {150, 60, 170}, // Argon, purple
    {200, 40, 40},  // Helium, red
    {0, 90, 200},   // Koldioxid, blue
    {0, 140, 60},   // Kväve, green
    {220, 120, 0},  // Syre, orange
    {0, 150, 160},  // Vätgas, teal
    {210, 0, 120},  // Neon, pink
    {140, 90, 20},  // Metan, brown
    {90, 90, 90},   // Ammoniak, grey
    {20, 30, 120},  // Kolmonoxid, navy
    {120, 120, 0},  // Väteklorid, olive
    {110, 0, 0},    // Propan, maroon
    {100, 160, 0},  // Klor, yellow-green
    {0, 180, 230},  // Krypton, sky blue
    {80, 0, 200},   // Xenon, indigo
    {200, 160, 0},  // Svavelhexafluorid, gold
}};
constexpr Colour kOwnGasColour{120, 120, 200}; // slate
constexpr Colour kGasXColour{0, 0, 0};         // black, whichever gas it turns out to be
constexpr std::uint8_t kFaintAlpha = 90;       // an earlier run's curve

constexpr int kTimeTicks = 5;       // about this many ticks on a time axis
constexpr int kFractionTicks = 6;   // 0, 0.2, ... 1
constexpr double kTimeSpare = 0.25; // of the runs' span, beyond the latest time

// A round step: 1, 2 or 5 times ten to a whole power.
struct Step {
    int factor = 1;
    int exponent = 0;
};

// n steps, as the nearest double to the exact multiple (0.3 rather than 3 x 0.1).
double Steps(long long n, Step step) {
    double power = 1;
    for (int i = 0; i < (step.exponent < 0 ? -step.exponent : step.exponent); ++i) {
        power *= 10;
    }
    const auto units = static_cast<double>(n * step.factor);
    return step.exponent < 0 ? units / power : units * power;
}

// The smallest round step of at least `rough`.
Step RoundStep(double rough) {
    Step step;
    while (Steps(1, {1, step.exponent + 1}) <= rough) {
        ++step.exponent;
    }
    while (Steps(1, {1, step.exponent}) > rough) {
        --step.exponent;
    }
    for (const int factor : {1, 2, 5}) {
        if (Steps(1, {factor, step.exponent}) >= rough) {
            return {factor, step.exponent};
        }
    }
    return {1, step.exponent + 1};
}

} // namespace

Colour GasColour(const Gas& gas) {
    if (gas.unknown) {
        return kGasXColour;
    }
    if (gas.listed == Gas::kOwn) {
        return kOwnGasColour;
    }
    return kGasColours[static_cast<std::size_t>(std::clamp(gas.listed, 0, kListedGasCount - 1))];
}

Colour RunColour(const Gas& gas, bool current) {
    Colour c = GasColour(gas);
    if (!current) {
        c.alpha = kFaintAlpha;
    }
    return c;
}

int RunPenWidth(bool current) {
    return current ? 2 : 1;
}

namespace {

// The axis over whole steps from `first` to `last` steps, with a tick at every step.
Axis StepAxis(long long first, long long last, Step step, std::string_view separator) {
    const int decimals = step.exponent < 0 ? -step.exponent : 0;
    Axis axis;
    axis.low = Steps(first, step);
    axis.high = Steps(last, step);
    for (long long n = first; n <= last; ++n) {
        const double value = Steps(n, step);
        axis.ticks.push_back({value, FixedText(value, decimals, separator)});
    }
    return axis;
}

// The whole steps below `low` and above `high`.
long long StepsBelow(double low, Step step) {
    return static_cast<long long>(std::floor(low / Steps(1, step)));
}
long long StepsAbove(double high, Step step) {
    return static_cast<long long>(std::ceil(high / Steps(1, step)));
}

} // namespace

Axis NiceAxis(double low, double high, int ticks, std::string_view separator) {
    if (!(high > low)) {
        high = low + 1;
    }
    const Step step = RoundStep((high - low) / std::max(ticks - 1, 1));
    return StepAxis(StepsBelow(low, step), StepsAbove(high, step), step, separator);
}

void TimeAxis::Follow(const RunHistory& history) {
    double low = 0;
    double high = 0;
    for (const RunRecord* run : history.Runs()) {
        if (!run->points.empty()) {
            for (const CensusPoint* p : {&run->points.front(), &run->points.back()}) {
                low = std::min(low, p->seconds);
                high = std::max(high, p->seconds);
            }
        }
    }
    if (high <= low) {
        high = low + 1;
    }
    const bool outside = low < low_ || high > high_;
    const bool tooWide = (high_ - low_) > 3 * (high - low);
    if (outside || tooWide) {
        high += (high - low) * kTimeSpare;
        const Step step = RoundStep((high - low) / (kTimeTicks - 1));
        factor_ = step.factor;
        exponent_ = step.exponent;
        first_ = StepsBelow(low, step);
        last_ = StepsAbove(high, step);
        low_ = Steps(first_, step);
        high_ = Steps(last_, step);
    }
}

Axis TimeAxis::Shown(std::string_view separator) const {
    return StepAxis(first_, last_, {factor_, exponent_}, separator);
}

Axis FractionAxis(std::string_view separator) {
    return NiceAxis(0, 1, kFractionTicks, separator);
}

} // namespace vindeka
