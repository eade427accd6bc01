#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"
#include "vindeka/text/Texts.h"

// A first lesson's diagram through the program, as a class meets it: the short run started
// before Indata is confirmed (on the start-up time scale of the 8 mm by 100 mm tube), then
// Helium and Koldioxid in Indata's tube. The start-up run shows no half-life until it has come
// down to half; Helium and Koldioxid compare with each other without "Rensa"; each gas keeps
// its colour.

namespace vindeka {
namespace {

constexpr int kStartupTicks = 3000; // 3 s of the clock: far short of a half-life
constexpr int kRunTicks = 30000;    // past the half-life of some 13 000 ticks

struct DiagramLesson : ::testing::Test {
    Program program{std::make_unique<FixedSeedUniform>(3), ",", PixelSurface::Layout::Argb};

    void Run(int ticks) {
        ProgramProbe::Start(program);
        for (int i = 0; i < ticks; ++i) {
            program.Tick();
        }
    }
    std::vector<std::vector<std::string>> Rows() { return program.Diagram().TableShown().rows; }
};

bool SameHue(const Colour& a, const Colour& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(DiagramLesson, StartUpRunWaitsForItsHalfLifeAndHeliumComparesWithKoldioxid) {
    const std::string none(Text(Msg::NoValue, Language::Swedish));
    Run(kStartupTicks);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0][4], none) << "no half-life 3 s into the start-up run";
    EXPECT_EQ(Rows()[0][5], none);
    EXPECT_EQ(program.Diagram().Curves()[0].label, "Koldioxid, d = 8 mm, L = 100 mm");

    ASSERT_FALSE(ProgramProbe::ConfirmDialog(program, 1, {"0,5", "10", "200"})); // Helium
    Run(kRunTicks);
    ASSERT_FALSE(ProgramProbe::ConfirmDialog(program, 2, {"0,5", "10", "200"})); // Koldioxid
    Run(kRunTicks);
    const std::vector<std::vector<std::string>> rows = Rows();
    std::cout << program.Diagram().TableText() << program.Diagram().FitNote() << '\n';
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][4], none);
    EXPECT_EQ(rows[0][7], "1,000") << "the start-up run is its own tube's reference";
    EXPECT_EQ(rows[1][6], "1,000") << "Helium is the reference of Indata's tube";
    EXPECT_EQ(rows[1][7], "1,000");
    EXPECT_NE(rows[2][6], none) << "Koldioxid's ratio to Helium, without Rensa";
    EXPECT_EQ(rows[2][7], "3,316");
    const std::string note = program.Diagram().FitNote();
    EXPECT_NE(note.find("Referens för d = 8 mm, L = 100 mm: rad 1. "
                        "Referens för d = 10 mm, L = 200 mm: rad 2."),
              std::string::npos)
        << note;

    // One colour for each gas: the start-up run and the last run, both Koldioxid, share one.
    const PlotDrawing plot = program.Diagram().RunsDrawing(600, 370);
    ASSERT_EQ(plot.curves.size(), 3u);
    EXPECT_TRUE(SameHue(plot.curves[0].colour, GasColour(2)));
    EXPECT_TRUE(SameHue(plot.curves[1].colour, GasColour(1)));
    EXPECT_TRUE(SameHue(plot.curves[2].colour, GasColour(2)));
}

// The start-up run, left going, shows its half-life once it has come down to half.
TEST_F(DiagramLesson, StartUpRunShowsItsHalfLifeOnceItHasComeDownToHalf) {
    Run(kStartupTicks);
    EXPECT_FALSE(program.Diagram().Table()[0].fit.has_value());
    for (int i = kStartupTicks; i < kRunTicks; ++i) {
        program.Tick();
    }
    const std::vector<RunRow> rows = program.Diagram().Table();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].fit.has_value());
    EXPECT_NE(program.Diagram().Curves()[0].label.find("t½ = "), std::string::npos);
}

// A screen reader hears why a half-life cell may hold only a dash.
TEST(DiagramLessonTable, DescribedForAScreenReader) {
    const Control* table = FindControl(DiagramScreen(), "Tabell");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(AccessibleFor(DiagramScreen(), *table).description, Msg::RunsTableDescription);
}

} // namespace
} // namespace vindeka
