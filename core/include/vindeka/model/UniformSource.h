#pragma once

#include <cstdint>
#include <random>

namespace vindeka {

// Source of uniform random numbers u with 0 <= u < 1 in single precision.
// One source serves the whole program; tests supply a scripted one.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual float NextUniform() = 0;
    virtual void ReseedFromClock() = 0;
};

// A Mersenne Twister whose top 24 bits make a multiple of 2^-24, so every value is exact in
// single precision and 1 never occurs.
class MersenneUniform : public UniformSource {
public:
    explicit MersenneUniform(std::uint32_t seed) : engine_(seed) {}
    float NextUniform() override;

protected:
    std::mt19937 engine_;
};

// The program's source: reseeded from the system clock at every start of a run.
class ClockSeededUniform final : public MersenneUniform {
public:
    ClockSeededUniform();
    void ReseedFromClock() override;
};

// A reproducible source for tests, benchmarks and soak runs: a reseed moves on to the next
// seed of a fixed series instead of reading the clock.
class FixedSeedUniform final : public MersenneUniform {
public:
    explicit FixedSeedUniform(std::uint32_t seed) : MersenneUniform(seed), seed_(seed) {}
    void ReseedFromClock() override;

private:
    std::uint32_t seed_;
};

} // namespace vindeka
