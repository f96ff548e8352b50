/*
 * Asks for confirmation before the program ends, in a box built from the shared topRowsBox
 * helpers. The buttons are only printed text: one wait collects a key or a mouse press, and the
 * decision is made afterwards from the key, or from the press position left in the shared mouse
 * snapshot. Confirming leaves by exception, declining by a plain return.
 */
#include "QuitConfirmation.h"

#include "TopRowsBox.h"
#include "platform/ProgramExit.h"

#include <string>

namespace ohm {

namespace {

constexpr const char* question = " Are you sure you want to Quit ?";
constexpr int keyLetterColour = 7;

constexpr int yesColumn = 28;
constexpr const char* yesLabel = "[Y]es";
constexpr int noColumn = 44;
constexpr const char* noLabel = "[N]o";

// The "[Y]es" button, bars included, is the mouse area that confirms.
constexpr CellArea confirmingArea{3, 5, yesColumn, yesColumn + 6};

std::string upperCase(std::string key) {
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// Prints the whole label row, then its second character again in the key colour. For a button at
// column 28 the bar is at 28, the bracket at 29 and the letter at 30.
void printButton(Display& display, int column, std::string_view label) {
    const int innerWidth = static_cast<int>(label.size());
    topRowsBox::printTopBar(display, {3, column}, innerWidth);
    topRowsBox::printLabelRow(display, {4, column}, label);
    display.moveCursor(4, column + 2);
    display.setColour(keyLetterColour);
    display.printText(label.substr(1, 1), false);
    topRowsBox::printBottomBar(display, {5, column}, innerWidth);
}

} // namespace

void QuitConfirmation::confirmQuit() {
    Display& display = machine_.display();
    MouseDriver& mouse = machine_.mouse();

    mouse.hidePointer();
    topRowsBox::drawFrame(display, question);
    printButton(display, yesColumn, yesLabel);
    printButton(display, noColumn, noLabel);
    topRowsBox::redrawBottomEdge(display);
    mouse.showPointer();

    const std::string quitKey = upperCase(topRowsBox::waitForKeyOrPress(machine_, mouseState_));

    // The box goes whatever the answer; mouseState_ still holds the press that ended the wait.
    topRowsBox::erase(display, mouse);

    // A key decides alone; only without one does the press and its place count.
    const bool confirmed =
        !quitKey.empty()
            ? quitKey == "Y"
            : mouseState_.leftDown == 1 && confirmingArea.contains(mouseState_.mouseRow, mouseState_.mouseColumn);
    if (!confirmed) return;
    display.setTextMode();
    display.clearScreen();
    throw ProgramExit{0};
}

} // namespace ohm
