/*
 * Graham's law as a ratio of times: molar masses 36 and 4 give 3.
 */
#include "vindeka/model/Graham.h"

#include <cmath>

namespace vindeka {

double GrahamRatio(const Gas& gas, const Gas& referenceGas) {
    return std::sqrt(MolarMassOf(gas) / MolarMassOf(referenceGas));
}

} // namespace vindeka
