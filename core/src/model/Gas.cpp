/*
 * Builds own and unknown gases and answers what the model asks of any gas: whether it is usable,
 * its molar mass and its seed key.
 */
#include "vindeka/model/Gas.h"

#include <cstddef>

namespace vindeka {

Gas OwnGas(double molarMass) {
    Gas gas(Gas::kOwn);
    gas.ownMolarMass = molarMass;
    return gas;
}

Gas UnknownGas(int listed) {
    Gas gas(listed);
    gas.unknown = true;
    return gas;
}

bool Usable(const Gas& gas) {
    if (gas.listed == Gas::kOwn) {
        // Both comparisons must hold, so a NaN mass is unusable too.
        return !gas.unknown && gas.ownMolarMass >= kLeastOwnMolarMass &&
               gas.ownMolarMass <= kMostOwnMolarMass;
    }
    return gas.listed >= 0 && gas.listed < kListedGasCount;
}

double MolarMassOf(const Gas& gas) {
    // at() throws for an index outside the table, so check Usable first.
    return gas.listed == Gas::kOwn ? gas.ownMolarMass
                                   : kGasMolarMass.at(static_cast<std::size_t>(gas.listed));
}

int SeedKeyOf(const Gas& gas) {
    // Tested first, so that all unknown gases share one key and it does not tell which gas is
    // hidden.
    if (gas.unknown) {
        return kListedGasCount + 1;
    }
    return gas.listed == Gas::kOwn ? kListedGasCount : gas.listed;
}

} // namespace vindeka
