// The drawing surface repaints only the rectangles the program's pixels changed in, and
// nothing at all while nothing changes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowActions.h"
#include "ProgramProbe.h"
#include "UiFixture.h"

namespace vindeka::ui::testing {
namespace {

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

class DamagedPaint : public MainWindowFixture {
protected:
    // What the screen shows of the surface's client area: the window's backing store, which
    // keeps what earlier paints left where no later paint reached.
    QImage OnScreen() {
        Bild& bild = *window->Surface();
        const QRect client(bild.mapTo(window.get(), bild.contentsRect().topLeft()),
                           bild.contentsRect().size());
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(client);
    }
    // The program's whole picture as it is now.
    QImage Whole() { return window->Surface()->Canvas().convertToFormat(QImage::Format_RGB32); }

    // Waits until the screen shows the whole picture; a message saying where it differs when
    // it never does.
    ::testing::AssertionResult ShowsTheWholePicture(const std::string& when) {
        if (QTest::qWaitFor([this] { return OnScreen() == Whole(); }, 10000)) {
            return ::testing::AssertionSuccess();
        }
        const QImage shown = OnScreen(), whole = Whole();
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (shown.pixel(x, y) != whole.pixel(x, y)) {
                    const auto hex = [](QRgb word) {
                        return QString::number(word, 16).toStdString();
                    };
                    return ::testing::AssertionFailure()
                           << when << ": the screen shows " << hex(shown.pixel(x, y)) << " at " << x
                           << "," << y << " where the picture has " << hex(whole.pixel(x, y));
                }
            }
        }
        return ::testing::AssertionFailure() << when << ": the sizes differ";
    }

    // Frames of a run, ticked by the test: 1 to 31 ticks each, the window's paints let
    // through after each.
    void Frames(const std::string& when, int count = 20) {
        for (int frame = 0; frame < count; ++frame) {
            const int ticks = 1 + (frame * 7) % 31;
            for (int t = 0; t < ticks && window->Model().Commands().clockRunning; ++t) {
                Timer1_Timer(*window);
            }
            window->Timer1().stop(); // the test ticks the clock itself
            ASSERT_TRUE(ShowsTheWholePicture(when + ", frame " + std::to_string(frame)));
        }
    }
};

// After seeded runs, what the surface shows on screen, painted only where the pixels changed,
// is the program's whole picture, pixel for pixel.
TEST_F(DamagedPaint, TheScreenShowsTheWholePictureAfterEveryFrame) {
    ASSERT_TRUE(ShowsTheWholePicture("at the start"));
    cmdRita_Click(*window);
    ASSERT_NO_FATAL_FAILURE(Frames("running"));
    cmdPaus_Click(*window);
    ASSERT_NO_FATAL_FAILURE(Frames("paused", 3));
    Command3_Click(*window); // the trajectory
    ASSERT_TRUE(ShowsTheWholePicture("the trajectory"));
    Command1_Click(*window); // go on
    ASSERT_NO_FATAL_FAILURE(Frames("going on"));
    window->SetLanguage(Language::English);
    ASSERT_NO_FATAL_FAILURE(Frames("in English"));
    Ind_Click(*window);
    auto* gas = Find<QComboBox>("Combo1");
    gas->setCurrentIndex(gas->findText(QStringLiteral("Helium")));
    Press(*window, "Indata", "OK");
    ASSERT_TRUE(ProgramProbe::Inverted(window->Model()));
    ASSERT_TRUE(ShowsTheWholePicture("helium's flask upside down"));
    cmdRita_Click(*window);
    ASSERT_NO_FATAL_FAILURE(Frames("helium running"));
    cmdPaus_Click(*window);
    Command3_Click(*window);
    ASSERT_TRUE(ShowsTheWholePicture("helium's trajectory"));
}

// While a run is paused nothing is painted and no clock wakes the window: the surface and the
// outputs get no paint, however long the window waits.
TEST_F(DamagedPaint, APausedRunPaintsNothing) {
    cmdRita_Click(*window);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Model().TicksDone() >= 50; }, 30000));
    cmdPaus_Click(*window);
    ASSERT_TRUE(ShowsTheWholePicture("paused"));
    std::vector<std::unique_ptr<PaintCounter>> counters;
    for (QWidget* w : std::initializer_list<QWidget*>{window->Surface(), Find("Tidruta"),
                                                      Find("NB"), Find("NT")}) {
        counters.push_back(std::make_unique<PaintCounter>(*w));
    }
    const long long ticks = window->Model().TicksDone();
    QTest::qWait(40 * 16); // some 40 display frames
    EXPECT_FALSE(window->Timer1().isActive());
    EXPECT_EQ(window->Model().TicksDone(), ticks);
    for (const auto& counter : counters) {
        EXPECT_EQ(counter->paints, 0);
    }
}

} // namespace
} // namespace vindeka::ui::testing
