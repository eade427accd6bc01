#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TestDoubles.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/Vessel.h"

namespace vindeka {
namespace {

using testing::ScriptedUniform;

// The two uniform numbers that place a molecule at about (x, y).
std::vector<float> UniformsFor(double x, double y) {
    return {static_cast<float>((x / 1.25 + 1) / 2), static_cast<float>(y / 1.7)};
}

// Free air beside the flask, used to fill the molecules a test does not care about.
constexpr double kAirX = 1.23;
constexpr double kAirY = 0.1;

void AddAirUntil(ScriptedUniform& source, int molecules) {
    for (int i = 0; i < molecules; ++i) {
        source.Add(UniformsFor(kAirX, kAirY));
    }
}

class PlacementTest : public ::testing::Test {
protected:
    std::unique_ptr<SimulationState> state = std::make_unique<SimulationState>();
};

TEST_F(PlacementTest, ResetsTheRunAndLeavesTheDialogsQuantities) {
    state->ScreenOriginY = 490;
    state->ScreenScaleY = 5400;
    state->WeightChange = -0.5;
    state->TimeScale = 3.86;
    state->ModelTime = 42;
    state->TickCount = 7;
    state->TrailCut = 99;
    state->TrailX[2] = 0.25; // beyond the new trail's end: stays
    ScriptedUniform source;
    source.Add(UniformsFor(0, 0.5)); // molecule 1 inside the flask
    AddAirUntil(source, 199);

    PlaceMolecules(*state, source);

    EXPECT_EQ(state->MoleculeCount, 200);
    EXPECT_EQ(state->ModelTime, 0);
    EXPECT_EQ(state->TimeStep, 0.2);
    EXPECT_EQ(state->TickCount, 1);
    EXPECT_EQ(state->TrailCut, 0);
    EXPECT_NEAR(state->StepSigma, 0.024495, 1e-6);
    EXPECT_EQ(source.reseeds(), 1);
    EXPECT_EQ(source.remaining(), 0u);
    EXPECT_EQ(state->ScreenOriginY, 490);
    EXPECT_EQ(state->ScreenScaleY, 5400);
    EXPECT_EQ(state->WeightChange, -0.5);
    EXPECT_EQ(state->TimeScale, 3.86);
    EXPECT_EQ(state->TrailX[2], 0.25);
}

TEST_F(PlacementTest, RedrawsBothCoordinatesXFirstUntilThePositionIsFree) {
    ScriptedUniform source;
    source.Add(UniformsFor(1.1, 0.0)); // glass wall
    source.Add(UniformsFor(0.3, 1.1)); // stopper
    source.Add(UniformsFor(0.2, 1.3)); // tube wall
    // Free, inside the flask: u = 0.375 and 0.25 give x = (2 u - 1) 1.25 = -0.3125 and
    // y = 1.7 u = 0.425, both rounded as the double literals are.
    source.Add({0.375f, 0.25f});
    AddAirUntil(source, 199);

    PlaceMolecules(*state, source);

    EXPECT_EQ(state->PosX[1], -0.3125);
    EXPECT_EQ(state->PosY[1], 0.425);
    EXPECT_EQ(source.draws(), 2u * 203u);
    EXPECT_EQ(state->PosX[0], 0);
    EXPECT_EQ(state->PosY[0], 0);
}

TEST_F(PlacementTest, ColoursByInteriorAndTracksTheFirstMoleculeInTheFlaskProper) {
    ScriptedUniform source;
    source.Add(UniformsFor(0.05, 1.1));  // 1: in the bore: original gas, never tracked
    source.Add(UniformsFor(0.55, 1.05)); // 2: beside the stopper: air
    source.Add(UniformsFor(0.6, 0.2));   // 3: in the flask: tracked
    source.Add(UniformsFor(-0.1, 0.7));  // 4: in the flask as well
    source.Add(UniformsFor(0.97, 0.0));  // 5: in the flask, outside the census body
    AddAirUntil(source, 195);

    PlaceMolecules(*state, source);

    EXPECT_EQ(state->MoleculeColour[1], kColourOriginalGas);
    EXPECT_EQ(state->MoleculeColour[2], kColourAir);
    EXPECT_EQ(state->MoleculeColour[3], kColourOriginalGas);
    EXPECT_EQ(state->MoleculeColour[4], kColourOriginalGas);
    EXPECT_EQ(state->MoleculeColour[5], kColourOriginalGas);
    EXPECT_EQ(state->MoleculeColour[200], kColourAir);
    EXPECT_EQ(state->MoleculeColour[0], 0);
    EXPECT_EQ(state->TrackedMolecule, 3);
    EXPECT_EQ(state->TrailLength, 1);
    EXPECT_EQ(state->TrailX[1], state->PosX[3]);
    EXPECT_EQ(state->TrailY[1], state->PosY[3]);
}

TEST_F(PlacementTest, WithNobodyInTheFlaskNothingIsTrackedAndTheTrailIsLeftAlone) {
    state->TrailLength = 57;
    state->TrailX[1] = 0.3;
    state->TrailY[1] = 0.4;
    state->TrackedMolecule = 9;
    ScriptedUniform source;
    AddAirUntil(source, 200);

    PlaceMolecules(*state, source);

    EXPECT_EQ(state->TrackedMolecule, 0);
    EXPECT_EQ(state->TrailLength, 57);
    EXPECT_EQ(state->TrailX[1], 0.3);
    EXPECT_EQ(state->TrailY[1], 0.4);
}

TEST_F(PlacementTest, EveryMoleculeEndsFreeInTheBoxAndColouredByWhereItStarts) {
    FixedSeedUniform source(2024);
    for (int run = 0; run < 50; ++run) {
        PlaceMolecules(*state, source);
        for (int i = 1; i <= state->MoleculeCount; ++i) {
            const double x = state->PosX[i];
            const double y = state->PosY[i];
            ASSERT_GE(x, -1.25);
            ASSERT_LT(x, 1.25);
            ASSERT_GE(y, 0);
            ASSERT_LT(y, 1.7);
            ASSERT_FALSE(InSolid(x, y));
            const bool inside = InFlask(x, y) || InTube(x, y);
            ASSERT_EQ(state->MoleculeColour[i], inside ? kColourOriginalGas : kColourAir);
        }
        // The tracked molecule lies in the flask proper, no molecule before it does, and the
        // trail starts where it stands.
        const int tracked = state->TrackedMolecule;
        ASSERT_GE(tracked, 1);
        ASSERT_TRUE(InFlask(state->PosX[tracked], state->PosY[tracked]));
        for (int i = 1; i < tracked; ++i) {
            ASSERT_FALSE(InFlask(state->PosX[i], state->PosY[i])) << i;
        }
        ASSERT_EQ(state->TrailX[1], state->PosX[tracked]);
        ASSERT_EQ(state->TrailY[1], state->PosY[tracked]);
    }
}

} // namespace
} // namespace vindeka
