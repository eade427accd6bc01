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

} // namespace
} // namespace vindeka::ui::testing
