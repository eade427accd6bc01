/*
 * Tells why a gas can have no half-life. The sign of the derived time scale decides: zero means
 * that the shown clock stands still, a negative value that it runs backwards. A positive one gives
 * None, for which the sentence is an empty string.
 */
#include "vindeka/series/SeriesNoHalfLife.h"

#include "vindeka/text/Texts.h"

namespace vindeka {

NoHalfLife NoHalfLifeOf(const ApparatusInput& apparatus) {
    const double timeScale = ComputeDerived(apparatus).timeScale; // s per model time unit
    if (timeScale == 0) {
        return NoHalfLife::ClockStill;
    }
    return timeScale < 0 ? NoHalfLife::ClockBackwards : NoHalfLife::None;
}

std::string NoHalfLifeSentence(const Gas& gas, NoHalfLife reason, std::string_view separator,
                               Language language) {
    switch (reason) {
    case NoHalfLife::ClockStill:
        return Format(Msg::SeriesClockStill, language, {GasLabel(gas, separator, language)});
    case NoHalfLife::ClockBackwards:
        return Format(Msg::SeriesClockBackwards, language, {GasLabel(gas, separator, language)});
    case NoHalfLife::None:
        break;
    }
    return {};
}

} // namespace vindeka
