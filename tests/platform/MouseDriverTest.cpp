/*
 * Checks the emulated mouse driver from the caller's side: simulated pointer moves and button
 * events go in, and register calls, the visibility flag or a polled snapshot come out. Press and
 * release counts last until a query reads them, so the order of queries within a test matters.
 * Each test builds its own drivers, so no state passes between tests.
 */
#include "platform/MouseDriver.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

// Function 5 asks for presses and 6 for releases. Each call also clears the count it returns, so a
// repeated query is not a harmless read.
MouseRegisters query(MouseDriver& driver, std::uint16_t function, std::uint16_t button) {
    return driver.call({.ax = function, .bx = button});
}

// Visibility follows a counter: reset leaves it at -1, the hide makes it -2, and two shows bring
// it to 0, which is visible. A further show leaves it at 0, so a single hide is enough again.
TEST(MouseDriver, ResetReportsTheDriverAndHidesThePointer) {
    MouseDriver installed(true);
    EXPECT_EQ(installed.resetMouse(), -1);
    EXPECT_FALSE(installed.pointerVisible());
    installed.hidePointer();
    installed.showPointer();
    EXPECT_FALSE(installed.pointerVisible()) << "a hide needs its own show";
    installed.showPointer();
    EXPECT_TRUE(installed.pointerVisible());
    installed.showPointer();
    installed.hidePointer();
    EXPECT_FALSE(installed.pointerVisible()) << "the counter does not rise above 0";

    MouseDriver missing(false);
    EXPECT_EQ(missing.resetMouse(), 0);
}

TEST(MouseDriver, CountsPressesAndReleasesPerButtonUntilQueried) {
    MouseDriver driver(true);
    driver.resetMouse();
    driver.movePointer(100, 50);
    driver.pressButton(MouseButton::left);
    driver.movePointer(200, 60);
    driver.releaseButton(MouseButton::left);
    driver.pressButton(MouseButton::left);
    driver.pressButton(MouseButton::right);

    MouseRegisters left = query(driver, 5, 0);
    EXPECT_EQ(left.bx, 2);
    EXPECT_EQ(left.cx, 200);
    EXPECT_EQ(left.dx, 60);
    EXPECT_EQ(query(driver, 5, 0).bx, 0) << "the query resets the count";
    EXPECT_EQ(query(driver, 5, 0).cx, 200) << "the position of the last press stays";

    MouseRegisters release = query(driver, 6, 0);
    EXPECT_EQ(release.bx, 1);
    EXPECT_EQ(release.cx, 200);
    EXPECT_EQ(query(driver, 5, 1).bx, 1);
    EXPECT_EQ(query(driver, 6, 1).bx, 0);

    // Left and right are still down here. The left release count was cleared by the query above,
    // so the 1 read next comes from this call alone.
    driver.releaseAll(); // as when the window loses focus
    EXPECT_FALSE(driver.anyButtonHeld());
    EXPECT_EQ(query(driver, 6, 0).bx, 1);
    EXPECT_EQ(query(driver, 6, 1).bx, 1);
    EXPECT_EQ(query(driver, 6, 2).bx, 0) << "a button that was not held is not released";
}

TEST(MouseDriver, PollMouseReportsButtonsAndTheCell) {
    struct Case {
        bool left, right, middle;
        std::int16_t leftDown, rightDown;
    };
    // A held middle button makes both flags 0, whatever else is down.
    const Case cases[] = {
        {false, false, false, 0, 0}, {true, false, false, 1, 0}, {false, true, false, 0, 1}, {true, true, false, 1, 1},
        {false, false, true, 0, 0},  {true, false, true, 0, 0},  {false, true, true, 0, 0},  {true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        MouseDriver driver(true);
        if (c.left) driver.pressButton(MouseButton::left);
        if (c.right) driver.pressButton(MouseButton::right);
        if (c.middle) driver.pressButton(MouseButton::middle);
        MouseSnapshot snapshot{9, 9, 0, 0};
        pollMouse(driver, snapshot);
        EXPECT_EQ(snapshot.leftDown, c.leftDown) << c.left << c.right << c.middle;
        EXPECT_EQ(snapshot.rightDown, c.rightDown) << c.left << c.right << c.middle;
    }

    struct Position {
        int x, y;
        std::int16_t row, column;
    };
    // Cells are 8 by 16 pixels and count from 1: x 639 gives 639 / 8 + 1 = 80, y 479 gives 479 /
    // 16 + 1 = 30. Positions off the screen end in the edge cell, so 900, -5 is column 80, row 1.
    for (const Position p :
         {Position{639, 479, 30, 80}, Position{7, 15, 1, 1}, Position{8, 16, 2, 2}, Position{900, -5, 1, 80}}) {
        MouseDriver driver(true);
        driver.movePointer(p.x, p.y);
        MouseSnapshot snapshot;
        pollMouse(driver, snapshot);
        EXPECT_EQ(snapshot.mouseRow, p.row) << p.x << "," << p.y;
        EXPECT_EQ(snapshot.mouseColumn, p.column) << p.x << "," << p.y;
    }
}

} // namespace
} // namespace ohm
