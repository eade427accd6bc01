#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "vindeka/SimulationState.h"

namespace vindeka {
namespace {

using S = SimulationState;

// Field types: counters and mapping values are 16-bit, the gas index 32-bit.
static_assert(std::is_same_v<decltype(S::MoleculeCount), std::int16_t>);
static_assert(std::is_same_v<decltype(S::GasInFlaskCount), std::int16_t>);
static_assert(std::is_same_v<decltype(S::TickCount), std::int16_t>);
static_assert(std::is_same_v<decltype(S::TrailLength), std::int16_t>);
static_assert(std::is_same_v<decltype(S::TrailCut), std::int16_t>);
static_assert(std::is_same_v<decltype(S::TrackedMolecule), std::int16_t>);
static_assert(std::is_same_v<decltype(S::GasIndex), std::int32_t>);
static_assert(std::is_same_v<decltype(S::ScreenOriginY), std::int16_t>);
static_assert(std::is_same_v<decltype(S::ScreenScaleY), std::int16_t>);
static_assert(std::is_same_v<decltype(S::MoleculeColour)::value_type, std::int16_t>);

// Array sizes: element 0 exists beside the 200 molecules and the 19999 trail points.
static_assert(std::tuple_size_v<decltype(S::MoleculeColour)> == 201);
static_assert(std::tuple_size_v<decltype(S::PosX)> == 201);
static_assert(std::tuple_size_v<decltype(S::PosY)> == 201);
static_assert(std::tuple_size_v<decltype(S::TrailX)> == 20001);
static_assert(std::tuple_size_v<decltype(S::TrailY)> == 20001);
static_assert(std::tuple_size_v<decltype(S::MolarMass)> == 11);

// The fields stand in their declared order.
static_assert(std::is_standard_layout_v<S>);
static_assert(offsetof(S, MoleculeCount) < offsetof(S, GasInFlaskCount));
static_assert(offsetof(S, GasInFlaskCount) < offsetof(S, TickCount));
static_assert(offsetof(S, TickCount) < offsetof(S, TrailLength));
static_assert(offsetof(S, TrailLength) < offsetof(S, TrailCut));
static_assert(offsetof(S, TrailCut) < offsetof(S, TrackedMolecule));
static_assert(offsetof(S, TrackedMolecule) < offsetof(S, GasIndex));
static_assert(offsetof(S, GasIndex) < offsetof(S, ScreenOriginY));
static_assert(offsetof(S, ScreenOriginY) < offsetof(S, ScreenScaleY));
static_assert(offsetof(S, ScreenScaleY) < offsetof(S, MoleculeColour));
static_assert(offsetof(S, MoleculeColour) < offsetof(S, PosX));
static_assert(offsetof(S, PosX) < offsetof(S, PosY));
static_assert(offsetof(S, PosY) < offsetof(S, TrailX));
static_assert(offsetof(S, TrailX) < offsetof(S, TrailY));
static_assert(offsetof(S, TrailY) < offsetof(S, MolarMass));
static_assert(offsetof(S, MolarMass) < offsetof(S, ModelTime));
static_assert(offsetof(S, ModelTime) < offsetof(S, TimeStep));
static_assert(offsetof(S, TimeStep) < offsetof(S, StepSigma));
static_assert(offsetof(S, StepSigma) < offsetof(S, WeightChange));
static_assert(offsetof(S, WeightChange) < offsetof(S, TimeScale));

TEST(SimulationState, StartsWithEveryFieldZero) {
    const auto state = std::make_unique<S>();
    auto zero = [](const auto& array) {
        return std::all_of(array.begin(), array.end(), [](auto v) { return v == 0; });
    };
    EXPECT_EQ(state->MoleculeCount, 0);
    EXPECT_EQ(state->TrailLength, 0);
    EXPECT_EQ(state->TrackedMolecule, 0);
    EXPECT_EQ(state->ScreenScaleY, 0);
    EXPECT_TRUE(zero(state->MoleculeColour));
    EXPECT_TRUE(zero(state->PosX) && zero(state->PosY));
    EXPECT_TRUE(zero(state->TrailX) && zero(state->TrailY));
    EXPECT_TRUE(zero(state->MolarMass));
    EXPECT_EQ(state->ModelTime + state->TimeStep + state->StepSigma, 0);
    EXPECT_EQ(state->WeightChange + state->TimeScale, 0);
}

} // namespace
} // namespace vindeka
