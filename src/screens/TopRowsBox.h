#pragma once

#include "platform/Display.h"
#include "platform/Machine.h"
#include "platform/MouseDriver.h"

#include <string>
#include <string_view>

namespace ohm {

// What the About box and the Quit box share: the filled frame over text rows 1 to 5, the small
// double-line boxes printed on it, and the blanking that takes it all away again. Drawing does
// not hide the pointer; the boxes bracket their drawing themselves.
namespace topRowsBox {

// The box takes text rows 1 to this one.
inline constexpr int lastRow = 5;

// The outline in attribute 4, filled with attribute 9, and the box's title line printed at
// (2, 24) in colour 1.
void drawFrame(Display& display, std::string_view titleLine);
// The bottom edge runs through row 5, whose printed cells wipe it; drawn once more at the end.
void redrawBottomEdge(Display& display);

// The three rows of a double-line box whose left bar is at `left`, around `label`; the middle
// row ends with a line end.
void printTopBar(Display& display, TextCell left, int innerWidth);
void printLabelRow(Display& display, TextCell left, std::string_view label);
void printBottomBar(Display& display, TextCell left, int innerWidth);

// One mouse poll and one key read per round, yielding between rounds, until a key or a left or
// right press. Returns the key read: empty when a press ended the wait.
std::string waitForKeyOrPress(Machine& machine, MouseSnapshot& mouseState);

// Colour 0, then blanks over cells (1..5, 22..58) with the pointer hidden. Leaves the cursor
// at (5, 59).
void erase(Display& display, MouseDriver& mouse);

} // namespace topRowsBox
} // namespace ohm
