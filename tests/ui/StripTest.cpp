#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string_view>

#include "UiFixture.h"
#include "vindeka/program/ScreenNames.h"
#include "vindeka/text/Language.h"

namespace vindeka::ui {
namespace {

using testing::MainWindowFixture;
namespace strip = names::Strip;

// The strip of commands stands within the main window's frame, beside its client area: the
// client area keeps its table's size (597 x 648 px) and its controls their places, the strip
// (150 x 648 px) stands at its right, and at its left right to left.
TEST_F(MainWindowFixture, TheStripStandsBesideTheClientAreaWithinTheMainWindow) {
    for (const std::string_view code : {"sv", "ar"}) {
        const Language language = *LanguageFromCode(code);
        window->SetLanguage(language);
        QWidget* commands = window->Window(strip::Window);
        QWidget* client = window->Control(names::Main::Window, names::Main::Bild)->parentWidget();
        const bool rtl = RightToLeft(language);
        EXPECT_EQ(commands->window(), window.get());
        EXPECT_TRUE(commands->isVisible());
        EXPECT_EQ(client->geometry(), QRect(rtl ? 150 : 0, 0, 597, 648));
        EXPECT_EQ(commands->geometry(), QRect(rtl ? 0 : 597, 0, 150, 648));
        EXPECT_EQ(window->size(), QSize(747, 648));
        EXPECT_EQ(window->Control(names::Main::Window, names::Main::Ind)->geometry(),
                  rtl ? QRect(28, 16, 105, 41) : QRect(464, 16, 105, 41));
    }
}

// Each button opens what its key opens, by mouse, Space and Enter alike.
struct Pressing {
    const char* how;
    void (*press)(QPushButton*);
};
const Pressing kPressings[] = {
    {"mouse", [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
    {"Space", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Space); }},
    {"Enter", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Return); }},
};
struct Opening {
    std::string_view button;
    std::string_view opens;
};
const Opening kOpenings[] = {
    {strip::Diagram, names::Diagram::Window},
    {strip::Jamfor, names::Compare::Window},
    {strip::Serie, names::Series::Window},
    {strip::Om, names::About::Window},
};

TEST_F(MainWindowFixture, EachButtonOpensItsWindowByMouseSpaceAndEnter) {
    for (const Pressing& pressing : kPressings) {
        for (const Opening& opening : kOpenings) {
            SCOPED_TRACE(std::string(pressing.how) + " on " + std::string(opening.button));
            TearDown();
            SetUp();
            QApplication::setActiveWindow(window.get());
            auto* button =
                qobject_cast<QPushButton*>(window->Control(strip::Window, opening.button));
            ASSERT_NE(button, nullptr);
            button->setFocus();
            ASSERT_FALSE(window->Window(opening.opens)->isVisible());
            pressing.press(button);
            EXPECT_TRUE(window->Window(opening.opens)->isVisible());
        }
    }
}

// While Indata holds the main window's place the strip goes with it, and comes back with it
// where it stood; the window keeps its size.
TEST_F(MainWindowFixture, TheStripGoesAndComesWithTheMainWindow) {
    QWidget* commands = window->Window(strip::Window);
    testing::Press(*window, names::Main::Window.data(), names::Main::Ind.data());
    EXPECT_FALSE(commands->isVisible());
    EXPECT_FALSE(window->isVisible());
    testing::Press(*window, names::Indata::Window.data(), names::Indata::OK.data());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(commands->isVisible());
    EXPECT_EQ(commands->geometry(), QRect(597, 0, 150, 648));
    EXPECT_EQ(window->size(), QSize(747, 648));
}

} // namespace
} // namespace vindeka::ui
