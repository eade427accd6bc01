/*
 * Steps a small hand-built run one tick at a time and checks what StepMolecules leaves in the
 * state and draws on the surface. The uniform numbers are scripted, two per proposed step with x
 * before y, so the moves are known in advance and the number of draws tells how many proposals
 * were made. A recording surface turns drawing calls into text whose order can be compared; a null
 * surface serves where only the state matters. One test instead places the molecules from a fixed
 * seed and checks rules that must hold after each of 3000 ticks, and the last exercises
 * ModelToScreen alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RunChecks.h"
#include "TestDoubles.h"
#include "vindeka/model/NormalDeviate.h"
#include "vindeka/model/Placement.h"
#include "vindeka/model/ScreenMapping.h"
#include "vindeka/model/Step.h"
#include "vindeka/model/Vessel.h"

namespace vindeka {
namespace {

using testing::RecordingSurface;
using testing::ScriptedUniform;

constexpr float kStay = 0.5f; // a uniform number whose deviate is exactly 0

// A run of one molecule at (x, y), tracked, with the usual step size and upright mapping.
std::unique_ptr<SimulationState> OneMolecule(double x, double y, std::int16_t colour) {
    auto state = std::make_unique<SimulationState>();
    state->MoleculeCount = 1;
    // Molecules are numbered from 1, so the single one sits in element 1 of the arrays.
    state->PosX[1] = x;
    state->PosY[1] = y;
    state->MoleculeColour[1] = colour;
    state->TrackedMolecule = 1;
    // The trail counts as already holding its start in slot 1, so the first step writes slot 2.
    state->TrailLength = 1;
    state->StepSigma = 0.0244948974278318; // 10 sqrt(2 x 1.5e-5 x 0.2)
    state->ScreenOriginY = 8770;
    state->ScreenScaleY = -5400;
    return state;
}

// One start position and one scripted first proposal, with the verdict expected for it.
struct ProposalCase {
    const char* name;
    double x, y;   // start
    float ux, uy;  // the first proposal's uniform numbers
    bool accepted; // whether that first proposal is taken
};

class StepProposal : public ::testing::TestWithParam<ProposalCase> {};

// Two draws mean that the first proposal was taken; four mean that it was refused and that a fresh
// pair was drawn for the same molecule within the same tick.
TEST_P(StepProposal, AcceptsOnTheEdgesAndRejectsBeyondThemOrIntoSolids) {
    const ProposalCase& c = GetParam();
    auto state = OneMolecule(c.x, c.y, kColourAir);
    ScriptedUniform source({c.ux, c.uy, kStay, kStay});
    NullSurface surface;

    StepMolecules(*state, source, surface);

    if (c.accepted) {
        // Feeding the same two numbers through NormalDeviate in the same order, x then y, gives
        // the very same doubles, so the positions can be compared exactly.
        ScriptedUniform replay({c.ux, c.uy});
        const double dx = state->StepSigma * NormalDeviate(replay);
        const double dy = state->StepSigma * NormalDeviate(replay);
        EXPECT_EQ(state->PosX[1], c.x + dx);
        EXPECT_EQ(state->PosY[1], c.y + dy);
        EXPECT_EQ(source.draws(), 2u);
    } else {
        // Rejected: the next proposal, a zero step from the unchanged position, is taken.
        EXPECT_EQ(state->PosX[1], c.x);
        EXPECT_EQ(state->PosY[1], c.y);
        EXPECT_EQ(source.draws(), 4u);
    }
    EXPECT_EQ(state->MoleculeColour[1], kColourAir);
    // Holds for the start at y = 1.7 too: standing on the top edge does not cut the trail, only a
    // proposal beyond it does.
    EXPECT_EQ(state->TrailCut, 0);
}

// A number below 0.5 moves left or down and one above it right or up: 0.25 from x = 1.21 goes left
// into the glass, 0.125 from y = 1.41 goes down into the tube wall. 1 - 2^-24 is the largest float
// below 1, for a very long step to the right.
INSTANTIATE_TEST_SUITE_P(
    Edges, StepProposal,
    ::testing::Values(ProposalCase{"RightEdgeExactly", 1.25, 0.5, kStay, kStay, true},
                      ProposalCase{"LeftEdgeExactly", -1.25, 0.5, kStay, kStay, true},
                      ProposalCase{"FloorExactly", 0.0, 0.0, kStay, kStay, true},
                      ProposalCase{"TopEdgeExactly", 0.5, 1.7, kStay, kStay, true},
                      ProposalCase{"InsideFlask", 0.0, 0.5, 0.25f, 0.875f, true},
                      ProposalCase{"BeyondRightEdge", 1.25, 0.5, 0.75f, kStay, false},
                      ProposalCase{"BeyondLeftEdge", -1.25, 0.5, 0.25f, kStay, false},
                      ProposalCase{"BelowFloor", 0.0, 0.0, kStay, 0.25f, false},
                      ProposalCase{"IntoGlassWall", 1.21, 0.0, 0.25f, kStay, false},
                      ProposalCase{"IntoStopper", 0.3, 0.99, kStay, 0.875f, false},
                      ProposalCase{"IntoTubeWall", 0.2, 1.41, kStay, 0.125f, false},
                      // Only the end point counts: out of the flask past the stopper.
                      ProposalCase{"PastStopperCorner", 0.39, 0.99, 1.0f - 0x1p-24f, 0.95f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepMolecules, TopEdgeTurnsAnyMoleculeIntoAirAndCutsTheTrail) {
    for (std::int16_t colour : {kColourOriginalGas, kColourAir}) {
        auto state = OneMolecule(0.0, 1.69, colour);
        state->TrailLength = 7;
        // The first pair proposes a move straight up from 1.69, past the top at 1.7; the second is
        // a zero step. The molecule therefore changes colour but stays at 1.69.
        ScriptedUniform source({kStay, 0.99f, kStay, kStay});
        RecordingSurface surface;

        StepMolecules(*state, source, surface);

        EXPECT_EQ(state->MoleculeColour[1], kColourAir);
        EXPECT_EQ(state->TrailCut, 7); // the trail length at the end of the previous tick
        EXPECT_EQ(state->PosY[1], 1.69);
        EXPECT_EQ(state->TrailLength, 8);
        EXPECT_EQ(surface.calls.at(3), "FillColour 0,0,255"); // drawn after recolouring
    }
}

TEST(StepMolecules, DrawsEveryMoleculeInItsColourAtItsMappedPosition) {
    auto state = OneMolecule(0.0, 0.0, kColourOriginalGas);
    state->MoleculeCount = 2;
    // Across, the mapping gives 3150 + 2260 x 0.5 = 4280.
    state->PosX[2] = 0.5;
    state->PosY[2] = 1.65001; // maps above the surface: -140.054 twips, rounded down
    state->MoleculeColour[2] = kColourAir;
    ScriptedUniform source({kStay, kStay, kStay, kStay});
    RecordingSurface surface;

    StepMolecules(*state, source, surface);

    const std::vector<std::string> expected = {"Clear",
                                               "LineWidth 1",
                                               "FillSolid",
                                               "FillColour 255,0,0",
                                               "Circle 3150 8770 100",
                                               "FillColour 0,0,255",
                                               "Circle 4280 -141 100"};
    EXPECT_EQ(surface.calls, expected);
}

// Slot 19999 is the last one used. The next point goes to slot 2, not 1, because slot 1 holds
// where the trail began.
TEST(StepMolecules, TrailRingWrapsFrom19999ToTwoAndKeepsTheStart) {
    auto state = OneMolecule(0.1, 0.2, kColourOriginalGas);
    state->TrailLength = 19998;
    // A marker unlike any position in this test, so that overwriting slot 1 would show.
    state->TrailX[1] = -0.5;
    ScriptedUniform source({kStay, kStay, kStay, kStay});
    NullSurface surface;

    StepMolecules(*state, source, surface);
    EXPECT_EQ(state->TrailLength, 19999);
    EXPECT_EQ(state->TrailX[19999], 0.1);

    state->PosX[1] = 0.3; // where the next step starts and, with a zero step, ends
    StepMolecules(*state, source, surface);
    EXPECT_EQ(state->TrailLength, 2);
    EXPECT_EQ(state->TrailX[2], 0.3);
    EXPECT_EQ(state->TrailY[2], 0.2);
    EXPECT_EQ(state->TrailX[1], -0.5);
}

// With no molecules there is nothing to move, so no number is drawn, but the tracked index is 0
// and the trail still gains a point from element 0.
TEST(StepMolecules, BeforeAnyStartOnlyClearsAndRecordsMoleculeZero) {
    auto state = std::make_unique<SimulationState>();
    ScriptedUniform source;
    RecordingSurface surface;

    StepMolecules(*state, source, surface);

    EXPECT_EQ(surface.calls, (std::vector<std::string>{"Clear", "LineWidth 1", "FillSolid"}));
    EXPECT_EQ(state->TrailLength, 1);
    EXPECT_EQ(state->TrailX[1], 0);
    EXPECT_EQ(state->TrailY[1], 0);
    EXPECT_EQ(source.draws(), 0u);
}

TEST(StepMolecules, ManyTicksKeepEveryMoleculeFreeAndNeverAddOriginalGas) {
    auto state = std::make_unique<SimulationState>();
    state->ScreenOriginY = 8770;
    state->ScreenScaleY = -5400;
    FixedSeedUniform source(99);
    NullSurface surface;
    PlaceMolecules(*state, source);
    int original = testing::CountOriginalGas(*state);
    for (int tick = 0; tick < 3000; ++tick) {
        const std::int16_t lengthBefore = state->TrailLength;
        StepMolecules(*state, source, surface);
        ASSERT_EQ(testing::FirstMoleculeOutOfPlace(*state), "") << "tick " << tick;
        const int now = testing::CountOriginalGas(*state);
        // Original gas can turn into air at the top but never the reverse, so the count may only
        // fall or stay.
        ASSERT_LE(now, original);
        original = now;
        // A cut is the trail length at the end of an earlier tick, so it cannot exceed the length
        // before this tick while the trail is still growing.
        ASSERT_TRUE(state->TrailCut == 0 || state->TrailCut <= lengthBefore);
        // The newest trail point is taken after the move, so it equals the tracked molecule's
        // current position.
        ASSERT_EQ(state->TrailX[state->TrailLength], state->PosX[state->TrackedMolecule]);
    }
}

// Values just below zero tell rounding down from truncation, which would give -140 and 0 instead
// of -141 and -1.
TEST(ModelToScreen, RoundsTowardsMinusInfinityInBothOrientations) {
    SimulationState state;
    state.ScreenOriginY = 8770;
    state.ScreenScaleY = -5400;
    EXPECT_EQ(ModelToScreen(state, 0, 0).x, 3150);
    EXPECT_EQ(ModelToScreen(state, 0, 0).y, 8770);
    EXPECT_EQ(ModelToScreen(state, 0, 1.65001).y, -141); // -140.054
    EXPECT_EQ(ModelToScreen(state, -1.3942, 0).x, -1);   // -0.892
    EXPECT_EQ(ModelToScreen(state, 1.25, 0).x, 5975);
    EXPECT_LT(ModelToScreen(state, 0, 1.7).y, 0); // above the surface
    // The inverted mapping: the origin lies near the top and y grows downwards, so y = 1 gives 490
    // + 5400 = 5890.
    state.ScreenOriginY = 490;
    state.ScreenScaleY = 5400;
    EXPECT_EQ(ModelToScreen(state, 0, 0).y, 490);
    EXPECT_EQ(ModelToScreen(state, 0.5, 1).y, 5890);
    EXPECT_GT(ModelToScreen(state, 0, 1.7).y, 9255); // below the surface
}

} // namespace
} // namespace vindeka
