// Speed of the simulation core: one tick's step of 200 molecules beside a reference loop that
// does the same arithmetic written inline, one normal deviate, one run of a series to its end,
// and a 40-run series on one and on two threads.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "vindeka/GasTable.h"
#include "vindeka/NormalDeviate.h"
#include "vindeka/NullSurface.h"
#include "vindeka/Palette.h"
#include "vindeka/ScreenMapping.h"
#include "vindeka/SeriesRun.h"
#include "vindeka/SeriesRunner.h"
#include "vindeka/Simulation.h"
#include "vindeka/Vessel.h"

#include "ReferenceStep.h"

namespace {

using namespace vindeka;

std::unique_ptr<SimulationState> PlacedState(UniformSource& source) {
    auto state = std::make_unique<SimulationState>();
    SetStartupQuantities(*state);
    PlaceMolecules(*state, source);
    return state;
}

void BM_StepMolecules(benchmark::State& bench) {
    FixedSeedUniform source(42);
    auto state = PlacedState(source);
    NullSurface surface;
    for (auto _ : bench) {
        StepMolecules(*state, source, surface);
    }
}
BENCHMARK(BM_StepMolecules)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_ReferenceStep(benchmark::State& bench) {
    FixedSeedUniform source(42);
    auto state = PlacedState(source);
    NullSurface surface;
    for (auto _ : bench) {
        bench::ReferenceStep(*state, source, surface);
    }
}
BENCHMARK(BM_ReferenceStep)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_NormalDeviate(benchmark::State& bench) {
    FixedSeedUniform source(42);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(NormalDeviate(source));
    }
}
BENCHMARK(BM_NormalDeviate);

// One run of a series, Helium in the 10 mm x 200 mm tube, until the fraction falls below 0.1.
void BM_SeriesRunToTheEnd(benchmark::State& bench) {
    long long ticks = 0;
    std::uint32_t seed = 1;
    for (auto _ : bench) {
        ticks += RunSeriesRun({1, 0.5, 10, 200}, seed++).ticks;
    }
    bench.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeriesRunToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

// A series of 20 runs each of Helium and Koldioxid (40 runs) on the given number of threads.
void BM_Series40Runs(benchmark::State& bench) {
    SeriesPlan plan;
    plan.gases = {1, 2};
    plan.runsPerGas = 20;
    plan.seed = 1;
    for (auto _ : bench) {
        SeriesRunner runner(plan, static_cast<int>(bench.range(0)));
        runner.Wait();
    }
}
BENCHMARK(BM_Series40Runs)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The reference loop must do exactly what the step does: same positions after 100 ticks.
    FixedSeedUniform a(7), b(7);
    auto stepped = PlacedState(a);
    auto referenced = PlacedState(b);
    NullSurface surface;
    for (int tick = 0; tick < 100; ++tick) {
        StepMolecules(*stepped, a, surface);
        bench::ReferenceStep(*referenced, b, surface);
    }
    const bool same = stepped->PosX == referenced->PosX && stepped->PosY == referenced->PosY &&
                      stepped->MoleculeColour == referenced->MoleculeColour;
    std::printf("reference loop gives the same positions as the step: %s\n", same ? "yes" : "NO");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return same ? 0 : 1;
}
