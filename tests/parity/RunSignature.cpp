// Prints the census series of fixed runs exactly, for comparing builds: three seeds and two
// gases, 20000 ticks each. One line per census: seed, gas, census number, and the bits of the
// mole fraction and of the trail's last point (x, y) in hexadecimal. The last line is one
// signature over all of them. The desktop's build and the browser's must print the same.

#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>

#include "vindeka/Clock.h"
#include "vindeka/GasTable.h"
#include "vindeka/NullSurface.h"
#include "vindeka/Simulation.h"
#include "vindeka/UniformSource.h"

namespace {

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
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
    std::cout << "signature " << signature << '\n';
    return 0;
}
