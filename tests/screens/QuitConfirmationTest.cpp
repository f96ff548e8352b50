/*
 * Checks the box that asks whether to quit: how it looks, which input counts as yes or no, and
 * what state each answer leaves behind. The tests go through runConfirmation, which turns the two
 * ways confirmQuit can end, a ProgramExit or a plain return, into a Result. ScriptFinished is not
 * caught there, so it reaches the test and means that the box was still waiting for an answer.
 * Input is either scripted with times or put straight into the driver and the display before the
 * call.
 */
#include "screens/QuitConfirmation.h"

#include "platform/ProgramExit.h"
#include "screens/ScreenHost.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::centreOf;
using test::readRow;

enum class Outcome { quits, returns };

// GoogleTest finds this by argument lookup and uses it in failure messages, which then show a word
// instead of raw bytes.
void PrintTo(Outcome outcome, std::ostream* out) { *out << (outcome == Outcome::quits ? "quits" : "returns"); }

// What confirmQuit did: ended the program (with its status) or returned.
struct Result {
    Outcome outcome;
    // Keeps -1 when confirmQuit returns, so it cannot be taken for the exit status 0.
    int status = -1;
};

Result runConfirmation(test::ScreenHost& host) {
    // Built anew for each call, so nothing in the object carries over when a test asks twice on
    // the same host.
    QuitConfirmation quit{host.machine, host.mouseState};
    try {
        quit.confirmQuit();
    } catch (const ProgramExit& exit) {
        return {Outcome::quits, exit.status};
    }
    return {Outcome::returns};
}

class QuitConfirmationTest : public ::testing::Test {
protected:
    test::ScreenHost host;
    Display& display = host.display();
};

TEST_F(QuitConfirmationTest, BoxMatchesTheReference) {
    EXPECT_THROW(runConfirmation(host), ScriptFinished);
    EXPECT_TRUE(test::matchesGolden(display, "quit-box"));
}

TEST_F(QuitConfirmationTest, QuestionAndButtonsReadBack) {
    EXPECT_THROW(runConfirmation(host), ScriptFinished);
    EXPECT_EQ(readRow(display, 2, 24, 55), " Are you sure you want to Quit ?");
    // Row 5 does not read back: the box's bottom edge runs through its cells.
    EXPECT_EQ(readRow(display, 3, 28, 34), "\xC9\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(readRow(display, 4, 28, 34), "\xBA[Y]es\xBA");
    EXPECT_EQ(readRow(display, 3, 44, 49), "\xC9\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(readRow(display, 4, 44, 49), "\xBA[N]o\xBA");
    // Samples bars and brackets of both buttons; columns 30 and 46 are left out because the
    // letters Y and N have a colour of their own, checked next.
    for (const int column : {28, 29, 31, 34, 44, 45, 47, 49})
        EXPECT_EQ(display.readCell({4, column}).attribute, 1) << column;
    EXPECT_EQ(display.readCell({4, 30}).attribute, 7) << "the Y";
    EXPECT_EQ(display.readCell({4, 46}).attribute, 7) << "the N";
    // This pixel lies in row 4, column 26, left of the Yes button, and so shows the fill of the
    // box.
    EXPECT_EQ(display.pixel(200, 50), 9);
    EXPECT_EQ(display.pixel(300, 75), 4) << "the bottom edge is drawn again over row 5";
    EXPECT_TRUE(host.mouse().pointerVisible());
}

TEST_F(QuitConfirmationTest, DrawsOnlyOverTheTopRowsAndBlanksThemWhenAnsweredNo) {
    const auto before = host.pixels();
    EXPECT_THROW(runConfirmation(host), ScriptFinished);
    // In text cells these limits are columns 22 to 59 of rows 1 to 5: 168 / 8 + 1 = 22, and y 79
    // is the last line of row 5.
    for (const auto& [x, y] : test::changedPixels(before, host.pixels()))
        ASSERT_TRUE(x >= 168 && x <= 471 && y <= 79) << "drawn outside the box at " << x << "," << y;

    // The first call ended by exception with the box still drawn. The second call finds this key
    // waiting and has to clear the box away.
    display.pushKey("n");
    ASSERT_EQ(runConfirmation(host).outcome, Outcome::returns);
    EXPECT_TRUE(host.pixels() == before) << "the main screen looks as before";
    EXPECT_TRUE(display.inGraphicsMode());
    EXPECT_EQ(display.currentColour(), 0);
    // The last cell of the area the box may draw in.
    EXPECT_EQ(display.cursorPosition(), (TextCell{5, 59}));
    EXPECT_EQ(host.mouse().visibilityCounter(), 0);
}

TEST_F(QuitConfirmationTest, ConfirmingEndsOnAClearedTextScreenWithStatusZero) {
    // Taken before the call because the terminal may have been cleared earlier; the check below
    // needs a further clear.
    const int clearsBefore = host.backend.capturedTerminal().clears();
    display.pushKey("Y");
    const Result result = runConfirmation(host);
    ASSERT_EQ(result.outcome, Outcome::quits);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(display.inGraphicsMode());
    EXPECT_FALSE(host.backend.screenOpen());
    EXPECT_GT(host.backend.capturedTerminal().clears(), clearsBefore);
}

// The input the first poll of the box finds: a waiting key, and buttons held at a cell.
TEST_F(QuitConfirmationTest, AnswersByKeyAndByPressInTheYesButton) {
    // No key and an empty key are different things, hence the optional. The pointer cell matters
    // only when a button is held.
    struct Case {
        const char* name;
        std::optional<std::string> key;
        std::vector<MouseButton> held;
        TextCell at;
        Outcome expected;
    };
    using enum MouseButton;
    // The Yes button covers columns 28 to 34 of rows 3 to 5, edges included, so the cases probe
    // corners and bars and the cells just outside. A waiting key decides before held buttons: n
    // wins over a left press in the button, and y over one outside. Other keys, a left press
    // elsewhere and the right button alone all mean no.
    const Case cases[] = {
        {"Y", "Y", {}, {20, 40}, Outcome::quits},
        {"y", "y", {}, {20, 40}, Outcome::quits},
        {"N", "N", {}, {20, 40}, Outcome::returns},
        {"n", "n", {}, {20, 40}, Outcome::returns},
        {"Esc", "\x1b", {}, {20, 40}, Outcome::returns},
        {"Alt+Y", test::extendedKey(0x15), {}, {20, 40}, Outcome::returns},
        {"F1", test::extendedKey(0x3B), {}, {20, 40}, Outcome::returns},
        {"a character without a code (Cyrillic)", test::extendedKey(0), {}, {20, 40}, Outcome::returns},
        {"left on the left bar", {}, {left}, {4, 28}, Outcome::quits},
        {"left on the right bar", {}, {left}, {4, 34}, Outcome::quits},
        {"left on the s", {}, {left}, {4, 33}, Outcome::quits},
        {"left on the top corner", {}, {left}, {3, 28}, Outcome::quits},
        {"left on the bottom corner", {}, {left}, {5, 34}, Outcome::quits},
        {"left just left of the button", {}, {left}, {4, 27}, Outcome::returns},
        {"left just right of the button", {}, {left}, {4, 35}, Outcome::returns},
        {"left just above the button", {}, {left}, {2, 30}, Outcome::returns},
        {"left just below the button", {}, {left}, {6, 30}, Outcome::returns},
        {"left on [N]o", {}, {left}, {4, 46}, Outcome::returns},
        {"both buttons in the button", {}, {left, right}, {4, 30}, Outcome::quits},
        {"right in the button", {}, {right}, {4, 30}, Outcome::returns},
        {"n while left is held in the button", "n", {left}, {4, 30}, Outcome::returns},
        {"Esc while left is held in the button", "\x1b", {left}, {4, 30}, Outcome::returns},
        {"Y while right is held", "Y", {right}, {4, 30}, Outcome::quits},
        {"y while left is held outside", "y", {left}, {20, 40}, Outcome::quits},
    };
    for (const Case& c : cases) {
        // A confirmed quit closes the screen, so no case can reuse the host of another.
        test::ScreenHost fresh;
        const auto [x, y] = centreOf(c.at.row, c.at.column);
        // Moved before the buttons go down, so that the presses happen at the cell under test.
        fresh.mouse().movePointer(x, y);
        for (const MouseButton button : c.held) fresh.mouse().pressButton(button);
        if (c.key) fresh.display().pushKey(*c.key);
        const Result result = runConfirmation(fresh);
        EXPECT_EQ(result.outcome, c.expected) << c.name;
        // After a quit there is no graphics screen left to read back.
        if (result.outcome == Outcome::returns) {
            EXPECT_TRUE(fresh.display().inGraphicsMode()) << c.name;
            EXPECT_EQ(fresh.display().readCell({4, 30}).code, ' ') << c.name << ": the box is blanked";
            EXPECT_EQ(fresh.display().readKey(), "") << c.name << ": the key is consumed";
        }
    }
}

TEST_F(QuitConfirmationTest, WaitsThroughMovesAndTheMiddleButtonForAnAnswer) {
    const auto [x, y] = centreOf(4, 30);
    host.backend.move(10ms, x, y);
    // The pointer is already over Yes here, so an answer to the middle button, either way, would
    // end the box before the left press.
    host.backend.press(100ms, MouseButton::middle);
    host.backend.release(200ms, MouseButton::middle);
    host.backend.press(1000ms, MouseButton::left);
    const Result result = runConfirmation(host);
    EXPECT_EQ(result.outcome, Outcome::quits);
    EXPECT_GE(host.backend.now(), 1000ms) << "nothing before the left press answered";
}

TEST_F(QuitConfirmationTest, AnsweringPressStaysCountedForTheMenuPoll) {
    // This cell is on the menu row, outside the Yes button, so the press answers no.
    const auto [x, y] = centreOf(1, 12);
    host.backend.move(10ms, x, y);
    host.backend.press(20ms, MouseButton::left);
    ASSERT_EQ(runConfirmation(host).outcome, Outcome::returns);
    // Function 5 gives the presses counted since it was last asked. The box must not ask it, or
    // the press would be used up before the menu poll.
    EXPECT_EQ(host.mouse().call({.ax = 5, .bx = 0}).bx, 1);
}

} // namespace
} // namespace ohm
