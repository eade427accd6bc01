/*
 * Checks the step from an apparatus (gas, volume in litres, tube diameter and length in mm) to the
 * quantities a run needs: time scale, weight change, flask orientation and screen mapping.
 * ComputeDerived turns an input into a result and reports unusable input in its problem field;
 * ApplyDerived then writes input and result into the SimulationState. The expected numbers fit a
 * time scale proportional to sqrt(molar mass) x L / d^2 and a weight change of 0.0401 x V x (molar
 * mass - 28.8) g.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "vindeka/model/GasTable.h"
#include "vindeka/text/NumberText.h"

namespace vindeka {
namespace {

struct GasCase {
    int gas;
    double timeScale;    // seconds per model time unit with V 0.5, d 10, L 200
    double weightChange; // grams
    bool inverted;
};

class DerivedForEachGas : public ::testing::TestWithParam<GasCase> {};

TEST_P(DerivedForEachGas, StartupApparatus) {
    const GasCase& c = GetParam();
    const DerivedQuantities d = ComputeDerived({c.gas, 0.5, 10, 200});
    EXPECT_EQ(d.problem, DerivedProblem::None);
    // For gas 1, 12.8 x sqrt(4.003 / 44.01) = 3.86035, where 12.8 and 44.01 g/mol belong to gas 2.
    EXPECT_NEAR(d.timeScale, c.timeScale, 1e-9);
    EXPECT_NEAR(d.weightChange, c.weightChange, 1e-12);
    EXPECT_EQ(d.inverted, c.inverted);
    // Origin and scale are a pair chosen by the inverted flag, so neither may change without the
    // other.
    EXPECT_EQ(d.screenOriginY, c.inverted ? 490 : 8770);
    EXPECT_EQ(d.screenScaleY, c.inverted ? 5400 : -5400);
}

INSTANTIATE_TEST_SUITE_P(SixGases, DerivedForEachGas,
                         ::testing::Values(GasCase{0, 12.195305305065, 0.2235575, false},
                                           GasCase{1, 3.860353542174, -0.49717985, true},
                                           GasCase{2, 12.8, 0.3049605, false},
                                           GasCase{3, 10.213353195878, -0.015639, true},
                                           GasCase{4, 10.914806988137, 0.06418005, false},
                                           GasCase{5, 2.739416112280, -0.53702321, true}));

TEST(Derived, KoldioxidGivesTheStartupValuesExactly) {
    const DerivedQuantities start = ComputeDerived({2, 0.5, 10, 200});
    // An exact comparison: reordering the arithmetic in ComputeDerived can fail it in the last
    // bit, which the single-precision text below would not show.
    EXPECT_EQ(start.weightChange, kStartWeightChange);
    EXPECT_EQ(RoundedToSingleText(start.weightChange, "."), "0.3049605");
    // 12.8 x (100 / 200) x (10 / 8)^2 = 10.
    EXPECT_EQ(ComputeDerived({2, 0.5, 8, 100}).timeScale, 10.0);
}

TEST(Derived, SignsAndZerosOfTheInputs) {
    for (int gas = 0; gas < kGasCount; ++gas) {
        const DerivedQuantities empty = ComputeDerived({gas, 0, 10, 200});
        EXPECT_EQ(empty.weightChange, 0) << gas;
        EXPECT_FALSE(empty.inverted) << gas; // a negative zero is not below zero
        const DerivedQuantities reversed = ComputeDerived({gas, -0.5, 10, 200});
        // The flag follows the sign of the weight change, not the molar mass alone, so a negative
        // volume flips it.
        EXPECT_EQ(reversed.inverted, !ComputeDerived({gas, 0.5, 10, 200}).inverted) << gas;
    }
    // Length enters linearly and keeps its sign, diameter enters squared and loses it, and volume
    // does not enter.
    EXPECT_EQ(ComputeDerived({2, 0.5, 10, 0}).timeScale, 0);
    EXPECT_LT(ComputeDerived({2, 0.5, 10, -200}).timeScale, 0);
    EXPECT_EQ(ComputeDerived({2, 0.5, -10, 200}).timeScale,
              ComputeDerived({2, 0.5, 10, 200}).timeScale);
    EXPECT_EQ(ComputeDerived({2, 7, 10, 200}).timeScale,
              ComputeDerived({2, 0.5, 10, 200}).timeScale);
}

struct ProblemCase {
    const char* name;
    ApparatusInput input;
    DerivedProblem problem;
};

class DerivedProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(DerivedProblems, AreNamed) {
    EXPECT_EQ(ComputeDerived(GetParam().input).problem, GetParam().problem);
}

// 1e-200 squared underflows to 0, so the division gives infinity, or NaN when the length is 0 too.
// HugeLength would end near 6.4e306, which a double holds, so an intermediate product must
// overflow, and rearranging the formula can change this case. HugeVolume needs gas 5: its factor
// 0.0401 x 26.7842 = 1.074 lifts 1.7e308 past the double limit of about 1.8e308, while gas 2's
// 0.61 would not. BeyondSingle gives 6.1e39 g, above the single limit of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Unusable, DerivedProblems,
    ::testing::Values(
        ProblemCase{"ZeroDiameter", {2, 0.5, 0, 200}, DerivedProblem::ZeroDiameter},
        ProblemCase{"NegativeZeroDiameter", {2, 0.5, -0.0, 200}, DerivedProblem::ZeroDiameter},
        ProblemCase{"TinyDiameter", {2, 0.5, 1e-200, 200}, DerivedProblem::TimeScaleNotFinite},
        ProblemCase{
            "TinyDiameterNoLength", {2, 0.5, 1e-200, 0}, DerivedProblem::TimeScaleNotFinite},
        ProblemCase{"HugeLength", {2, 0.5, 10, 1e308}, DerivedProblem::TimeScaleNotFinite},
        ProblemCase{"HugeVolume", {5, 1.7e308, 10, 200}, DerivedProblem::WeightNotFinite},
        ProblemCase{"BeyondSingle", {2, 1e40, 10, 200}, DerivedProblem::WeightBeyondSingle},
        ProblemCase{"UnknownGas", {kListedGasCount, 0.5, 10, 200}, DerivedProblem::UnusableGas},
        ProblemCase{"OwnGasTooLight", {OwnGas(0.5), 0.5, 10, 200}, DerivedProblem::UnusableGas},
        ProblemCase{"LargeButFine", {2, 1e30, 1e-10, 1e10}, DerivedProblem::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Derived, ApplyWritesTheDialogsFieldsAndNothingOfTheRun) {
    auto state = std::make_unique<SimulationState>();
    SetStartupQuantities(*state);
    EXPECT_EQ(state->WeightChange, 0.3049604999999999);
    // Not the 12.8 that ComputeDerived gives for 0.5, 10 and 200: the start-up time scale is a
    // value of its own.
    EXPECT_EQ(state->TimeScale, 10);
    EXPECT_EQ(state->ScreenOriginY, 8770);
    EXPECT_EQ(state->ScreenScaleY, -5400);

    // Traces of a run in progress, which must come through ApplyDerived unchanged.
    state->PosX[3] = 0.25;
    state->ModelTime = 4;
    const ApparatusInput helium{1, 0.5, 10, 200};
    ApplyDerived(*state, helium, ComputeDerived(helium));
    EXPECT_EQ(state->GasIndex, 1);
    EXPECT_EQ(state->MolarMass[1], 4.003);
    EXPECT_EQ(state->MolarMass[5], 2.0158);
    // Listed gas 6 has a mass in kGasMolarMass, but its slot in the state stays 0.
    EXPECT_EQ(state->MolarMass[6], 0);
    EXPECT_NEAR(state->TimeScale, 3.86, 0.01);
    EXPECT_NEAR(state->WeightChange, -0.50, 0.01);
    EXPECT_EQ(state->ScreenOriginY, 490);
    EXPECT_EQ(state->ScreenScaleY, 5400);
    EXPECT_EQ(state->PosX[3], 0.25);
    EXPECT_EQ(state->ModelTime, 4);
}

} // namespace
} // namespace vindeka
