// The display's text mirror: the character drawn in each text cell, blank where graphics have
// painted over it, on the program's own screens.

#include "platform/Cp437.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::extendedKey;

constexpr int altD = 32, altA = 30, altO = 24, altI = 23;

// A mirror row as UTF-8.
std::string mirrorRow(const Display& display, int row) { return cp437ToUtf8(display.textRow(row)); }

// Ends each row with a newline, so that a text searched for in the result cannot match across two
// rows.
std::string mirrorText(const Display& display) {
    std::string all;
    for (int row = 1; row <= textRows; ++row) all += mirrorRow(display, row) + "\n";
    return all;
}

// A case of the table: input to play into a fresh program, and what the mirror must hold once it
// has stopped. A text in `shown` is looked for in its own row only, one in `gone` in the whole
// mirror.
struct Screen {
    const char* name;
    // Called before the program runs, so it only queues timed events; an empty script leaves the
    // program on its first screen.
    std::function<void(HeadlessBackend&)> script;
    // Rows and a text each must hold, and texts no row may hold.
    std::vector<std::pair<int, std::string>> shown;
    std::vector<std::string> gone;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> table{
        {"main screen",
         [](HeadlessBackend&) {},
         {{1, "Desk      Options"},
          {21, "290.00 Ω"},
          {24, "Band           1st                 2nd           Multiplier       Tolerance"},
          {26, "Value           2                   9                 0            +/- 20%"},
          {28, "Color          RED                WHITE             BROWN           NONE"}},
         {"About"}},
        {"Desk menu open from the keyboard",
         [](HeadlessBackend& b) { b.key(10ms, extendedKey(altD)); },
         {{2, " About"}, {21, "290.00 Ω"}},
         {}},
        {"Desk menu closed again: its item painted over",
         [](HeadlessBackend& b) {
             // The first press opens the menu and the second closes it. A mirror that kept the
             // characters under the repainted area would still hold "About" here.
             b.key(10ms, extendedKey(altD));
             b.key(20ms, extendedKey(altD));
         },
         {{1, "Desk      Options"}, {21, "290.00 Ω"}},
         {"About"}},
        {"About box",
         [](HeadlessBackend& b) {
             b.key(10ms, extendedKey(altD));
             b.key(20ms, extendedKey(altA));
         },
         {{2, "OhmChromatix color wheel guide"}, {21, "290.00 Ω"}},
         {}},
        {"Info page: a cleared screen holds only the page",
         [](HeadlessBackend& b) {
             b.key(10ms, extendedKey(altO));
             b.key(20ms, extendedKey(altI));
         },
         {{1, "OHMCHROMATIX Is an easy to use point-and-click resistor color wheel guide."}, {22, "press ANY KEY"}},
         {"290.00", "Desk      Options"}},
        {"first band stepped with the left button",
         [](HeadlessBackend& b) {
             // One click raises the first figure from 2 to 3, so red becomes orange and 290 Ω
             // becomes 390 Ω.
             b.move(10ms, 220, 184);
             b.press(20ms, MouseButton::left);
             b.release(30ms, MouseButton::left);
         },
         {{21, "390.00 Ω"}, {26, "3"}, {28, "ORANGE"}},
         {"290.00", " RED "}},
    };
    return table;
}

TEST(TextMirrorTest, HoldsWhatEachScreenShowsAsText) {
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        // A new program for each screen, so that a menu or band changed by one script cannot show
        // in the next.
        test::RunningProgram host;
        screen.script(host.backend);
        // The scripts' last event is at 30 ms; a new script must keep its events before this stop,
        // or the mirror is read without their effect.
        host.backend.stopAt(200ms);
        host.runScript();
        const Display& display = host.display();
        const std::string all = mirrorText(display);
        for (const auto& [row, text] : screen.shown)
            EXPECT_NE(mirrorRow(display, row).find(text), std::string::npos) << "row " << row << ":\n" << all;
        for (const std::string& text : screen.gone)
            EXPECT_EQ(all.find(text), std::string::npos) << text << " in:\n" << all;
        // A character in the mirror is always one the picture shows in that cell.
        for (int row = 1; row <= textRows; ++row)
            for (int column = 1; column <= textColumns; ++column) {
                // Columns count from 1, string positions from 0. The cast keeps codes above 127,
                // such as CP437's Ω (234), from turning negative where char is signed.
                const auto code = static_cast<std::uint8_t>(display.textRow(row)[static_cast<std::size_t>(column - 1)]);
                // A blank says nothing about the picture, since graphics may cover the cell, so
                // only the other characters are compared.
                if (code != ' ') {
                    EXPECT_EQ(display.readCell({row, column}).code, code) << "cell " << row << "," << column;
                }
            }
    }
}

TEST(TextMirrorTest, GraphicsOverACellBlankIt) {
    test::HeadlessMachine host;
    Display& display = host.display();
    display.setGraphicsMode();
    struct Case {
        const char* name;
        std::function<void(Display&)> paint;
        int blankColumn; // the cell of "ABCD" at row 2 that must go blank, 0 for none
    };
    // The coordinates follow from cells of 8 by 16 pixels: "ABCD" in row 2 covers x 0 to 31 and y
    // 16 to 31. The pixel at (17, 20) is therefore in column 3, whose x runs from 16 to 23.
    const std::vector<Case> cases{
        {"a line through the second cell", [](Display& d) { d.drawLine(8, 16, 15, 31); }, 2},
        {"a pixel in the third cell", [](Display& d) { d.setPixel(17, 20, 3); }, 3},
        {"a curve through the fourth cell", [](Display& d) { d.drawEllipse(28, 24, 2, 1); }, 4},
        {"a fill inside a box around the first cell",
         [](Display& d) {
             // Row 3 covers y 32 to 47, so the box lies wholly in the cell of the "E". It has to
             // be closed, or the fill could run out into cells this case expects untouched.
             d.setColour(2);
             d.drawLine(0, 40, 7, 40); // a closed box on row 3, below the text
             d.drawLine(0, 47, 7, 47);
             d.drawLine(0, 40, 0, 47);
             d.drawLine(7, 40, 7, 47);
             d.floodFill(3, 43, 4, 2);
         },
         0},
        {"a glyph in the background colour",
         [](Display& d) {
             // The Z lands on the A, but in colour 0 it cannot be seen, so the mirror must hold
             // neither letter.
             d.moveCursor(2, 1);
             d.setColour(0);
             d.printText("Z", false);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same picture. Colour and cursor are set again because a case
        // may change them: the fill case leaves colour 2 behind.
        display.clearScreen();
        display.setColour(7);
        display.moveCursor(2, 1);
        display.printText("ABCD", false);
        display.moveCursor(3, 1);
        display.printText("E", false);
        c.paint(display);
        std::string expected = "ABCD";
        // A blankColumn of 3 makes this "AB D"; 0 leaves "ABCD" whole.
        if (c.blankColumn) expected[static_cast<std::size_t>(c.blankColumn - 1)] = ' ';
        EXPECT_EQ(display.textRow(2).substr(0, 4), expected);
        // The fill case paints row 3's cell (its box and fill), the others leave it.
        EXPECT_EQ(display.textRow(3).substr(0, 1), std::string(c.blankColumn == 0 ? " " : "E"));
    }
    // A cleared row is still textColumns characters long. An empty string comes back for the row
    // numbers just outside 1 to textRows.
    display.clearScreen();
    EXPECT_EQ(display.textRow(2), std::string(textColumns, ' '));
    EXPECT_TRUE(display.textRow(0).empty());
    EXPECT_TRUE(display.textRow(textRows + 1).empty());
}

} // namespace
} // namespace ohm
