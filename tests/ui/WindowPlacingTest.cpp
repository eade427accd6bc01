#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "WindowPlacing.h"

namespace vindeka::ui {
namespace {

// A window the table or the program puts partly off the screen's free area is moved onto it,
// frame included; one larger than the area keeps its title bar at the area's top left.
struct Misplaced {
    const char* what;
    QPoint corner;  // where its client area stands, from the free area's top left (px)
    QSize size;     // of its client area (px); 0 for the free area's own size
    QMargins frame; // around it
    QPoint kept;    // where its client area is moved to, from the free area's top left
};

TEST(WindowPlacing, AWindowPartlyOffTheScreenIsMovedOntoIt) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins titled(1, 20, 1, 1);
    const int right = free.width() - 202;   // the corner that puts 200 px and a frame at the edge
    const int bottom = free.height() - 121; // the same for 100 px under a title bar
    const Misplaced cases[] = {
        {"on the screen already", {40, 60}, {200, 100}, titled, {40, 60}},
        {"left of the screen", {-50, 60}, {200, 100}, titled, {1, 60}},
        {"its title bar above the screen", {40, 5}, {200, 100}, titled, {40, 20}},
        {"beyond the right and bottom edges",
         {right + 30, bottom + 40},
         {200, 100},
         titled,
         {right + 1, bottom + 20}},
        {"taller and wider than the screen", {80, 40}, {0, 0}, titled, {1, 20}},
        {"not framed yet", {-10, -10}, {200, 100}, {}, {0, 0}},
    };
    for (const Misplaced& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        const QSize size = c.size.isEmpty() ? free.size() : c.size;
        window.setGeometry(QRect(free.topLeft() + c.corner, size));
        KeepOnScreen(window, c.frame);
        EXPECT_EQ(window.geometry(), QRect(free.topLeft() + c.kept, size));
    }
}

// A window beside the main window lines its frame up with the main window's, and narrows to
// fit the screen beside it down to its least width; below that it overlaps the main window.
TEST(WindowPlacing, AWindowBesideTheMainWindowNarrowsToTheScreen) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins titled(1, 20, 1, 1);
    QWidget main;
    main.setGeometry(QRect(free.topLeft() + QPoint(33, 23), QSize(free.width() / 2, 300)));
    QWidget beside;
    beside.setMinimumWidth(free.width() / 4);
    beside.resize(free.width(), 200);
    PlaceBeside(beside, main, free.width(), 8, titled);
    // Unframed, the main window's frame is its client area.
    const int left = main.geometry().right() + 1 + 8;
    EXPECT_EQ(beside.pos(), QPoint(left, main.geometry().top()));
    EXPECT_EQ(beside.width(), free.right() + 1 - left - 2);

    beside.setMinimumWidth(free.width() * 3 / 4);
    PlaceBeside(beside, main, free.width(), 8, titled);
    EXPECT_EQ(beside.width(), free.width() * 3 / 4);
    EXPECT_EQ(beside.pos().x(), free.right() + 1 - beside.width() - 2);
}

} // namespace
} // namespace vindeka::ui
