#include "vindeka/model/UniformSource.h"

#include <chrono>

namespace vindeka {

namespace {

std::uint32_t SeedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto wide = static_cast<std::uint64_t>(ticks);
    return static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

} // namespace

float MersenneUniform::NextUniform() {
    // The top 24 of 32 random bits, scaled by 2^-24: exact in a float, at most 1 - 2^-24.
    const std::uint32_t bits = engine_() >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

ClockSeededUniform::ClockSeededUniform() : MersenneUniform(SeedFromClock()) {}

void ClockSeededUniform::ReseedFromClock() {
    engine_.seed(SeedFromClock());
}

void FixedSeedUniform::ReseedFromClock() {
    // Next seed of a fixed series (a 32-bit linear congruential step).
    seed_ = seed_ * 1664525u + 1013904223u;
    engine_.seed(seed_);
}

} // namespace vindeka
