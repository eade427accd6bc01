#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "vindeka/model/SimulationState.h"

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

// The record is built over memory full of other bytes, as a reused heap block would be; every
// field must then read zero because its own initialiser says so, not because the allocator
// happened to zero the memory.
TEST(SimulationState, StartsWithEveryFieldZero) {
    alignas(S) unsigned char memory[sizeof(S)];
    std::memset(memory, 0xA5, sizeof memory);
    const S* state = new (memory) S; // default-initialised: only the initialisers count
    auto zero = [](const auto& array) {
        return std::all_of(array.begin(), array.end(), [](auto v) { return v == 0; });
    };
    EXPECT_EQ(state->MoleculeCount, 0);
    EXPECT_EQ(state->GasInFlaskCount, 0);
    EXPECT_EQ(state->TickCount, 0);
    EXPECT_EQ(state->TrailLength, 0);
    EXPECT_EQ(state->TrailCut, 0);
    EXPECT_EQ(state->TrackedMolecule, 0);
    EXPECT_EQ(state->GasIndex, 0);
    EXPECT_EQ(state->ScreenOriginY, 0);
    EXPECT_EQ(state->ScreenScaleY, 0);
    EXPECT_TRUE(zero(state->MoleculeColour));
    EXPECT_TRUE(zero(state->PosX));
    EXPECT_TRUE(zero(state->PosY));
    EXPECT_TRUE(zero(state->TrailX));
    EXPECT_TRUE(zero(state->TrailY));
    EXPECT_TRUE(zero(state->MolarMass));
    EXPECT_EQ(state->ModelTime, 0);
    EXPECT_EQ(state->TimeStep, 0);
    EXPECT_EQ(state->StepSigma, 0);
    EXPECT_EQ(state->WeightChange, 0);
    EXPECT_EQ(state->TimeScale, 0);
    state->~S();
}

} // namespace
} // namespace vindeka
