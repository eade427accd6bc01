#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "vindeka/input/OwnMassCheck.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/GasXCode.h"
#include "vindeka/text/Texts.h"

// The gases beyond Indata's six: their molar masses, the own gas's range and gas X's code.

namespace vindeka {
namespace {

// IUPAC's abridged standard atomic weights (2021), g/mol.
constexpr double kH = 1.008, kC = 12.011, kN = 14.007, kO = 15.999, kF = 18.998, kS = 32.06,
                 kCl = 35.45;

struct Formula {
    int listed;
    double fromWeights; // the sum of the atoms' weights, g/mol
    double step;        // the last digit the table gives, g/mol
};

// Each of the ten more gases as the sum of its atoms, to the table's digits: a slip of a digit
// in the table fails here.
TEST(ListedGases, TheTenMoreAreTheSumsOfTheStandardAtomicWeights) {
    const Formula formulas[] = {
        {6, 20.180, 0.001},           // Ne
        {7, kC + 4 * kH, 0.001},      // CH4
        {8, kN + 3 * kH, 0.001},      // NH3
        {9, kC + kO, 0.001},          // CO
        {10, kH + kCl, 0.01},         // HCl
        {11, 3 * kC + 8 * kH, 0.001}, // C3H8
        {12, 2 * kCl, 0.01},          // Cl2
        {13, 83.798, 0.001},          // Kr
        {14, 131.29, 0.01},           // Xe
        {15, kS + 6 * kF, 0.01},      // SF6
    };
    for (const Formula& f : formulas) {
        const double table = kGasMolarMass.at(static_cast<std::size_t>(f.listed));
        EXPECT_NEAR(table, f.fromWeights, f.step / 2 + 1e-9)
            << GasName(f.listed, Language::English);
        std::printf("%-20s %8.3f g/mol\n",
                    std::string(GasName(f.listed, Language::English)).c_str(), table);
    }
}

// A gas lighter than air (28.8 g/mol) turns its flask over, as Indata's gases do.
TEST(ListedGases, ThoseLighterThanAirTurnTheFlaskOver) {
    for (int listed = 0; listed < kListedGasCount; ++listed) {
        const DerivedQuantities derived = ComputeDerived({listed, 0.5, 10, 200});
        EXPECT_EQ(derived.problem, DerivedProblem::None) << listed;
        EXPECT_EQ(derived.inverted, kGasMolarMass.at(static_cast<std::size_t>(listed)) < 28.8)
            << GasName(listed, Language::Swedish);
    }
}

struct MassCase {
    const char* typed;
    bool usable;
};

TEST(OwnGas, TakesAMassFromOneToAThousandAndRefusesTheRestInTheUsersLanguage) {
    const MassCase cases[] = {
        {"1", true},     {"1000", true},    {"50,5", true}, {" 50 ", true},
        {"0", false},    {"-5", false},     {"abc", false}, {"1e400", false},
        {"0,99", false}, {"1000,1", false}, {"", false},    {"50.5", false},
    };
    for (const MassCase& c : cases) {
        const CheckedOwnGas sv = CheckOwnGas(c.typed, ",", Language::Swedish);
        EXPECT_EQ(!sv.refusal, c.usable) << c.typed;
        if (sv.refusal) {
            EXPECT_NE(sv.refusal->find("från 1 till 1000 g/mol"), std::string::npos) << *sv.refusal;
            const CheckedOwnGas en = CheckOwnGas(c.typed, ",", Language::English);
            ASSERT_TRUE(en.refusal.has_value()) << c.typed;
            EXPECT_NE(en.refusal->find("from 1 to 1000 g/mol"), std::string::npos) << *en.refusal;
        } else {
            EXPECT_TRUE(Usable(sv.gas));
        }
    }
    EXPECT_EQ(CheckOwnGas("50,5", ",", Language::Swedish).gas.ownMolarMass, 50.5);
    EXPECT_EQ(GasLabel(OwnGas(50.5), ",", Language::Swedish), "Egen gas, 50,5 g/mol");
}

// Gas X is named Gas X until shown; then it names the gas and its mass.
TEST(GasX, IsNamedGasXUntilShown) {
    Gas x = UnknownGas(13);
    EXPECT_EQ(GasLabel(x, ",", Language::Swedish), "Gas X");
    EXPECT_EQ(GasLabel(x, ".", Language::English), "Gas X");
    x.shown = true;
    EXPECT_EQ(GasLabel(x, ",", Language::Swedish), "Gas X (Krypton, 83,798 g/mol)");
    EXPECT_EQ(MolarMassOf(x), 83.798);
}

// Every gas and variant has a code that gives it back, in either case; the code shows neither
// the gas's name nor its mass, and nearly every code with one sign changed is refused.
TEST(GasXCode, GivesItsGasBackAndRefusesAMistypedOne) {
    std::set<std::string> codes;
    int mistypedTaken = 0;
    int mistyped = 0;
    for (int listed = 0; listed < kListedGasCount; ++listed) {
        for (const std::uint32_t variant : {0U, 1U, 77U, 1023U}) {
            const std::string code = GasXCode(listed, variant);
            ASSERT_EQ(code.size(), std::size_t{kGasXCodeLength});
            EXPECT_EQ(GasXFromCode(code), listed) << code;
            std::string lower = code;
            for (char& c : lower) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            EXPECT_EQ(GasXFromCode(lower), listed) << lower;
            codes.insert(code);
            for (std::size_t at = 0; at < code.size(); ++at) {
                std::string changed = code;
                changed[at] = changed[at] == 'Z' ? 'Y' : 'Z';
                ++mistyped;
                mistypedTaken += GasXFromCode(changed).has_value() ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(codes.size(), std::size_t{kListedGasCount} * 4);
    EXPECT_LE(mistypedTaken * 10, mistyped) << mistypedTaken << " of " << mistyped;
    for (const char* refused : {"", "ABC", "ABCDE", "I0LO", "####", "A5Q "}) {
        EXPECT_FALSE(GasXFromCode(refused).has_value()) << refused;
    }
}

// Without a code gas X follows the seed, over the whole table.
TEST(GasX, FollowsTheSeedOverTheWholeTable) {
    std::set<int> drawn;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        EXPECT_EQ(GasXFromSeed(seed), GasXFromSeed(seed));
        drawn.insert(GasXFromSeed(seed));
    }
    EXPECT_EQ(drawn.size(), std::size_t{kListedGasCount});
    GasXChoice fixed{.listed = 13};
    EXPECT_EQ(fixed.For(1).listed, 13);
    EXPECT_EQ(GasXChoice{}.For(1).listed, GasXFromSeed(1));
}

} // namespace
} // namespace vindeka
