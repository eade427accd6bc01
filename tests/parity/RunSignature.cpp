// Prints the census series of fixed runs exactly, for comparing builds: three seeds and two
// gases, 20000 ticks each. One line per census: seed, gas, census number, and the bits of the
// mole fraction and of the trail's last point (x, y) in hexadecimal. Then a small series of
// runs to their end (Koldioxid and Helium, two runs each, seed 7, the tube 10 mm by 200 mm):
// one line per run with its ticks and the bits of its half-life, and the series table as the
// diagram copies it, each line after "series-table". Then hashes of the drawing surface's
// pixels after fixed runs. The last line is one signature over all the numbers. The desktop's build
// and the browser's must print the same; the browser's page test compares the series table its
// workers give with this one.

#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/drawing/NullSurface.h"
#include "vindeka/model/Clock.h"
#include "vindeka/model/GasTable.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/UniformSource.h"
#include "vindeka/program/Program.h"
#include "vindeka/series/SeriesPlan.h"
#include "vindeka/series/SeriesSummary.h"

namespace {

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// FNV-1a over every pixel word of the drawing surface.
std::uint64_t PixelHash(const std::uint32_t* pixels) {
    std::uint64_t hash = 1469598103934665603u;
    for (int i = 0; i < vindeka::PixelSurface::kWidth * vindeka::PixelSurface::kHeight; ++i) {
        for (int b = 0; b < 4; ++b) {
            hash = (hash ^ ((pixels[i] >> (8 * b)) & 0xff)) * 1099511628211u;
        }
    }
    return hash;
}

} // namespace

int main() {
    using namespace vindeka;
    constexpr int kTicks = 20000;
    std::uint64_t signature = 1469598103934665603u; // FNV-1a over every printed value
    auto mix = [&signature](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            signature = (signature ^ ((v >> (8 * i)) & 0xff)) * 1099511628211u;
        }
    };
    std::cout << std::hex;
    for (const std::uint32_t seed : {1u, 2026u, 4294967295u}) {
        for (const int gas : {1, 2}) { // Helium, Koldioxid
            auto state = std::make_unique<SimulationState>();
            const ApparatusInput apparatus{gas, 0.5, 10, 200};
            ApplyDerived(*state, apparatus, ComputeDerived(apparatus));
            FixedSeedUniform source(seed);
            NullSurface surface;
            PlaceMolecules(*state, source);
            int census = 0;
            for (int tick = 0; tick < kTicks; ++tick) {
                const TickOutputs out = ClockTick(*state, source, surface);
                if (!out.census) {
                    continue;
                }
                const std::uint64_t values[] = {Bits(out.census->moleFraction),
                                                Bits(state->TrailX[state->TrailLength]),
                                                Bits(state->TrailY[state->TrailLength])};
                std::cout << seed << ' ' << gas << ' ' << ++census;
                for (const std::uint64_t v : values) {
                    std::cout << ' ' << v;
                    mix(v);
                }
                std::cout << '\n';
            }
        }
    }
    SeriesPlan plan;
    plan.gases = {2, 1}; // Koldioxid, Helium
    plan.runsPerGas = 2;
    plan.seed = 7;
    std::vector<SeriesRunRecord> records = PlanRecords(plan);
    for (std::size_t i = 0; i < records.size(); ++i) {
        SeriesRunRecord& r = records[i];
        const SeriesRunOutcome outcome = RunSeriesRun(plan.Job(r.gas, r.seed));
        FinishRecord(r, outcome);
        const std::uint64_t halfLife = Bits(r.fit ? r.fit->halfLifeSeconds : -1.0);
        std::cout << "series-run " << i << ' ' << r.ticks << ' ' << halfLife << '\n';
        mix(static_cast<std::uint64_t>(r.ticks));
        mix(halfLife);
    }
    std::istringstream table(
        SeriesTableText(SummariseSeries(plan, records), ".", Language::Swedish));
    for (std::string line; std::getline(table, line);) {
        std::cout << "series-table\t" << line << '\n';
    }
    // What the drawing surface shows, as a hash of its pixels: after 2000 ticks, with the
    // trajectory, and after 500 more ticks of Helium with the flask upside down.
    for (const std::uint32_t seed : {1u, 2026u}) {
        Program program(std::make_unique<FixedSeedUniform>(seed), ".", PixelSurface::Layout::Argb);
        auto pixels = [&](const char* moment) {
            const std::uint64_t hash = PixelHash(program.Surface().Pixels());
            std::cout << "pixels " << seed << ' ' << moment << ' ' << hash << '\n';
            mix(hash);
        };
        ProgramProbe::Start(program);
        for (int tick = 0; tick < 2000; ++tick) {
            program.Tick();
        }
        pixels("ticks");
        ProgramProbe::ShowTrajectory(program);
        pixels("trajectory");
        ProgramProbe::OpenDialog(program);
        if (ProgramProbe::ConfirmDialog(program, 1, ProgramProbe::FieldTexts(program))) {
            return 1;
        }
        ProgramProbe::Continue(program);
        for (int tick = 0; tick < 500; ++tick) {
            program.Tick();
        }
        pixels("helium");
    }
    std::cout << "signature " << signature << '\n';
    return 0;
}
