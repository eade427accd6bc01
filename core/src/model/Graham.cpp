#include "vindeka/model/Graham.h"

#include <cmath>
#include <cstddef>

#include "vindeka/model/GasTable.h"

namespace vindeka {

double GrahamRatio(int gas, int referenceGas) {
    return std::sqrt(kGasMolarMass.at(static_cast<std::size_t>(gas)) /
                     kGasMolarMass.at(static_cast<std::size_t>(referenceGas)));
}

} // namespace vindeka
