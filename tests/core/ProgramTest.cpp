#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramProbe.h"
#include "vindeka/program/Program.h"
#include "vindeka/program/Screens.h"
#include "vindeka/text/NumberText.h"

namespace vindeka {
namespace {

// A program on a seeded source, writing numbers with a decimal comma.
struct ProgramFixture : ::testing::Test {
    Program program{std::make_unique<FixedSeedUniform>(7), ",", PixelSurface::Layout::Argb};

    // A copy of what the drawing surface shows now.
    std::vector<std::uint32_t> Shown() {
        const std::uint32_t* pixels = program.Surface().Pixels();
        return {pixels, pixels + std::ptrdiff_t{PixelSurface::kWidth} * PixelSurface::kHeight};
    }
    // Ticks until the next census; false if none came within 10 ticks.
    bool TickToCensus() {
        for (int i = 0; i < 11; ++i) {
            if (program.Tick()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ProgramFixture, StartsWithTheDialogsFieldsInTheUsersSeparatorAndNothingRunning) {
    EXPECT_EQ(ProgramProbe::FieldTexts(program), (std::array<std::string, 3>{"0,5", "10", "200"}));
    EXPECT_EQ(ProgramProbe::TimeText(program), "0");
    EXPECT_EQ(ProgramProbe::FractionText(program), "1");
    EXPECT_EQ(ProgramProbe::WeightText(program), "0.305");
    EXPECT_FALSE(ProgramProbe::Inverted(program));
    EXPECT_EQ(program.Commands(), CommandState{});
    EXPECT_EQ(ProgramProbe::Input(program).gas, kDefaultGasIndex);
    // The start-up time scale is that of carbon dioxide in the 8 mm by 100 mm tube.
    EXPECT_EQ(program.State().TimeScale, kStartTimeScale);
}

TEST_F(ProgramFixture, ARunShowsItsTimeEveryTickAndItsCensusInTheOutputsAndTheDiagram) {
    const std::vector<std::uint32_t> picture = Shown();
    ProgramProbe::Start(program);
    EXPECT_TRUE(program.Commands().clockRunning);
    EXPECT_EQ(Shown(), picture); // placing draws nothing; the first tick does
    EXPECT_EQ(program.State().MoleculeCount, kMoleculesPerRun);

    ASSERT_TRUE(TickToCensus());
    // The first census comes on the tenth tick, at 9 x 0.2 model units x 10 s per unit, and
    // finds only the original gas in the flask: the whole weight change of a full flask.
    EXPECT_EQ(ProgramProbe::TimeText(program), "18");
    EXPECT_EQ(ProgramProbe::FractionText(program), "1");
    EXPECT_EQ(ProgramProbe::WeightText(program), "0,3049605");
    const std::vector<DiagramCurve> curves = program.Diagram().Curves();
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_TRUE(curves[0].current);
    EXPECT_EQ(curves[0].pointCount, 1u);
    EXPECT_EQ(curves[0].label, "Koldioxid, d = 8 mm, L = 100 mm");
    EXPECT_EQ(program.Diagram().Points(curves[0].number).seconds, std::vector<double>{18});
}

TEST_F(ProgramFixture, PauseContinueAndTheTrajectoryStopAndStartTheClock) {
    ProgramProbe::Start(program);
    ProgramProbe::Pause(program);
    EXPECT_FALSE(program.Commands().clockRunning);
    ProgramProbe::Continue(program);
    EXPECT_TRUE(program.Commands().clockRunning);
    program.Tick();
    ProgramProbe::ShowTrajectory(program);
    EXPECT_FALSE(program.Commands().clockRunning);
    EXPECT_TRUE(program.Surface().LabelVisible());
    ProgramProbe::Continue(program);
    EXPECT_FALSE(program.Surface().LabelVisible());
}

// A view passes a click on a main window's button by the button's name; the program does its
// command. Every button of the window's table has one; any other control does nothing.
TEST_F(ProgramFixture, EachButtonOfTheMainWindowDoesItsCommandByName) {
    struct Click {
        std::string_view button;
        bool running, dialog;
    };
    const Click clicks[] = {{"cmdRita", true, false},  {"cmdPaus", false, false},
                            {"Command1", true, false}, {"Command3", false, false},
                            {"Command1", true, false}, {"Ind", false, true}};
    for (const Click& c : clicks) {
        ASSERT_TRUE(ProgramProbe::Click(program, c.button)) << c.button;
        EXPECT_EQ(program.Commands().clockRunning, c.running) << c.button;
        EXPECT_EQ(program.Commands().dialogShown, c.dialog) << c.button;
    }
    ProgramProbe::CancelDialog(program);
    const CommandState before = program.Commands();
    EXPECT_FALSE(ProgramProbe::Click(program, "Tidruta"));
    EXPECT_EQ(program.Commands(), before);
    for (const Control& c : MainWindowScreen().controls) {
        if (c.kind == ControlKind::Button && c.name != "Command2") {
            EXPECT_TRUE(ProgramProbe::Click(program, c.name)) << c.name;
        }
    }
    EXPECT_FALSE(ProgramProbe::Ended(program));
    EXPECT_TRUE(ProgramProbe::Click(program, "Command2"));
    EXPECT_EQ(program.Commands(), CommandState{}); // everything stopped and gone
    EXPECT_TRUE(ProgramProbe::Ended(program));
}

TEST_F(ProgramFixture, ARefusedConfirmationChangesNothingAndKeepsTheDialogOpen) {
    ProgramProbe::OpenDialog(program);
    const std::optional<InputRefusal> refusal =
        ProgramProbe::ConfirmDialog(program, 1, {"0,5", "0", "200"});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, InputField::Diameter);
    EXPECT_TRUE(program.Commands().dialogShown);
    EXPECT_EQ(ProgramProbe::Input(program).gas, kDefaultGasIndex);
    EXPECT_EQ(ProgramProbe::FieldTexts(program)[1], "10");
    EXPECT_EQ(ProgramProbe::WeightText(program), "0.305");
    EXPECT_FALSE(ProgramProbe::Inverted(program));
}

TEST_F(ProgramFixture, AConfirmedLighterGasTurnsTheFlaskOverAndWipesTheOldDrawing) {
    ProgramProbe::Start(program);
    program.Tick();
    ProgramProbe::ShowTrajectory(program);
    const std::vector<std::uint32_t> drawn = Shown();
    ProgramProbe::OpenDialog(program);
    ASSERT_FALSE(ProgramProbe::ConfirmDialog(program, 1, {"0,5", "10", "200"})); // Helium
    EXPECT_FALSE(program.Commands().dialogShown);
    EXPECT_FALSE(program.Commands().clockRunning); // a paused run can go on with the new values
    EXPECT_TRUE(ProgramProbe::Inverted(program));
    EXPECT_EQ(ProgramProbe::WeightText(program), "-0,4971798");
    EXPECT_EQ(ProgramProbe::Input(program).gas, 1);
    EXPECT_FALSE(program.Surface().LabelVisible());
    const std::vector<std::uint32_t> turned = Shown();
    EXPECT_NE(turned, drawn);

    // The same orientation again keeps the picture and what is drawn on it.
    program.Tick();
    const std::vector<std::uint32_t> ticked = Shown();
    ProgramProbe::OpenDialog(program);
    ASSERT_FALSE(
        ProgramProbe::ConfirmDialog(program, 5, {"1", "10", "200"})); // Vätgas, also lighter
    EXPECT_EQ(Shown(), ticked);
}

// A link's parameters are confirmed by the dialog's rules: the gas by name in either
// language, numbers with either separator, the first of a name given twice; a refusal names
// its control and changes nothing, and a link without the program's names does nothing.
struct LinkCase {
    const char* name;
    std::vector<LinkParameter> parameters;
    std::string_view refusedAt; // empty: confirmed
    int gas;                    // confirmed afterwards
    std::array<std::string, 3> fields;
};

class ConfirmLinkTest : public ProgramFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ConfirmLinkTest, ConfirmsWhatTheDialogWouldAndChangesNothingOnARefusal) {
    const LinkCase& c = GetParam();
    const std::optional<EntryRefusal> refusal = ProgramProbe::ConfirmLink(program, c.parameters);
    EXPECT_EQ(refusal ? refusal->control : std::string_view(), c.refusedAt);
    if (refusal) {
        EXPECT_FALSE(refusal->message.empty());
    }
    EXPECT_EQ(program.Commands(), CommandState{}); // the main window, the clock stopped
    EXPECT_EQ(ProgramProbe::Input(program).gas, c.gas);
    EXPECT_EQ(ProgramProbe::FieldTexts(program), c.fields);
    EXPECT_EQ(ProgramProbe::Inverted(program), c.gas == 1); // Helium, lighter than air
}

INSTANTIATE_TEST_SUITE_P(
    Links, ConfirmLinkTest,
    ::testing::Values(
        LinkCase{"Whole",
                 {{"gas", "Helium"}, {"V", "0.5"}, {"d", "12"}, {"L", "150"}},
                 "",
                 1,
                 {"0,5", "12", "150"}},
        LinkCase{"GasAloneInAnyCase", {{"gas", "HELIUM"}}, "", 1, {"0,5", "10", "200"}},
        LinkCase{
            "FirstOfTwo", {{"d", "12"}, {"d", "abc"}}, "", kDefaultGasIndex, {"0,5", "12", "200"}},
        LinkCase{"BadNumber",
                 {{"gas", "Helium"}, {"V", "abc"}},
                 "Text1",
                 kDefaultGasIndex,
                 {"0,5", "10", "200"}},
        LinkCase{
            "UnknownGas", {{"gas", "Xenonium"}}, "Combo1", kDefaultGasIndex, {"0,5", "10", "200"}},
        LinkCase{"NotTheProgramsNames",
                 {{"seed", "3"}, {"lang", "en"}},
                 "",
                 kDefaultGasIndex,
                 {"0,5", "10", "200"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramFixture, ACancelledDialogReturnsToTheMainWindowWithNothingChanged) {
    ProgramProbe::ToggleDiagram(program);
    ProgramProbe::OpenDialog(program);
    EXPECT_FALSE(program.Commands().diagramShown);
    ProgramProbe::CancelDialog(program);
    EXPECT_FALSE(program.Commands().dialogShown);
    EXPECT_TRUE(program.Commands().diagramShown); // it was open before the dialog
    EXPECT_EQ(ProgramProbe::FieldTexts(program)[0], "0,5");
    ProgramProbe::DiagramClosed(program);
    EXPECT_FALSE(program.Commands().diagramShown);
}

// The diagram plots a census at the time Tidruta shows: rounded to single precision while it
// fits, the double itself beyond single range, and not at all when it is not finite.
TEST(PlottedSeconds, IsTheShownTimeAndKeepsTimesBeyondSingleRange) {
    EXPECT_EQ(PlottedSeconds(0.1), static_cast<double>(0.1f));
    EXPECT_EQ(PlottedSeconds(1e39), 1e39);
    EXPECT_EQ(PlottedSeconds(-1e300), -1e300);
    EXPECT_TRUE(std::isinf(PlottedSeconds(std::numeric_limits<double>::infinity())));
}

TEST_F(ProgramFixture, ACensusBeyondSingleRangeIsPlottedAtTheTimeShown) {
    ProgramProbe::OpenDialog(program);
    // 6.4E+40 s per model unit: the first census comes at about 1.3E+41 s.
    ASSERT_FALSE(ProgramProbe::ConfirmDialog(program, 2, {"0,5", "1E-10", "1E+20"}));
    ProgramProbe::Start(program);
    ASSERT_TRUE(TickToCensus());
    const std::vector<DiagramCurve> curves = program.Diagram().Curves();
    ASSERT_EQ(curves.back().pointCount, 1u);
    const double plotted = program.Diagram().Points(curves.back().number).seconds.front();
    EXPECT_FALSE(FitsInSingle(plotted));
    EXPECT_EQ(DoubleText(plotted, ","), ProgramProbe::TimeText(program));
}

TEST(ProgramDiagram, ALongRunIsThinnedToTheMostPointsADiagramDraws) {
    Program program(std::make_unique<FixedSeedUniform>(7), ".", PixelSurface::Layout::Argb);
    ProgramProbe::Start(program);
    for (int tick = 0; tick < 6000; ++tick) {
        program.Tick();
    }
    const DiagramCurve curve = program.Diagram().Curves().back();
    EXPECT_EQ(curve.pointCount, 600u); // a census every tenth tick
    const CurvePoints points = program.Diagram().Points(curve.number);
    EXPECT_EQ(points.seconds.size(), 300u); // every 2nd point: 600 are more than 512
    EXPECT_EQ(points.fractions.size(), points.seconds.size());
    EXPECT_TRUE(program.Diagram().Points(curve.number + 1).seconds.empty());
}

} // namespace
} // namespace vindeka
