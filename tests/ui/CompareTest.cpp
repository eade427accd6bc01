#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "ProgramProbe.h"
#include "UiFixture.h"
#include "vindeka/text/NumberText.h"

// "Jämför gaser" on the desktop: built from its table by the generic painter, opened with F3,
// and run on its own clock.

namespace vindeka::ui::testing {
namespace {

// A mole fraction as its text box shows it; 2 (more than any fraction) while unreadable.
double Fraction(frmMain& window, const char* control) {
    const ParsedNumber n =
        ParseNumber(ShownText(window.Control("frmJamfor", control)).toStdString(),
                    ProgramProbe::Separator(window.Model()));
    return n.ok() ? n.value : 2;
}

TEST_F(MainWindowFixture, F3OpensTheComparisonAndStartedHeliumEmptiesFirst) {
    QWidget* compare = window->Window("frmJamfor");
    ASSERT_NE(compare, nullptr);
    ASSERT_FALSE(compare->isVisible());
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F3);
    ASSERT_TRUE(compare->isVisible());
    EXPECT_EQ(compare->windowTitle(), "Jämför gaser");
    EXPECT_EQ(ShownText(window->Control("frmJamfor", "ComboA")), "Koldioxid");
    EXPECT_EQ(ShownText(window->Control("frmJamfor", "ComboB")), "Helium");

    Press(*window, "frmJamfor", "Starta");
    const Program& program = window->Model();
    // Every wait polls: the clock wakes once a display frame, however slow the machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fraction(*window, "NBB") < Fraction(*window, "NBA"); },
                                120000))
        << program.TicksDone() << " ticks; NBA "
        << ShownText(window->Control("frmJamfor", "NBA")).toStdString() << ", NBB "
        << ShownText(window->Control("frmJamfor", "NBB")).toStdString();
    EXPECT_FALSE(program.Commands().clockRunning); // the main window's clock stayed still

    Press(*window, "frmJamfor", "Stang");
    EXPECT_FALSE(compare->isVisible());
    EXPECT_FALSE(ProgramProbe::ClocksRunning(window->Model()));
}

// F3 in the window hides it again, and Esc closes it, as the keys do on the page.
TEST_F(MainWindowFixture, F3TogglesTheComparisonAndEscClosesIt) {
    QWidget* compare = window->Window("frmJamfor");
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F3);
    ASSERT_TRUE(compare->isVisible());
    QApplication::setActiveWindow(compare);
    QTest::keyClick(compare, Qt::Key_F3);
    EXPECT_FALSE(compare->isVisible());
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F3);
    ASSERT_TRUE(compare->isVisible());
    QApplication::setActiveWindow(compare);
    QTest::keyClick(compare, Qt::Key_Escape);
    EXPECT_FALSE(compare->isVisible());
}

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Tubes Indata takes on purpose, with which the race's clock stands still or runs backwards.
// Started, the race must leave the window answering: both pictures repaint again and again, the
// time shows 0 or a negative time, the sentence says what the clock does, and F1 still opens
// "Om Vindeka". Each wait polls, so a slow machine passes; a race that hangs never returns
// from its wake, and the test ends at ctest's limit.
struct EdgeTube {
    const char* name;
    const char* diameter; // mm, as typed into Indata
    const char* length;   // mm
    const char* time;     // what TidJamfor shows; empty: any negative time
    const char* sentence; // what the sentence says of the clock
};
class RaceEdgeTubes : public MainWindowFixture, public ::testing::WithParamInterface<EdgeTube> {};

TEST_P(RaceEdgeTubes, TheWindowRepaintsAndAnswersWhileTheRaceRuns) {
    const EdgeTube& tube = GetParam();
    Press(*window, "frmMain", "Ind");
    qobject_cast<QLineEdit*>(window->Control("Indata", "Text2"))->setText(tube.diameter);
    qobject_cast<QLineEdit*>(window->Control("Indata", "Text3"))->setText(tube.length);
    Press(*window, "Indata", "OK");
    ASSERT_EQ(Message(*window), "") << tube.diameter << " mm by " << tube.length << " mm";
    ASSERT_FALSE(window->Window("Indata")->isVisible());

    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F3);
    QWidget* compare = window->Window("frmJamfor");
    ASSERT_TRUE(compare->isVisible());
    PaintCounter a(window->Control("frmJamfor", "BildA"));
    PaintCounter b(window->Control("frmJamfor", "BildB"));
    Press(*window, "frmJamfor", "Starta");

    const auto shown = [&](const char* control) {
        return ShownText(window->Control("frmJamfor", control)).toStdString();
    };
    const auto timeShown = [&] {
        const std::string time = shown("TidJamfor");
        return *tube.time != '\0' ? time == tube.time : time.starts_with('-');
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return a.paints > 20 && b.paints > 20 && timeShown() &&
                   shown("Forklaring").find(tube.sentence) != std::string::npos;
        },
        120000))
        << a.paints << " and " << b.paints << " paints; TidJamfor " << shown("TidJamfor")
        << "; Forklaring " << shown("Forklaring");
    EXPECT_EQ(shown("Forklaring").find("nan"), std::string::npos) << shown("Forklaring");

    QApplication::setActiveWindow(compare);
    QTest::keyClick(compare, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Window("OmVindeka")->isVisible(); }, 30000));
}

INSTANTIATE_TEST_SUITE_P(
    Indata, RaceEdgeTubes,
    ::testing::Values(EdgeTube{"length_0", "10", "0", "0", "står klockan still på 0 s"},
                      EdgeTube{"length_minus_200", "10", "-200", "", "går klockan baklänges"},
                      EdgeTube{"diameter_1e300", "1e300", "200", "0", "står klockan still på 0 s"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vindeka::ui::testing
