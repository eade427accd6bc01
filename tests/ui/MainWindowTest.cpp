#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "CaptionButton.h"
#include "MainWindowActions.h"
#include "ProgramProbe.h"
#include "TestDoubles.h"
#include "Texts.h"
#include "UiFixture.h"
#include "vindeka/model/Step.h"
#include "vindeka/text/NumberText.h"

// A rectangle as Qt writes it, in a failed comparison.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace vindeka::ui {
namespace {

using testing::MainWindowFixture;

// The widgets that take the focus, in keyboard order: the main window's, then the strip's.
const std::vector<const char*> kTabOrder = {
    "cmdRita", "cmdPaus",  "Command1", "Bild",         "NB",          "Tidruta",    "Command2",
    "NT",      "Command3", "Ind",      "StripDiagram", "StripJamfor", "StripSerie", "StripOm"};

// Every control of every window is a widget where the core places it, from the corner of what
// holds it, for the window's size now; in the table's font and weight, plain
// (a line shows no text); and taking the focus by the keyboard when, and only when, the table
// gives it a place in the keyboard order.
TEST_F(MainWindowFixture, EveryControlSitsWhereTheCorePlacesIt) {
    int controls = 0;
    for (const Screen* screen : AllScreens()) {
        const QWidget* top = window->Window(screen->name);
        ASSERT_NE(top, nullptr) << screen->name;
        const int width = top->width() * kTwipsPerPixel;
        const int height = top->height() * kTwipsPerPixel;
        for (const Control& c : screen->controls) {
            const auto* w = top->findChild<QWidget*>(Name(c));
            ASSERT_NE(w, nullptr) << screen->name << " " << c.name;
            const PixelBox box = PlacedPixels(*screen, c, width, height);
            const std::string where = std::string(screen->name) + " " + std::string(c.name);
            // A tab page is placed by its tabs, as Qt's tab widget lays its pages out.
            if (c.kind != ControlKind::TabPage) {
                EXPECT_EQ(w->geometry(), QRect(box.left, box.top, box.width, box.height)) << where;
            }
            if (c.kind != ControlKind::Line) { // a line shows no text
                EXPECT_EQ(w->font().pixelSize(), c.fontPixels) << where;
                EXPECT_EQ(w->font().bold(), c.bold) << where;
                EXPECT_FALSE(w->font().italic() || w->font().underline()) << where;
            }
            EXPECT_EQ((w->focusPolicy() & Qt::TabFocus) != 0, c.tabIndex > 0) << where;
            ++controls;
        }
    }
    EXPECT_GT(controls, 0);
}

TEST_F(MainWindowFixture, TabFollowsTheKeyboardOrder) {
    cmdRita_Click(*window); // enables "Fortsätt", which is skipped while disabled
    window->Timer1().stop();
    Find("cmdRita")->setFocus();
    testing::ExpectTabOrder(window.get(), kTabOrder);
}

// Enter presses the focused button as Space does, in a window of its own as in a dialog:
// " Starta" starts the clock, "Paus" stops it.
TEST_F(MainWindowFixture, EnterPressesTheFocusedButton) {
    QWidget* start = Find("cmdRita");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_TRUE(window->Model().Commands().clockRunning);
    QWidget* pause = Find("cmdPaus");
    pause->setFocus();
    QTest::keyClick(pause, Qt::Key_Enter);
    EXPECT_FALSE(window->Model().Commands().clockRunning);
}

// The focused button is marked by a frame of black pixels 2 px wide, inside its edge: seen
// against the window's grey at a contrast of 10:1 and more; without the focus, no frame.
TEST_F(MainWindowFixture, TheFocusedButtonHasAFrameThatShowsFromAfar) {
    QApplication::setActiveWindow(window.get());
    QWidget* button = Find("Ind");
    const auto darkAtRow = [button](int y) {
        const QImage image = button->grab().toImage();
        int dark = 0;
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
        }
        return dark * 100 / image.width(); // per cent of the row
    };
    Find("cmdRita")->setFocus();
    EXPECT_LT(darkAtRow(1), 50); // a row of the frame, were there one
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    for (int row = 1; row < 1 + CaptionButton::kFocusFramePixels; ++row) {
        EXPECT_GT(darkAtRow(row), 80) << "row " << row;
    }
}

TEST_F(MainWindowFixture, WindowFrameLinesAndHiddenParts) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Diffusion av en gas från en E-kolv"));
    // The client area where its table puts it, the strip beside it within the same window.
    QWidget* client = Find("Bild")->parentWidget();
    EXPECT_EQ(client->geometry(), QRect(0, 0, 597, 648));
    EXPECT_EQ(window->geometry(), QRect(33, 23, 597 + 150, 648));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(Find("Line1")->geometry(), QRect(448, 296, 1, 273));
    EXPECT_EQ(Find("Line2")->geometry(), QRect(448, 296, 137, 1));
    EXPECT_EQ(Find("Line3")->geometry(), QRect(584, 296, 1, 273));
    EXPECT_EQ(Find("Line4")->geometry(), QRect(448, 568, 137, 1));
    EXPECT_EQ(Find("Bild2")->geometry(), QRect(16, 8, 113, 129));
    EXPECT_EQ(Find("Bild3")->geometry(), QRect(288, 8, 121, 129));
    EXPECT_FALSE(Find("Bild2")->isVisible());
    EXPECT_FALSE(Find("Bild3")->isVisible());
    EXPECT_FALSE(StartLabel()->isVisible());
    EXPECT_FALSE(window->Timer1().isActive());
    // The clock wakes once a display frame (4 ms at 240 Hz to 33 ms at 30 Hz) and does the
    // ticks of 1 ms each owed since its last wake.
    EXPECT_GE(window->Timer1().interval(), 4);
    EXPECT_LE(window->Timer1().interval(), 33);
    EXPECT_EQ(window->Timer1().timerType(), Qt::PreciseTimer);
    EXPECT_EQ(window->focusWidget(), Find("cmdRita"));
    EXPECT_FALSE(window->Window("Indata")->isVisible());
    EXPECT_EQ(window->State().ScreenOriginY, 8770);
    EXPECT_EQ(window->State().ScreenScaleY, -5400);
    EXPECT_EQ(window->State().WeightChange, 0.3049604999999999);
    EXPECT_EQ(window->State().TimeScale, 10);
    EXPECT_EQ(window->State().MoleculeCount, 0);
}

// After a sequence of commands: is the clock running, is the "start" label shown, which
// window is shown, and can the run be continued.
struct CommandCase {
    const char* name;
    std::vector<void (*)(frmMain&)> commands;
    bool clock, label, mainShown, continueEnabled;
};

class CommandStates : public MainWindowFixture,
                      public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandStates, SwitchTheClockAndTheLabel) {
    for (auto command : GetParam().commands) {
        command(*window);
    }
    EXPECT_EQ(window->Timer1().isActive(), GetParam().clock);
    EXPECT_EQ(StartLabel()->isVisible(), GetParam().label);
    EXPECT_EQ(window->isVisible(), GetParam().mainShown);
    EXPECT_EQ(window->Window("Indata")->isVisible(), !GetParam().mainShown);
    EXPECT_EQ(Find("Command1")->isEnabled(), GetParam().continueEnabled);
}

using F = frmMain;
INSTANTIATE_TEST_SUITE_P(
    Table, CommandStates,
    ::testing::Values(
        CommandCase{"Start", {&cmdRita_Click}, true, false, true, true},
        CommandCase{"PauseBeforeStart", {&cmdPaus_Click}, false, false, true, false},
        CommandCase{"StartPause", {&cmdRita_Click, &cmdPaus_Click}, false, false, true, true},
        CommandCase{"PauseContinue",
                    {&cmdRita_Click, &cmdPaus_Click, &Command1_Click},
                    true,
                    false,
                    true,
                    true},
        CommandCase{"Trajectory", {&cmdRita_Click, &Command3_Click}, false, true, true, true},
        CommandCase{"TrajectoryBeforeStart", {&Command3_Click}, false, true, true, false},
        CommandCase{"TrajectoryThenPause",
                    {&cmdRita_Click, &Command3_Click, &cmdPaus_Click},
                    false,
                    true,
                    true,
                    true},
        CommandCase{"TrajectoryThenContinue",
                    {&cmdRita_Click, &Command3_Click, &Command1_Click},
                    true,
                    false,
                    true,
                    true},
        CommandCase{"TrajectoryThenStart",
                    {&cmdRita_Click, &Command3_Click, &cmdRita_Click},
                    true,
                    false,
                    true,
                    true},
        CommandCase{"Input", {&cmdRita_Click, &Ind_Click}, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowFixture, ExitEndsTheProgramFromEveryState) {
    cmdRita_Click(*window);
    Command2_Click(*window);
    EXPECT_FALSE(window->Timer1().isActive());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Window("Indata")->isVisible());

    Open();
    Ind_Click(*window);
    Command2_Click(*window);
    EXPECT_FALSE(window->Window("Indata")->isVisible());

    Open();
    cmdRita_Click(*window);
    window->close(); // through the window frame
    EXPECT_FALSE(window->Timer1().isActive());
    EXPECT_FALSE(window->Window("Indata")->isVisible());
}

// Started, then stopped for ticks by hand: 75 molecules of the original gas and 125 of air
// stand still inside the flask, so the census finds a fraction of 75 / 200 = 0.375 and a
// weight of 0.375 x 0.3049605 = 0.1143602 g.
void HoldSeventyFiveOfTwoHundredInside(frmMain& window) {
    cmdRita_Click(window);
    window.Timer1().stop();
    SimulationState& s = window.State();
    for (int i = 1; i <= 200; ++i) {
        s.PosX[i] = 0;
        s.PosY[i] = 0.5;
        s.MoleculeColour[i] = i <= 75 ? kColourOriginalGas : kColourAir;
    }
    s.StepSigma = 0; // nobody moves
}

// Ten ticks under a locale and a time scale: the time each tick shows, and the census texts
// that the tenth writes.
struct TenTicksCase {
    const char* name;
    bool swedish;
    double timeScale; // s per model unit; 0.2 model units per tick
    std::vector<std::string> times;
    const char* fraction;
    const char* weight;
};

class TenTicks : public MainWindowFixture, public ::testing::WithParamInterface<TenTicksCase> {};

TEST_P(TenTicks, ShowTheTimeEveryTickAndTheCensusOnTheTenth) {
    const TenTicksCase& c = GetParam();
    if (c.swedish) {
        Open(QLocale(QLocale::Swedish, QLocale::Sweden));
    }
    HoldSeventyFiveOfTwoHundredInside(*window);
    window->State().TimeScale = c.timeScale;
    const QString nb = Text("NB"), nt = Text("NT"); // the texts before any census
    std::vector<std::string> times;
    for (int tick = 1; tick <= 10; ++tick) {
        Timer1_Timer(*window);
        times.push_back(Text("Tidruta").toStdString());
        if (tick < 10) {
            EXPECT_EQ(Text("NB"), nb) << tick;
            EXPECT_EQ(Text("NT"), nt) << tick;
        }
    }
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(Text("NB"), c.fraction);
    EXPECT_EQ(Text("NT"), c.weight);
}

INSTANTIATE_TEST_SUITE_P(Table, TenTicks,
                         ::testing::Values(TenTicksCase{"StartUpScale",
                                                        false,
                                                        10,
                                                        {"0", "2", "4", "6", "8", "10", "12", "14",
                                                         "16", "18"},
                                                        "0.375",
                                                        "0.1143602"},
                                           TenTicksCase{"SwedishCommas",
                                                        true,
                                                        1.5,
                                                        {"0", "0,3", "0,6", "0,9", "1,2", "1,5",
                                                         "1,8", "2,1", "2,4", "2,7"},
                                                        "0,375",
                                                        "0,1143602"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowFixture, ANewStartShowsZeroAtOnceAndTheCensusTextsWaitForTheTenthTick) {
    HoldSeventyFiveOfTwoHundredInside(*window);
    for (int tick = 1; tick <= 10; ++tick) {
        Timer1_Timer(*window);
    }
    ASSERT_EQ(Text("NB"), "0.375");
    cmdRita_Click(*window);
    window->Timer1().stop();
    Timer1_Timer(*window);
    EXPECT_EQ(Text("Tidruta"), "0");
    EXPECT_EQ(Text("NB"), "0.375");
}

// The running clock writes the texts once per painted frame rather than on every tick; they
// follow the run while it goes, and a stopped clock shows those of its very last tick.
TEST_F(MainWindowFixture, TheRunningClockShowsItsTextsWithTheFramesAndStopsOnItsLastTick) {
    SimulationState& s = window->State();
    cmdRita_Click(*window); // the real timer from here on
    const Program& program = window->Model();
    const auto shownAndTicked = [&] { return Text("Tidruta") != "0" && program.TicksDone() >= 50; };
    ASSERT_TRUE(QTest::qWaitFor(shownAndTicked, 60000)) << program.TicksDone() << " ticks";

    cmdPaus_Click(*window);
    const RunRecord& run = *window->History().Current();
    ASSERT_EQ(run.storeEvery, 1); // every census kept: the last point is the latest census
    const CensusPoint& census = run.points.back();
    ASSERT_GT(census.inside, 0);
    // The time before the last tick's advance of one time step.
    const double lastShownSeconds = (s.ModelTime - s.TimeStep) * s.TimeScale;
    EXPECT_EQ(Text("Tidruta").toStdString(), ProgramProbe::TimeText(program));
    EXPECT_EQ(Text("Tidruta").toStdString(), RoundedToSingleText(lastShownSeconds, "."));
    EXPECT_EQ(Text("NB").toStdString(), RoundedToSingleText(census.fraction, "."));
    const double weight = (census.originalGas * s.WeightChange) / census.inside;
    EXPECT_EQ(Text("NT").toStdString(), RoundedToSingleText(weight, "."));
}

// The window is painted a frame at a time, each frame repainting only what changed: the
// surface's client area, the text boxes, and of the labels they overlap only what is near their
// text. After a stretch of running and a pause, what the window shows (its backing store, as
// the screen grabs it) is what painting it all afresh gives.
TEST_F(MainWindowFixture, AfterRunningItShowsWhatAFreshPaintShows) {
    const auto shown = [this] {
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [this] {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown().isNull() && shown() == fresh(); }, 60000));
    const QImage before = shown();

    cmdRita_Click(*window);
    const auto ranAWhile = [this] { // 100 ticks of 2 s
        return ParseNumber(Text("Tidruta").toStdString(), ".").value >= 200;
    };
    ASSERT_TRUE(QTest::qWaitFor(ranAWhile, 60000));
    cmdPaus_Click(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == fresh(); }, 60000))
        << "the window shows something else than a fresh paint of it";
    EXPECT_NE(shown(), before);
}

TEST_F(MainWindowFixture, CensusIgnoresWhatTheUserTypedIntoTheOutputs) {
    cmdRita_Click(*window);
    window->Timer1().stop();
    Find<QLineEdit>("NB")->setText("abc");
    Find<QLineEdit>("NT")->setText("");
    for (int tick = 1; tick <= 10; ++tick) {
        Timer1_Timer(*window);
    }
    EXPECT_TRUE(ParseNumber(Text("NB").toStdString(), ".").ok());
    EXPECT_TRUE(ParseNumber(Text("NT").toStdString(), ".").ok());
}

TEST_F(MainWindowFixture, ContinueIsOnlyPossibleOnceARunHasStarted) {
    EXPECT_FALSE(Find("Command1")->isEnabled());
    Command1_Click(*window); // called directly all the same: ticks run on no molecules
    for (int tick = 1; tick <= 12; ++tick) {
        Timer1_Timer(*window);
    }
    EXPECT_EQ(Text("Tidruta"), "0");
    EXPECT_EQ(Text("NB"), "0");
    EXPECT_EQ(Text("NT"), "0");
}

TEST_F(MainWindowFixture, SwedishLocaleWritesTheDialogFieldsWithCommas) {
    Open(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(Text("Text1"), "0,5");
    EXPECT_EQ(Text("Text2"), "10");
    EXPECT_EQ(Text("Text3"), "200");
}

} // namespace
} // namespace vindeka::ui
