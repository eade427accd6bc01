// Speed of the simulation core: one tick's step of 200 molecules beside a reference loop that
// does the same arithmetic written inline and one that takes the C library's logarithm, one
// normal deviate, one run of a series to its end, and a 40-run series on one and on two
// threads. Before any benchmark it checks that the reference loop moves the molecules exactly
// as the step does, and stops with a message on standard error when it does not.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "vindeka/drawing/NullSurface.h"
#include "vindeka/drawing/Palette.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/NormalDeviate.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/ScreenMapping.h"
#include "vindeka/model/Step.h"
#include "vindeka/model/Vessel.h"
#include "vindeka/series/SeriesRun.h"
#include "vindeka/series/SeriesRunner.h"

#include "ReferenceStep.h"

namespace {

using namespace vindeka;

std::unique_ptr<SimulationState> PlacedState(UniformSource& source) {
    auto state = std::make_unique<SimulationState>();
    SetStartupQuantities(*state);
    PlaceMolecules(*state, source);
    return state;
}

using StepFunction = void (*)(SimulationState&, UniformSource&, DrawingSurface&);

// Ticks of one step function from the same placed molecules; the three are compared.
void TimeSteps(benchmark::State& bench, StepFunction step) {
    FixedSeedUniform source(42);
    auto state = PlacedState(source);
    NullSurface surface;
    for (auto _ : bench) {
        step(*state, source, surface);
    }
}

void BM_StepMolecules(benchmark::State& bench) {
    TimeSteps(bench, StepMolecules);
}
void BM_ReferenceStep(benchmark::State& bench) {
    TimeSteps(bench, bench::ReferenceStep);
}
void BM_StdLogStep(benchmark::State& bench) {
    TimeSteps(bench, bench::StdLogStep);
}
BENCHMARK(BM_StepMolecules)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(21);
BENCHMARK(BM_ReferenceStep)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(21);
BENCHMARK(BM_StdLogStep)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(21);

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
        ticks += RunSeriesRun({{1, 0.5, 10, 200}, seed++}).ticks;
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

// True when the reference loop leaves the molecules exactly where the step does after 100 ticks.
bool ReferenceMatchesStep() {
    FixedSeedUniform a(7), b(7);
    auto stepped = PlacedState(a);
    auto referenced = PlacedState(b);
    NullSurface surface;
    for (int tick = 0; tick < 100; ++tick) {
        StepMolecules(*stepped, a, surface);
        bench::ReferenceStep(*referenced, b, surface);
    }
    return stepped->PosX == referenced->PosX && stepped->PosY == referenced->PosY &&
           stepped->MoleculeColour == referenced->MoleculeColour;
}

} // namespace

int main(int argc, char** argv) {
    if (!ReferenceMatchesStep()) {
        std::fputs("core_bench: the reference loop does not move the molecules as the step does; "
                   "its time would compare nothing, so no benchmark runs.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // The three steps are compared with each other: their repetitions take turns, so that a
    // spell of load on this shared machine falls on all three alike, and the medians of many
    // short repetitions pass over such spells.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
