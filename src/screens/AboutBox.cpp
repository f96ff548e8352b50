/*
 * Draws the credit box with the pointer hidden, shows the pointer again for the wait, and erases
 * the box after a key or button press.
 */
#include "AboutBox.h"

#include "TopRowsBox.h"

namespace ohm {

namespace {

constexpr const char* title = " OhmChromatix color wheel guide ";

constexpr int creditColumn = 35;
constexpr const char* credit = "DE vav";
constexpr int creditColour = 7;

} // namespace

void AboutBox::showAboutBox() {
    Display& display = machine_.display();
    MouseDriver& mouse = machine_.mouse();

    mouse.hidePointer();
    topRowsBox::drawFrame(display, title);
    // The width 6 is the length of the credit text, here and in the bottom bar; a longer credit
    // needs both changed.
    topRowsBox::printTopBar(display, {3, creditColumn}, 6);
    topRowsBox::printLabelRow(display, {4, creditColumn}, credit);
    display.moveCursor(4, creditColumn + 1);
    // The label row has already printed the credit; this prints it again in place, from column 36,
    // in its own colour.
    display.setColour(creditColour);
    display.printText(credit, false);
    topRowsBox::printBottomBar(display, {5, creditColumn}, 6);
    topRowsBox::redrawBottomEdge(display);
    mouse.showPointer();

    topRowsBox::waitForKeyOrPress(machine_, mouseState_);

    topRowsBox::erase(display, mouse);
}

} // namespace ohm
