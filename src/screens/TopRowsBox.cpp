/*
 * Draws, waits on and erases the small box over the top of the screen. The frame is placed in
 * pixels but the title, buttons and blanking in text cells, so the two sets of constants must be
 * moved together. A caller draws the frame, then its buttons, then the bottom edge again, waits,
 * and erases; nothing underneath is saved, so the area is left blank.
 */
#include "TopRowsBox.h"

#include <string>

namespace ohm::topRowsBox {

namespace {

constexpr int outlineColour = 4;
constexpr int fillColour = 9;
constexpr int barColour = 1;
constexpr int left = 177, right = 444, top = 2, bottom = 75;
constexpr int fillX = 200, fillY = 50;
constexpr TextCell titleCell{2, 24};
constexpr int titleColour = 1;

constexpr char topLeft = '\xC9', topRight = '\xBB', bottomLeft = '\xC8', bottomRight = '\xBC';
constexpr char horizontal = '\xCD', vertical = '\xBA';

constexpr int firstErasedRow = 1, lastErasedRow = lastRow;
constexpr int firstErasedColumn = 22, erasedWidth = 37;

// The bar takes innerWidth + 2 cells, so a label of 5 characters gets a bar of 7. A negative
// innerWidth would become a huge length in the cast.
void printBar(Display& display, TextCell at, char first, int innerWidth, char last) {
    display.setColour(barColour);
    display.moveCursor(at);
    display.printText(first + std::string(static_cast<std::size_t>(innerWidth), horizontal) + last, false);
}

} // namespace

void drawFrame(Display& display, std::string_view titleLine) {
    display.setColour(outlineColour);
    display.drawLine(left, top, right, top);
    display.drawLine(left, bottom, right, bottom);
    display.drawLine(left, top, left, bottom);
    display.drawLine(right, top, right, bottom);
    // The fill needs the closed outline around its starting point, and the title follows it so as
    // not to be painted over.
    display.floodFill(fillX, fillY, fillColour, outlineColour);
    display.setColour(titleColour);
    display.moveCursor(titleCell);
    display.printText(titleLine, false);
}

void redrawBottomEdge(Display& display) {
    display.setColour(outlineColour);
    display.drawLine(left, bottom, right, bottom);
}

void printTopBar(Display& display, TextCell at, int innerWidth) {
    printBar(display, at, topLeft, innerWidth, topRight);
}

void printLabelRow(Display& display, TextCell at, std::string_view label) {
    display.setColour(barColour);
    display.moveCursor(at);
    display.printText(vertical + std::string(label) + vertical, true);
}

void printBottomBar(Display& display, TextCell at, int innerWidth) {
    printBar(display, at, bottomLeft, innerWidth, bottomRight);
}

std::string waitForKeyOrPress(Machine& machine, MouseSnapshot& mouseState) {
    for (;;) {
        pollMouse(machine.mouse(), mouseState);
        std::string key = machine.display().readKey();
        // When a key and a press arrive in the same round, the key is returned and the press stays
        // in mouseState, so the caller decides which one counts.
        if (mouseState.leftDown != 0 || mouseState.rightDown != 0 || !key.empty()) return key;
        machine.yield();
    }
}

void erase(Display& display, MouseDriver& mouse) {
    display.setColour(0);
    mouse.hidePointer();
    const std::string blanks(erasedWidth, ' ');
    for (int row = firstErasedRow; row <= lastErasedRow; ++row) {
        display.moveCursor(row, firstErasedColumn);
        display.printText(blanks, false);
    }
    mouse.showPointer();
}

} // namespace ohm::topRowsBox
