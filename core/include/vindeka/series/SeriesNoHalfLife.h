#pragma once

#include <string>
#include <string_view>

#include "vindeka/model/GasTable.h"
#include "vindeka/text/Language.h"

namespace vindeka {

// Why a gas gives no half-life in a tube, whatever its runs do: the tube stops the clock (a
// time scale of 0 s per model time unit: a length of 0, or a tube so wide that the scale comes
// out 0) or runs it backwards (a negative length), so the mole fraction never falls over a time
// that a half-life can be fitted to.
enum class NoHalfLife { None, ClockStill, ClockBackwards };
NoHalfLife NoHalfLifeOf(const ApparatusInput& apparatus);

// "Helium: ingen halveringstid, ..." with the reason, in `language`; empty for None.
std::string NoHalfLifeSentence(const Gas& gas, NoHalfLife reason, std::string_view separator,
                               Language language);

} // namespace vindeka
