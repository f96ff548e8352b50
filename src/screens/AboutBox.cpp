#include "AboutBox.h"

#include "TopRowsBox.h"

namespace ohm {

namespace {

constexpr TextCell titleCell{2, 24};
constexpr const char* title = " OhmChromatix color wheel guide ";
constexpr int titleColour = 1;

constexpr int creditColumn = 35;
constexpr const char* credit = "DE vav";
constexpr int creditColour = 7;

} // namespace

void AboutBox::showAboutBox() {
    Display& display = machine_.display();
    MouseDriver& mouse = machine_.mouse();

    mouse.hidePointer();
    topRowsBox::drawFrame(display);
    display.setColour(titleColour);
    display.moveCursor(titleCell);
    display.printText(title, false);
    topRowsBox::printTopBar(display, {3, creditColumn}, 6);
    topRowsBox::printLabelRow(display, {4, creditColumn}, credit);
    display.moveCursor(4, creditColumn + 1);
    display.setColour(creditColour);
    display.printText(credit, false);
    topRowsBox::printBottomBar(display, {5, creditColumn}, 6);
    topRowsBox::redrawBottomEdge(display);
    mouse.showPointer();

    for (;;) {
        pollMouse(mouse, mouseState_);
        const bool keyRead = !display.readKey().empty();
        if (mouseState_.leftDown != 0 || mouseState_.rightDown != 0 || keyRead) break;
        machine_.yield();
    }

    topRowsBox::erase(display, mouse);
}

} // namespace ohm
