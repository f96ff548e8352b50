/*
 * Draws through a Display on a headless machine and reads the result back as pixels, cells and
 * cursor positions. Most tests share a fixture that is already in graphics mode; the last two make
 * their own machine, to follow keys and the text sent to the terminal before graphics mode. Shapes
 * and fills are compared as whole sets of pixels or whole frames, so stray paint fails a test as
 * surely as missing paint. Text cells count from 1 and pixels from 0.
 */
#include "support/HeadlessMachine.h"
#include "support/Regions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>

namespace ohm {
namespace {

using test::HeadlessMachine;
using test::readRow;

class DisplayTest : public ::testing::Test {
protected:
    DisplayTest() { display.setGraphicsMode(); }

    // Pixels of the cell that are not attribute 0.
    int litPixels(TextCell cell) const {
        // A cell is 8 pixels wide and 16 high. Row 1, column 1 covers x 0 to 7 and y 0 to 15,
        // hence the - 1 at the lower bounds.
        int lit = 0;
        for (int y = (cell.row - 1) * 16; y < cell.row * 16; ++y)
            for (int x = (cell.column - 1) * 8; x < cell.column * 8; ++x) lit += display.pixel(x, y) != 0;
        return lit;
    }

    // Must stay above display, which refers into it: members are initialised in the order of their
    // declaration.
    HeadlessMachine host;
    Display& display = host.display();
};

TEST_F(DisplayTest, PrintedCharacterReplacesItsWholeCell) {
    display.setColour(4);
    display.drawLine(0, 0, 639, 479); // graphics under row 1, column 1
    // This line crosses the printed cell and runs on into the next one, where pixel 8,8 later
    // shows that printing stopped at the cell's edge.
    display.drawLine(0, 8, 639, 8);
    display.setColour(7);
    display.moveCursor(1, 1);
    display.printText("A", false);
    // Either the background or the text colour, so no pixel of the lines in colour 4 may show
    // through the gaps of the letter.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_TRUE(display.pixel(x, y) == 0 || display.pixel(x, y) == 7) << x << "," << y;
    EXPECT_EQ(display.pixel(8, 8), 4) << "the next cell keeps its graphics";
    EXPECT_EQ(display.readCell({1, 1}), (CellContents{'A', 7}));

    display.moveCursor(1, 1);
    display.printText(" ", false);
    EXPECT_EQ(litPixels({1, 1}), 0) << "a blank erases";
}

TEST_F(DisplayTest, CursorAdvancesAndLineEndGoesToTheNextRow) {
    display.moveCursor(5, 10);
    display.printText("abc", false);
    EXPECT_EQ(display.cursorPosition(), (TextCell{5, 13}));
    display.printText("", true);
    EXPECT_EQ(display.cursorPosition(), (TextCell{6, 1}));
    display.moveCursor(7, 79);
    // The two letters fill columns 79 and 80. Moving on from column 80 and the requested line end
    // must count as one step, or the cursor would end up in row 9.
    display.printText("xy", true);
    EXPECT_EQ(display.cursorPosition(), (TextCell{8, 1})) << "a text ending in column 80 takes one line end";
    display.moveCursor(30, 79);
    display.printText("xyz", false);
    // The z is dropped: it neither overwrites column 80 nor scrolls the screen, as xy still stands
    // in row 30.
    EXPECT_EQ(readRow(display, 30, 79, 80), "xy") << "nothing runs past the last cell";
}

TEST_F(DisplayTest, PrintFormattedPicture) {
    // A blank, then the value right-aligned in 18 columns.
    const std::pair<double, std::string> cases[] = {
        {0, "0.00"},
        {0.01, "0.01"},
        {9.9, "9.90"},
        {290, "290.00"},
        {2000, "2,000.00"},
        {99'000'000, "99,000,000.00"},
        {123456789012345.0, "123,456,789,012,345.00"},
    };
    for (const auto& [value, field] : cases) {
        display.clearScreen();
        display.moveCursor(21, 1);
        display.printFormatted(value);
        std::string expected = field;
        // The field is 1 + 18 columns. "290.00" has 6 characters and gets 19 - 6 = 13 blanks. The
        // last value has 22 characters, too many for 18, so it is printed in full behind a blank
        // and a percent sign.
        expected.insert(0, field.size() > 18 ? std::string(" %") : std::string(19 - field.size(), ' '));
        EXPECT_EQ(readRow(display, 21, 1, 80), expected + std::string(80 - expected.size(), ' ')) << value;
        EXPECT_EQ(display.cursorPosition(), (TextCell{22, 1})) << value;
    }
}

TEST_F(DisplayTest, PrintFormattedOfANumberWithoutAPointStaysInItsField) {
    const std::pair<double, std::string> cases[] = {
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    // The screen is not cleared between the words, so the padding has to erase as well: "-inf"
    // starts in column 16 and "nan" in column 17, and the minus sign must be gone.
    for (const auto& [value, word] : cases) {
        display.moveCursor(21, 1);
        display.printFormatted(value);
        EXPECT_EQ(readRow(display, 21, 1, 19), std::string(19 - word.size(), ' ') + word);
    }
}

TEST_F(DisplayTest, RightHalfArcEndsOnTheBodyEdgesAndHasNoGaps) {
    constexpr int centre = 300;
    display.setColour(12);
    // Angles are in radians and grow anticlockwise from the right. The start is larger than the
    // end, so the arc runs from 4.7, just short of the bottom (4.712), through 0 to 1.5, just
    // short of the top (1.571). The half axes are 80 / 4 = 20 across and 80 down, which puts the
    // ends in rows 285 and 125.
    display.drawEllipse(centre, 205, 80.0f, 4.0f, 4.7f, 1.5f);
    std::set<std::pair<int, int>> arc;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (display.pixel(x, y) == 12) arc.insert({x, y});
    ASSERT_FALSE(arc.empty());
    // The bottom row holds the first pixel, the top row the last.
    EXPECT_TRUE(arc.count({centre, 285}));
    EXPECT_FALSE(arc.count({centre - 1, 285}));
    EXPECT_TRUE(arc.count({centre + 2, 125}));
    EXPECT_FALSE(arc.count({centre + 1, 125}));
    for (const auto& [x, y] : arc) {
        EXPECT_GE(y, 125);
        EXPECT_LE(y, 285);
        EXPECT_GE(x, centre) << "only the right half";
    }
    EXPECT_TRUE(arc.count({centre + 20, 205}));
    // Every row between the ends has a pixel, and consecutive rows touch (8-connected).
    for (int y = 126; y <= 285; ++y) {
        // Stays false for a row without any pixel too, so one check finds both empty rows and
        // sideways jumps. The loop starts at 126 because row 125 is the top and has nothing above
        // it to touch.
        bool touches = false;
        for (const auto& [x, py] : arc)
            if (py == y)
                for (int dx = -1; dx <= 1; ++dx) touches |= arc.count({x + dx, y - 1}) > 0;
        EXPECT_TRUE(touches) << "gap between rows " << y - 1 << " and " << y;
    }
}

// The pixels of one attribute on the screen.
std::set<std::pair<int, int>> pixelsOf(const Display& display, int attribute) {
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (display.pixel(x, y) == attribute) found.insert({x, y});
    return found;
}

TEST_F(DisplayTest, ArcOfAWholeTurnIsTheWholeEllipseAndOfNoTurnASinglePoint) {
    constexpr float pi = 3.14159265f;
    constexpr int x = 320, y = 240;
    // One tall, one round and one flat ellipse, since the aspect decides which axis the radius
    // measures.
    for (const auto& [radius, aspect] : {std::pair{80.0f, 4.0f}, {50.0f, 1.0f}, {120.0f, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "radius " << radius << ", aspect " << aspect);
        display.clearScreen();
        display.setColour(3);
        display.drawEllipse(x, y, radius, aspect);
        const auto whole = pixelsOf(display, 3);

        // A whole turn must give the same pixels wherever it starts, also from a negative angle,
        // and 0 to 10 is more than a turn (about 6.28) and still just the ellipse. Colour 3 is set
        // once above; clearScreen leaves it in force.
        for (const auto& [start, end] :
             {std::pair{0.0f, 2 * pi}, {1.5f, 1.5f + 2 * pi}, {4.7f, 4.7f + 2 * pi}, {-pi, pi}, {0.0f, 10.0f}}) {
            display.clearScreen();
            display.drawEllipse(x, y, radius, aspect, start, end);
            EXPECT_EQ(pixelsOf(display, 3), whole) << "from " << start << " to " << end;
        }

        // The point at angle t is (x + h cos t, y - v sin t).
        const float h = aspect <= 1 ? radius : radius / aspect;
        const float v = aspect <= 1 ? radius * aspect : radius;
        // Equal start and end must mean no turn at all, and not be taken for a full one.
        for (const float angle : {0.0f, 1.0f, 1.5f, pi, 4.7f, 6.0f, -2.0f}) {
            display.clearScreen();
            display.drawEllipse(x, y, radius, aspect, angle, angle);
            const auto point = pixelsOf(display, 3);
            ASSERT_EQ(point.size(), 1u) << "from " << angle << " to itself";
            const auto [px, py] = *point.begin();
            EXPECT_TRUE(whole.count({px, py})) << "on the ellipse, at " << angle;
            // The tolerance is a little more than one diagonal pixel step (about 1.41), as the
            // true point falls between pixels. The sine is subtracted because y grows downwards.
            EXPECT_LE(std::hypot(px - (x + h * std::cos(angle)), py - (y - v * std::sin(angle))), 1.5)
                << "(" << px << ", " << py << ") for " << angle;
        }
    }
}

TEST_F(DisplayTest, EllipseSemiAxesFollowTheAspect) {
    struct Case {
        float radius, aspect;
        int h, v;
    };
    for (const Case c : {Case{80, 4, 20, 80}, Case{50, 1, 50, 50}, Case{60, 0.5f, 60, 30}}) {
        display.clearScreen();
        display.setColour(3);
        display.drawEllipse(320, 240, c.radius, c.aspect);
        EXPECT_EQ(display.pixel(320 + c.h, 240), 3) << c.aspect;
        EXPECT_EQ(display.pixel(320 - c.h, 240), 3) << c.aspect;
        EXPECT_EQ(display.pixel(320, 240 - c.v), 3) << c.aspect;
        EXPECT_EQ(display.pixel(320, 240 + c.v), 3) << c.aspect;
        // One pixel past the end of an axis must be blank, so an ellipse drawn too large fails as
        // well as one too small.
        EXPECT_EQ(display.pixel(320 + c.h + 1, 240), 0) << c.aspect;
        EXPECT_EQ(display.pixel(320, 240 - c.v - 1), 0) << c.aspect;
    }
}

TEST_F(DisplayTest, FillStopsAtTheBorderAndRepaintsWithTheSamePaint) {
    display.setColour(12);
    display.drawEllipse(320, 240, 80.0f, 4.0f); // closed outline
    display.setPixel(320, 240, 5);              // something inside in another colour
    // This pixel already has the fill colour. It must not act as a border: only colour 12 stops
    // the fill.
    display.setPixel(321, 240, 9);
    display.floodFill(320, 250, 9, 12);
    EXPECT_EQ(display.pixel(320, 240), 9);
    EXPECT_EQ(display.pixel(320, 300), 9);
    EXPECT_EQ(display.pixel(320 + 19, 240), 9);
    EXPECT_EQ(display.pixel(320 + 20, 240), 12) << "the border stays";
    EXPECT_EQ(display.pixel(320 + 21, 240), 0) << "outside is untouched";
    EXPECT_EQ(display.pixel(0, 0), 0);

    // The paint is already there: the fill still reaches everything and ends.
    display.setPixel(320, 200, 2);
    display.floodFill(320, 250, 9, 12);
    EXPECT_EQ(display.pixel(320, 200), 9);
    // A fill that starts on the border paints nothing.
    display.floodFill(340, 240, 1, 12);
    EXPECT_EQ(display.pixel(340, 240), 12);
}

// On random mazes of border pixels the fill paints exactly what a plain search reaches, and
// nothing else, whatever stood there (the paint included).
TEST_F(DisplayTest, FillPaintsExactlyTheReachableRegion) {
    // The fixed seed gives the same mazes on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 5; ++round) {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const int roll = static_cast<int>(random() % 100);
                // Of 100 rolls 38 become border and at least 7 the paint colour. The others take
                // roll % 16, where 12 is turned into 0 so that no extra border slips in: roll 60
                // gives 12 and is drawn as 0.
                display.setPixel(x, y, roll < 38 ? 12 : roll < 45 ? 9 : roll % 16 == 12 ? 0 : roll % 16);
            }
        const int x = static_cast<int>(random() % 640), y = static_cast<int>(random() % 480);
        // The start might have landed on a border pixel, from which a fill paints nothing, so it
        // is given another colour.
        display.setPixel(x, y, 3);
        // The region has to be searched before the fill, which changes the pixels that the search
        // reads.
        const auto region = test::regionFrom(display, x, y, 12);
        // A copy of the whole screen, not just the region, so that paint outside the region is
        // noticed too.
        std::vector<std::uint8_t> expected(display.frame().pixels.begin(), display.frame().pixels.end());
        for (const auto& [px, py] : region) expected[static_cast<std::size_t>(py * 640 + px)] = 9;
        display.floodFill(x, y, 9, 12);
        const FrameView after = display.frame();
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), after.pixels.begin())) << "round " << round;
    }
}

TEST_F(DisplayTest, FillOfAnOpenRegionCoversTheScreen) {
    display.setColour(12);
    // The line spans the full width and leaves rows 0 to 99 as one region that has the screen's
    // edges for its other borders. The checks take its far corner and the first row below the
    // line.
    display.drawLine(0, 100, 639, 100);
    display.floodFill(5, 5, 3, 12);
    EXPECT_EQ(display.pixel(639, 99), 3);
    EXPECT_EQ(display.pixel(0, 101), 0);
}

TEST_F(DisplayTest, ReadCellRoundTrip) {
    for (int code = 1; code < 256; ++code) {
        display.moveCursor(10, 10);
        // The attribute is 0x65 and reads back as 5: the upper four bits leave no trace in the
        // cell.
        display.writeCharAttribute(static_cast<std::uint8_t>(code), 0x60 | 5);
        const CellContents read = display.readCell({10, 10});
        // Characters with a blank glyph, such as 255, can't be told from a space and come back as
        // code 32 with attribute 0, so there is nothing to write again.
        if (read.code == 32) {
            EXPECT_EQ(read.attribute, 0) << code;
            continue;
        }
        EXPECT_EQ(read.attribute, 5) << code;
        display.moveCursor(11, 11);
        display.writeCharAttribute(read.code, read.attribute);
        EXPECT_EQ(display.readCell({11, 11}), read) << code;
    }
    display.moveCursor(12, 1);
    display.writeCharAttribute(32, 0);
    EXPECT_EQ(display.readCell({12, 1}), (CellContents{32, 0}));
    EXPECT_EQ(display.cursorPosition(), (TextCell{12, 1})) << "writeCharAttribute leaves the cursor";
}

TEST_F(DisplayTest, PaletteChangeCountsAsAChange) {
    // No pixel changes in this test, so the count has to rise for the palette alone.
    const auto before = display.changeCount();
    display.setPaletteEntry(0, 46, 38, 53);
    EXPECT_GT(display.changeCount(), before);
    EXPECT_EQ(display.palette()[0], (PaletteEntry{46, 38, 53}));
}

TEST(DisplayKeys, ReadKeyNeverWaitsAndWaitKeyYields) {
    HeadlessMachine host;
    Display& display = host.display();
    EXPECT_EQ(display.readKey(), "");
    display.pushKey("a");
    display.pushKey(test::extendedKey(59));
    EXPECT_EQ(display.readKey(), "a");
    EXPECT_EQ(display.readKey(), test::extendedKey(59));
    // The key is set to arrive at 500 ms on the backend's own clock. That clock reads exactly 500
    // ms after waitKey, so the wait ran up to the key and no further.
    host.backend.key(std::chrono::milliseconds{500}, "q");
    EXPECT_EQ(display.waitKey(), "q");
    EXPECT_EQ(host.backend.now(), std::chrono::milliseconds{500});
}

TEST(DisplayTextScreen, BeforeGraphicsModeTextGoesToTheTerminal) {
    HeadlessMachine host;
    Display& display = host.display();
    display.clearScreen();
    // The codes 0x82 and 0xEA reach the terminal as UTF-8, and the second argument adds the line
    // end.
    display.printText(" caf\x82 \xEA", true);
    EXPECT_EQ(host.backend.capturedTerminal().clears(), 1);
    EXPECT_EQ(host.backend.capturedTerminal().text(), " café Ω\n");
}

} // namespace
} // namespace ohm
