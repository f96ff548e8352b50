/*
 * Checks the info page by running it on a simulated machine whose mouse and keyboard events come
 * from a timed script. A test queues its events first and then shows the page. Without a key in
 * the script the page is still waiting when the events run out; ScriptFinished then ends the call
 * and the page stays on the display to be read back. The last test scripts a key, so the call
 * returns and the redrawn main screen is examined instead.
 */
#include "screens/InfoScreen.h"

#include "screens/ScreenHost.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <string>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::centreOf;
using test::readRow;

class InfoScreenTest : public ::testing::Test {
protected:
    // Shows the page until the script is done; the page stays on the screen.
    void showUntilScriptEnds() { EXPECT_THROW(info.showInfoScreen(), ScriptFinished); }

    // Declared first because display and info are initialised from it, and members are built in
    // the order of their declaration.
    test::ScreenHost host;
    Display& display = host.display();
    InfoScreen info{host.machine, host.mainScreen};
};

TEST_F(InfoScreenTest, PageMatchesTheReference) {
    showUntilScriptEnds();
    EXPECT_TRUE(test::matchesGolden(display, "info-page"));
}

TEST_F(InfoScreenTest, TextsReadBackExactlyInTheirColours) {
    // Whatever ran before leaves another colour and cursor; the page does not depend on them.
    display.setColour(3);
    display.moveCursor(20, 40);
    showUntilScriptEnds();

    struct Line {
        int row, column, colour;
        std::string text;
    };
    const Line lines[] = {
        {1, 1, 7, "OHMCHROMATIX"},
        {1, 14, 6, "Is an easy to use point-and-click resistor color wheel guide."},
        {2, 14, 6, "Click the mouse buttons on the color band or in the text color box."},
        {3, 1, 6, "The left button cycles in ascending and the right button in decending values."},
        {4, 1, 6, "The value of the first significant figure of ohms resistance of band one with"},
        {5, 1, 6, "the second significant figure of band two times the multiplier band gives the"},
        {6, 1, 6, "represented value in ohms.  The fourth band is the tolerance which is what +/-"},
        {7, 1, 6, "percentage of that value the actual ohms resistance may be.  A 100 ohm resistor"},
        {8, 1, 6, "with +/- 10% could actually be 90 to 110 ohms."},
        {10, 9, 6, "Some resistors have a fourth band (not displayed) which is the relative"},
        {11, 1, 6, "percent of change over 1000 hours of usage.  Brown would be 1%,  Red is .1%"},
        {12, 1, 6, "Orange is .01% and Yellow is .001%  Color bands are read left to right with the"},
        {13, 1, 6, "largest non-banded space on the right.  Power rating of composition resistors is"},
        {14, 1, 6, "is coded by size as shown where the actual dimensions are smaller than the"},
        {15, 1, 6, "relative displayed resistors."},
        {22, 33, 9, "press ANY KEY"},
    };
    // Each row read whole: the texts in their columns, blanks everywhere else.
    std::string rows[31];
    for (int row = 1; row <= 30; ++row) rows[row] = std::string(80, ' ');
    // Columns count from 1 and string offsets from 0: "press ANY KEY" at column 33 fills offsets
    // 32 to 44. Replacing as many characters as the text has keeps the row 80 long.
    for (const Line& line : lines)
        rows[line.row].replace(static_cast<std::size_t>(line.column - 1), line.text.size(), line.text);
    for (int row = 1; row <= 30; ++row) EXPECT_EQ(readRow(display, row, 1, 80), rows[row]) << "row " << row;

    for (const Line& line : lines)
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            // A blank has no glyph pixels, so its cell cannot show the colour of the text.
            if (line.text[i] == ' ') continue;
            const int column = line.column + static_cast<int>(i);
            ASSERT_EQ(display.readCell({line.row, column}).attribute, line.colour)
                << "row " << line.row << ", column " << column;
        }
}

TEST_F(InfoScreenTest, HidesThePointerWhileShown) {
    showUntilScriptEnds();
    EXPECT_FALSE(host.mouse().pointerVisible());
}

TEST_F(InfoScreenTest, ButtonsDoNotCloseThePage) {
    const auto [x, y] = centreOf(1, 2);
    host.backend.click(10ms, x, y, MouseButton::left);
    host.backend.click(300ms, x, y, MouseButton::right);
    // Leaves the page time after the second click. Had either click closed it, showInfoScreen
    // would have returned and the expected exception would not come.
    host.backend.stopAt(1000ms);
    showUntilScriptEnds();
    EXPECT_EQ(readRow(display, 22, 33, 45), "press ANY KEY");
}

TEST_F(InfoScreenTest, AnyKeyRedrawsTheMainScreenAndForgetsPressesMadeMeanwhile) {
    for (const std::string& key : {std::string("x"), std::string("\x1b"), test::extendedKey(0x48)}) {
        // A new machine for each key, so that clock, script and button counts start afresh.
        test::ScreenHost fresh;
        InfoScreen page{fresh.machine, fresh.mainScreen};
        const auto [x, y] = centreOf(1, 2); // the "Desk" title
        fresh.backend.click(10ms, x, y, MouseButton::left);
        fresh.backend.click(300ms, x, y, MouseButton::right);
        // Not released, so a button is still down when the key arrives.
        fresh.backend.press(600ms, MouseButton::left);
        fresh.backend.key(800ms, key);
        ASSERT_NO_THROW(page.showInfoScreen());
        // An earlier time would mean that a click or the press had ended the page.
        EXPECT_GE(fresh.backend.now(), 800ms);
        EXPECT_TRUE(test::matchesGolden(fresh.display(), "main-screen-start"));
        EXPECT_EQ(fresh.pendingButtonCounts(), 0) << "presses on the page must not reach the menu poll";
        // Zero shows that hiding the pointer was matched by showing it again.
        EXPECT_EQ(fresh.mouse().visibilityCounter(), 0);
        EXPECT_EQ(fresh.display().readKey(), "");
    }
}

} // namespace
} // namespace ohm
