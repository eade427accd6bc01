#include <gtest/gtest.h>

#include <memory>

#include "vindeka/model/Placement.h"

namespace vindeka {
namespace {

// Counts the draws of a fixed-seed source.
class CountingUniform final : public UniformSource {
public:
    explicit CountingUniform(std::uint32_t seed) : inner_(seed) {}
    float NextUniform() override {
        ++draws;
        return inner_.NextUniform();
    }
    void ReseedFromClock() override { inner_.ReseedFromClock(); }
    long long draws = 0;

private:
    FixedSeedUniform inner_;
};

// Over many placements the original gas makes up the flask's and bore's share of the free
// area (1.464 of 3.622 square units: 80.8 of 200 molecules), and a molecule needs
// 4.25 / 3.622 = 1.173 attempts. A wrong region, or a rejection that redraws only one
// coordinate, moves these means far beyond the tolerances.
TEST(PlacementStatistics, OriginalGasShareAndAttemptsMatchTheFreeArea) {
    for (std::uint32_t seed : {1u, 77u}) {
        auto state = std::make_unique<SimulationState>();
        CountingUniform source(seed);
        constexpr int kRuns = 2000;
        long long original = 0;
        for (int run = 0; run < kRuns; ++run) {
            PlaceMolecules(*state, source);
            for (int i = 1; i <= state->MoleculeCount; ++i) {
                original += state->MoleculeColour[i] == kColourOriginalGas ? 1 : 0;
            }
        }
        const double meanOriginal = static_cast<double>(original) / kRuns;
        const double attempts = static_cast<double>(source.draws) / 2 / (kRuns * 200.0);
        EXPECT_NEAR(meanOriginal, 80.84, 0.8) << "seed " << seed;
        EXPECT_NEAR(attempts, 1.1734, 0.005) << "seed " << seed;
    }
}

} // namespace
} // namespace vindeka
