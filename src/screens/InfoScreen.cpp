/*
 * Fills the screen with a title, a table of placed text lines and a prompt, waits for a key and
 * then has the main screen drawn again. The clear has to come first, because the title is printed
 * wherever it leaves the cursor. The rest of the text does not depend on what was printed before
 * it, since each line sets its own position.
 */
#include "InfoScreen.h"

namespace ohm {

namespace {

struct PageLine final {
    int row;
    int column;
    // Handed to printText as its second argument. It does not decide where the next table line
    // starts, as the cursor is moved before each one.
    bool lineEnd;
    const char* text;
};

constexpr int titleColour = 7;
constexpr int textColour = 6;
constexpr int promptColour = 9;
constexpr TextCell promptCell{22, 33};

// The title goes at the cursor the clear left at (1, 1); every other line is placed.
constexpr const char* title = "OHMCHROMATIX";
// Row 1 is shared with the title: its 12 characters fill columns 1 to 12, column 13 stays blank
// and the sentence goes on at 14. No entry uses row 9, which leaves a blank line between the two
// paragraphs.
constexpr PageLine pageLines[] = {
    {1, 14, true, "Is an easy to use point-and-click resistor color wheel guide."},
    {2, 14, true, "Click the mouse buttons on the color band or in the text color box."},
    {3, 1, true, "The left button cycles in ascending and the right button in decending values."},
    {4, 1, true, "The value of the first significant figure of ohms resistance of band one with"},
    {5, 1, true, "the second significant figure of band two times the multiplier band gives the"},
    {6, 1, true, "represented value in ohms.  The fourth band is the tolerance which is what +/-"},
    {7, 1, true, "percentage of that value the actual ohms resistance may be.  A 100 ohm resistor"},
    {8, 1, false, "with +/- 10% could actually be 90 to 110 ohms."},
    {10, 9, false, "Some resistors have a fourth band (not displayed) which is the relative"},
    {11, 1, true, "percent of change over 1000 hours of usage.  Brown would be 1%,  Red is .1%"},
    {12, 1, true, "Orange is .01% and Yellow is .001%  Color bands are read left to right with the"},
    {13, 1, true, "largest non-banded space on the right.  Power rating of composition resistors is"},
    {14, 1, true, "is coded by size as shown where the actual dimensions are smaller than the"},
    {15, 1, true, "relative displayed resistors."},
};
constexpr const char* prompt = "press ANY KEY";

} // namespace

void InfoScreen::showInfoScreen() {
    Display& display = machine_.display();

    display.clearScreen();
    // The pointer stays hidden for the whole page; nothing in this method shows it again before
    // the main screen is drawn.
    machine_.mouse().hidePointer();

    display.setColour(titleColour);
    display.printText(title, false);
    display.setColour(textColour);
    for (const PageLine& line : pageLines) {
        display.moveCursor(line.row, line.column);
        display.printText(line.text, line.lineEnd);
    }
    display.moveCursor(promptCell);
    display.setColour(promptColour);
    display.printText(prompt, true);

    display.waitKey();
    // The clear removed the main screen entirely, so erasing the page would not be enough to bring
    // it back.
    mainScreen_.drawMainScreen();
}

} // namespace ohm
