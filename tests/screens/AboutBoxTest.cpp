/*
 * Runs the about box against a scripted machine and checks its picture, the input that ends its
 * wait and the state it leaves behind. A test queues timed input on the backend and then calls the
 * box, which either returns on a closing input or is cut off by ScriptFinished when the script
 * runs out. That exception is how a test gets to inspect the display while the box is still up.
 * Input must be queued before the call, because the call blocks until one of the two happens.
 */
#include "screens/AboutBox.h"

#include "screens/ScreenHost.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <functional>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::centreOf;
using test::readRow;

// The box is built from references into host, so host has to stay declared before it: members are
// constructed in declaration order.
class AboutBoxTest : public ::testing::Test {
protected:
    // Runs the box until the script is done; true if it is still waiting then.
    bool showUntilScriptEnds() {
        try {
            about.showAboutBox();
        } catch (const ScriptFinished&) {
            return true;
        }
        return false;
    }

    test::ScreenHost host;
    Display& display = host.display();
    AboutBox about{host.machine, host.mouseState};
};

TEST_F(AboutBoxTest, BoxMatchesTheReference) {
    ASSERT_TRUE(showUntilScriptEnds());
    EXPECT_TRUE(test::matchesGolden(display, "about-box"));
}

TEST_F(AboutBoxTest, TitleAndCreditReadBack) {
    ASSERT_TRUE(showUntilScriptEnds());
    // Columns 24 to 55 are 32 cells, exactly the title with one blank on either side; the
    // attribute is then read at column 25, its first letter.
    EXPECT_EQ(readRow(display, 2, 24, 55), " OhmChromatix color wheel guide ");
    EXPECT_EQ(display.readCell({2, 25}).attribute, 1);
    // Row 5 does not read back: the box's bottom edge runs through its cells.
    EXPECT_EQ(readRow(display, 3, 35, 42), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    // The literal is split because a hex escape takes in every hex digit after it: joined up, the
    // D and E would become part of the \xBA escape.
    EXPECT_EQ(readRow(display, 4, 35, 42), "\xBA"
                                           "DE vav"
                                           "\xBA");
    EXPECT_EQ(display.readCell({4, 35}).attribute, 1);
    EXPECT_EQ(display.readCell({4, 36}).attribute, 7) << "the credit is printed again in colour 7";
    EXPECT_EQ(display.readCell({4, 41}).attribute, 7);
    EXPECT_EQ(display.readCell({4, 42}).attribute, 1);
    // The frame: fill inside, outline on all four sides, the bottom edge drawn again over row 5.
    EXPECT_EQ(display.pixel(200, 50), 9);
    EXPECT_EQ(display.pixel(177, 40), 4);
    EXPECT_EQ(display.pixel(444, 40), 4);
    EXPECT_EQ(display.pixel(300, 2), 4);
    EXPECT_EQ(display.pixel(300, 75), 4);
    EXPECT_TRUE(host.mouse().pointerVisible()) << "the pointer shows while the box waits";
}

TEST_F(AboutBoxTest, DrawsOnlyOverTheTopRowsAndBlanksThemAfter) {
    // Taken before the box is drawn, this picture serves twice: to find what the box touched and
    // to prove that closing it puts everything back.
    const auto before = host.pixels();
    ASSERT_TRUE(showUntilScriptEnds());
    const auto changed = test::changedPixels(before, host.pixels());
    // Without this check the loop below would pass on a box that drew nothing.
    ASSERT_FALSE(changed.empty());
    // The limits are whole text cells: x 168 to 471 is columns 22 to 59, and y up to 79 is rows 1
    // to 5.
    for (const auto& [x, y] : changed)
        ASSERT_TRUE(x >= 168 && x <= 471 && y <= 79) << "drawn outside the box at " << x << "," << y;

    // The first run was cut off with the box still up, so a second run with a key already waiting
    // is needed to reach the closing code.
    host.display().pushKey("a");
    about.showAboutBox();
    EXPECT_TRUE(host.pixels() == before) << "the main screen looks as before";
    EXPECT_EQ(display.currentColour(), 0);
    EXPECT_EQ(display.cursorPosition(), (TextCell{5, 59}));
    EXPECT_EQ(host.mouse().visibilityCounter(), 0);
}

TEST_F(AboutBoxTest, WaitsForANewPressOrKey) {
    host.backend.move(10ms, 300, 200);
    // The script has to end somewhere, or a box that rightly ignores the movement would wait on;
    // the ScriptFinished it raises is the expected result.
    host.backend.stopAt(2000ms);
    EXPECT_TRUE(showUntilScriptEnds()) << "moving the pointer closes nothing";
    EXPECT_GT(host.backend.waits(), 10) << "the wait yields between its polls";
}

TEST_F(AboutBoxTest, AnyKeyOrEitherButtonCloses) {
    struct Case {
        const char* name;
        std::function<void(HeadlessBackend&)> script;
    };
    const Case cases[] = {
        {"a letter", [](HeadlessBackend& b) { b.key(10ms, "a"); }},
        {"Esc", [](HeadlessBackend& b) { b.key(10ms, "\x1b"); }},
        {"an extended key", [](HeadlessBackend& b) { b.key(10ms, test::extendedKey(0x3B)); }},
        {"a character without a code (Cyrillic)", [](HeadlessBackend& b) { b.key(10ms, test::extendedKey(0)); }},
        {"left button", [](HeadlessBackend& b) { b.click(10ms, 600, 400, MouseButton::left); }},
        {"right button", [](HeadlessBackend& b) { b.click(10ms, 20, 10, MouseButton::right); }},
    };
    for (const Case& c : cases) {
        // A new machine for each case keeps the clock, keys and button counts of one case out of
        // the next.
        test::ScreenHost fresh;
        AboutBox box{fresh.machine, fresh.mouseState};
        c.script(fresh.backend);
        // If the box missed the case's own input, this key would close it instead, and the time
        // check below would show it.
        fresh.backend.key(5000ms, "z"); // a later key must still be waiting afterwards
        ASSERT_NO_THROW(box.showAboutBox()) << c.name;
        EXPECT_LT(fresh.backend.now(), 5000ms) << c.name;
        EXPECT_EQ(fresh.display().readCell({2, 25}).code, ' ') << c.name << ": the box is blanked";
        // An extended key is more than one character, so a box that took just the first would
        // leave the rest to be read here.
        EXPECT_EQ(fresh.display().readKey(), "") << c.name << ": the closing key is consumed whole";
    }
}

TEST_F(AboutBoxTest, BothButtonsClose) {
    // Both presses go straight to the driver before the box opens, so they are already there at
    // its first look and no script is needed.
    host.mouse().pressButton(MouseButton::left);
    host.mouse().pressButton(MouseButton::right);
    ASSERT_FALSE(showUntilScriptEnds());
    EXPECT_EQ(host.mouseState.leftDown, 1);
    EXPECT_EQ(host.mouseState.rightDown, 1);
}

TEST_F(AboutBoxTest, MiddleButtonDoesNotCloseNorLetAPressThrough) {
    host.backend.press(10ms, MouseButton::middle);
    host.backend.release(200ms, MouseButton::middle);
    host.backend.stopAt(500ms);
    EXPECT_TRUE(showUntilScriptEnds()) << "the middle button alone";

    // While the middle button is held, a left press is not seen either.
    test::ScreenHost other;
    AboutBox box{other.machine, other.mouseState};
    // The middle button is not released in this script, so the left press and its release both
    // fall within the time it is held.
    other.backend.press(10ms, MouseButton::middle);
    other.backend.press(20ms, MouseButton::left);
    other.backend.release(100ms, MouseButton::left);
    other.backend.stopAt(500ms);
    EXPECT_THROW(box.showAboutBox(), ScriptFinished);
}

TEST_F(AboutBoxTest, ClosingPressStaysCountedForTheMenuPoll) {
    // Cell (1, 2) has its centre at pixel (12, 8); the snapshot is expected to give the cell, not
    // the pixel.
    const auto [x, y] = centreOf(1, 2);
    host.backend.move(10ms, x, y);
    host.backend.press(20ms, MouseButton::left);
    ASSERT_FALSE(showUntilScriptEnds());
    EXPECT_EQ(host.mouseState.mouseRow, 1);
    EXPECT_EQ(host.mouseState.mouseColumn, 2);
    // Function 5 clears the count it returns, so a 1 here proves that the box did not use up the
    // press itself.
    EXPECT_EQ(host.mouse().call({.ax = 5, .bx = 0}).bx, 1);
}

} // namespace
} // namespace ohm
