// Speed of the simulation core: one tick's step of 200 molecules and one normal deviate.

#include <benchmark/benchmark.h>

#include <memory>

#include "vindeka/NullSurface.h"
#include "vindeka/GasTable.h"
#include "vindeka/NormalDeviate.h"
#include "vindeka/Simulation.h"

namespace {

using namespace vindeka;

void BM_StepMolecules(benchmark::State& bench) {
    auto state = std::make_unique<SimulationState>();
    SetStartupQuantities(*state);
    FixedSeedUniform source(42);
    NullSurface surface;
    PlaceMolecules(*state, source);
    for (auto _ : bench) {
        StepMolecules(*state, source, surface);
    }
}
BENCHMARK(BM_StepMolecules)->Unit(benchmark::kMicrosecond);

void BM_NormalDeviate(benchmark::State& bench) {
    FixedSeedUniform source(42);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(NormalDeviate(source));
    }
}
BENCHMARK(BM_NormalDeviate);

} // namespace
