#pragma once

#include <array>
#include <cstdint>

namespace vindeka {

// The gases the program knows by name, in list order: first the six of Indata's chooser
// (argon, helium, carbon dioxide, nitrogen, oxygen, hydrogen), then ten more that the
// comparison, the series and the command line offer (neon, methane, ammonia, carbon monoxide,
// hydrogen chloride, propane, chlorine, krypton, xenon, sulfur hexafluoride). The position is
// the gas's listed index; its name is in the texts (GasName).
inline constexpr int kListedGasCount = 16;
// Molar masses in g/mol, by listed index. The six keep the values the program has always
// used. The ten more are sums of the IUPAC standard atomic weights (the abridged values of
// IUPAC's 2021 table: H 1.008, C 12.011, N 14.007, O 15.999, S 32.06, Cl 35.45, Ne 20.180,
// Kr 83.798, Xe 131.29 to its five digits; F 18.998), to the digits the weights allow.
inline constexpr std::array<double, kListedGasCount> kGasMolarMass = {
    39.95,  4.003,  44.01,  28.02,  32.001, 2.0158, // the six of Indata
    20.180, 16.043, 17.031, 28.010,                 // Ne, CH4, NH3, CO
    36.46,  44.097, 70.90,  83.798,                 // HCl, C3H8, Cl2, Kr
    131.29, 146.05,                                 // Xe, SF6
};

// An own gas ("Egen gas") takes any molar mass in this range, g/mol: from below hydrogen's to
// well above the heaviest listed gas; the time scale and the weight change stay far inside
// what the clock and the outputs can show.
inline constexpr double kLeastOwnMolarMass = 1;
inline constexpr double kMostOwnMolarMass = 1000;

// A gas as the windows and the series hold it: one of the listed gases, an own gas with the
// molar mass the user typed, or the unknown gas X, which is one of the listed gases that is
// named only "Gas X" until the user asks to see it.
struct Gas {
    static constexpr int kOwn = -1; // `listed` of an own gas

    int listed = 2;          // listed index 0..15, or kOwn
    double ownMolarMass = 0; // g/mol, of an own gas
    bool unknown = false;    // gas X
    bool shown = false;      // gas X once the user has asked to see it

    // A listed gas by its index, as Indata's chooser and the tables name it.
    constexpr Gas(int listedIndex = 2)
        : listed(listedIndex) {} // NOLINT(google-explicit-constructor)

    // The same gas, whether gas X is shown or not.
    friend constexpr bool operator==(const Gas& a, const Gas& b) {
        return a.listed == b.listed && a.ownMolarMass == b.ownMolarMass && a.unknown == b.unknown;
    }
};

// An own gas of `molarMass` g/mol, and gas X drawn as listed gas `listed`, not yet shown.
Gas OwnGas(double molarMass);
Gas UnknownGas(int listed);

// Whether a gas can be used: a listed index in range, or an own gas's mass in range.
bool Usable(const Gas& gas);

// The gas's molar mass in g/mol.
double MolarMassOf(const Gas& gas);

// Whether the gas is gas X and not yet shown: then nothing may name it or give its mass.
inline bool Hidden(const Gas& gas) {
    return gas.unknown && !gas.shown;
}

// The number a gas mixes into the seeds of a series' runs: a listed gas its index, an own gas
// 16 and gas X 17, so that every run of a series has a seed of its own.
int SeedKeyOf(const Gas& gas);

} // namespace vindeka
