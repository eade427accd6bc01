#pragma once

#include <array>
#include <cstdint>

namespace vindeka {

// Number of molecules of every run.
inline constexpr int kMoleculesPerRun = 200;
// Highest index of the trail ring: points 2..kTrailLast are overwritten in turn.
inline constexpr int kTrailLast = 19999;

// All data of the simulation, in one record. The program owns exactly one and hands it by
// reference to every routine that reads or writes it. Zero-initialised; per-molecule arrays
// are used from index 1, element 0 exists and stays (0, 0).
struct SimulationState {
    std::int16_t MoleculeCount = 0; // molecules in the run: 200 after a start, 0 before
    // Original-gas molecules found inside by the last census. Kept as the record defines it;
    // nothing reads it (the census hands its counts on directly).
    std::int16_t GasInFlaskCount = 0;
    std::int16_t TickCount = 0;       // ticks towards the next census (census on 10)
    std::int16_t TrailLength = 0;     // index of the last recorded trail point, 1..19999
    std::int16_t TrailCut = 0;        // trail index saved at a top-edge crossing; 0 = none
    std::int16_t TrackedMolecule = 0; // molecule whose trail is recorded; 0 = none
    // Chosen gas, index into MolarMass, 0..5. Kept as the record defines it; nothing reads it.
    std::int32_t GasIndex = 0;
    std::int16_t ScreenOriginY = 0;                 // twips: surface y of model y = 0 (8770 or 490)
    std::int16_t ScreenScaleY = 0;                  // twips per model unit in y (-5400 or 5400)
    std::array<std::int16_t, 201> MoleculeColour{}; // palette index per molecule: 12 or 9
    std::array<double, 201> PosX{};                 // model units, -1.25..1.25
    std::array<double, 201> PosY{};                 // model units, 0..1.7
    std::array<double, 20001> TrailX{};             // model units, tracked molecule's path
    std::array<double, 20001> TrailY{};             // model units
    // g/mol, entries 0..5 are the six gases. Kept as the record defines it; nothing reads it
    // (the gas table is the source of the molar masses).
    std::array<double, 11> MolarMass{};
    double ModelTime = 0;    // model time units elapsed in the run
    double TimeStep = 0;     // model time units per tick (0.2 once a run has started)
    double StepSigma = 0;    // model units: standard deviation of one step per coordinate
    double WeightChange = 0; // grams: weight change of the flask when full of the gas
    double TimeScale = 0;    // seconds shown per model time unit
};

// Palette indices of the two kinds of molecule.
inline constexpr std::int16_t kColourAir = 9;
inline constexpr std::int16_t kColourOriginalGas = 12;

} // namespace vindeka
