#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/program/ClockPacer.h"
#include "vindeka/program/Program.h"

namespace vindeka {
namespace {

// A clock restarted at 1000 ms, then woken at the given times: the ticks owed at each wake.
struct PacerCase {
    const char* name;
    std::vector<double> wakesMs;
    std::vector<int> ticks;
};

class Pacing : public ::testing::TestWithParam<PacerCase> {};

TEST_P(Pacing, OwesOneTickAMillisecondFromTheFirstWake) {
    const PacerCase& c = GetParam();
    ClockPacer pacer;
    pacer.Restart();
    std::vector<int> ticks;
    for (const double ms : c.wakesMs) {
        ticks.push_back(pacer.Owed(ms));
    }
    EXPECT_EQ(ticks, c.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Pacing,
    ::testing::Values(
        // One at once, then a display frame's worth each frame, the fractions carried over.
        PacerCase{"Frames", {1000, 1016.5, 1033, 1049.75}, {1, 16, 17, 16}},
        // A wake in the same millisecond owes nothing more.
        PacerCase{"SameMillisecond", {1000, 1000.4, 1000.9, 1001.2}, {1, 0, 0, 1}},
        // A long stall: at most 100 at a wake, and no burst of the rest afterwards.
        PacerCase{"Stall", {1000, 1500, 1501, 1502}, {1, 100, 2, 1}},
        // A clock that goes back owes nothing, and counts on from where it is.
        PacerCase{"ClockBack", {1000, 900, 905}, {1, 0, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockPacer, HeldTimeIsNotOwedAndARestartTicksAtOnce) {
    ClockPacer pacer;
    pacer.Restart();
    EXPECT_EQ(pacer.Owed(0), 1);
    pacer.Hold(5000); // the page was hidden from 0 to 5000 ms
    EXPECT_EQ(pacer.Owed(5010), 10);
    pacer.Restart();
    EXPECT_EQ(pacer.Owed(9000), 1);
}

TEST(ProgramClock, TicksOnlyWhileTheClockRunsAndAsTheWallClockOwes) {
    Program program(std::make_unique<FixedSeedUniform>(7), ".", PixelSurface::Layout::Argb);
    EXPECT_EQ(ProgramProbe::Advance(program, 100), 0); // not started
    ProgramProbe::Start(program);
    EXPECT_EQ(ProgramProbe::Advance(program, 200), 1); // the first tick at once
    EXPECT_EQ(ProgramProbe::Advance(program, 216), 16);
    EXPECT_EQ(program.TicksDone(), 17);
    EXPECT_NE(ProgramProbe::TimeText(program), "0");
    ProgramProbe::Pause(program);
    EXPECT_EQ(ProgramProbe::Advance(program, 400), 0);
    ProgramProbe::Continue(program); // the paused time is not owed
    EXPECT_EQ(ProgramProbe::Advance(program, 5000), 1);
    EXPECT_EQ(ProgramProbe::Advance(program, 5010), 10);
    EXPECT_EQ(program.TicksDone(), 28);
}

// A view asks at each wake whether to write the outputs: after ticks, at most every
// kOutputsEveryMs while the clock runs, and at once for the last ticks when it stands.
TEST(ProgramClock, TheOutputsAreDueAfterTicksAtMostEveryFiftyMsWhileTheClockRuns) {
    Program program(std::make_unique<FixedSeedUniform>(7), ".", PixelSurface::Layout::Argb);
    EXPECT_FALSE(ProgramProbe::OutputsDue(program, 0)); // nothing has ticked
    ProgramProbe::Start(program);
    struct Wake {
        double nowMs;
        bool due;
    };
    for (const Wake wake : {Wake{1000, true}, Wake{1016, false}, Wake{1049, false},
                            Wake{1050, true}, Wake{1066, false}}) {
        ProgramProbe::Advance(program, wake.nowMs);
        EXPECT_EQ(ProgramProbe::OutputsDue(program, wake.nowMs), wake.due) << wake.nowMs << " ms";
    }
    ProgramProbe::Pause(program); // the ticks since 1050 ms are shown at once, then nothing is left
    EXPECT_TRUE(ProgramProbe::OutputsDue(program, 1070));
    EXPECT_FALSE(ProgramProbe::OutputsDue(program, 2000));
}

} // namespace
} // namespace vindeka
