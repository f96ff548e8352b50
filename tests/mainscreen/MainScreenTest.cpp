/*
 * Checks the main screen as the program draws it at start, without any input. One test compares
 * the whole picture with a stored reference; the others test what that comparison cannot explain
 * by itself: the pointer and cursor state left behind, the band colours, the closed band outlines,
 * the texts and the table grid. Pixel regions come from regionFrom, which spreads from a point and
 * stops at the outline colour.
 */
#include "support/Golden.h"
#include "support/Regions.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ohm {
namespace {

using test::readRow;
using test::regionFrom;

constexpr int outline = 12;

class MainScreenTest : public ::testing::Test {
protected:
    test::RunningProgram host;
    Display& display = host.display();
};

TEST_F(MainScreenTest, StartScreenMatchesTheReference) {
    EXPECT_TRUE(test::matchesGolden(display, "main-screen-start"));
}

TEST_F(MainScreenTest, RedrawLeavesPointerCursorAndColour) {
    EXPECT_TRUE(host.mouse().pointerVisible());
    EXPECT_EQ(host.mouse().visibilityCounter(), 0);
    EXPECT_EQ(display.currentColour(), 13);
    EXPECT_EQ(display.cursorPosition(), (TextCell{3, 1})) << "the redraw leaves (2, 1); the empty line moves on";
}

TEST_F(MainScreenTest, BandsArePaintedFromTheStartEntries) {
    // The points lie inside bands 1 to 4 and show the start entries RED, WHITE, BROWN and NONE.
    EXPECT_EQ(display.pixel(235, 206), 2);
    EXPECT_EQ(display.pixel(295, 206), 1);
    EXPECT_EQ(display.pixel(355, 206), 5);
    EXPECT_EQ(display.pixel(475, 206), 0);
}

// Each band region is closed: everything a fill from its point reaches lies inside the band's
// strip and carries the band's colour.
TEST_F(MainScreenTest, BandRegionsAreClosedAndEvenlyPainted) {
    struct Band {
        int fillX, leftEdge, attribute;
    };
    for (const Band band : {Band{235, 190, 2}, Band{295, 250, 1}, Band{355, 310, 5}, Band{475, 430, 0}}) {
        const auto region = regionFrom(display, band.fillX, 206, outline);
        // Spreads across whatever colour is there up to the outline, so a gap in an edge shows as
        // pixels outside the strip. For band 1 these are columns 191 to 252 and rows 126 to 284.
        ASSERT_GT(region.size(), 5000u) << band.fillX;
        // The size check above keeps this loop from passing on an empty or tiny region.
        for (const auto& [x, y] : region) {
            ASSERT_TRUE(x > band.leftEdge && x < band.leftEdge + 63 && y > 125 && y < 285)
                << "band at " << band.fillX << " leaks to " << x << "," << y;
            ASSERT_EQ(display.pixel(x, y), band.attribute) << x << "," << y;
        }
    }
}

TEST_F(MainScreenTest, NeverPaintedRegionsStayBlack) {
    // Inside the end face, before band 1, and between the bands; the strip after band 4 is
    // open to the screen and checked on its fill row only.
    for (const auto& [x, y] : {std::pair{160, 205}, {195, 206}, {260, 206}, {320, 206}, {400, 206}}) {
        // The size limit catches a region that has run out into the open screen, which could be
        // black as well and pass the colour check.
        const auto region = regionFrom(display, x, y, outline);
        ASSERT_LT(region.size(), 20000u) << x;
        EXPECT_TRUE(
            std::all_of(region.begin(), region.end(), [&](auto p) { return display.pixel(p.first, p.second) == 0; }))
            << x << "," << y;
    }
    for (int x = 491; x < 520; ++x) EXPECT_EQ(display.pixel(x, 206), 0) << x;
}

TEST_F(MainScreenTest, TextsReadBackAndNoTextWipesAGridLine) {
    EXPECT_EQ(readRow(display, 1, 1, 20), "Desk      Options   ");
    EXPECT_EQ(display.readCell({1, 1}).attribute, 13);
    EXPECT_EQ(readRow(display, 7, 26, 56), " 1      2       M             T");
    EXPECT_EQ(readRow(display, 21, 27, 47), "             290.00 \xEA");
    EXPECT_EQ(display.readCell({21, 42}), (CellContents{'0', 15}));
    EXPECT_EQ(readRow(display, 24, 3, 78),
              "Band           1st                 2nd           Multiplier       Tolerance ");
    EXPECT_EQ(readRow(display, 26, 3, 77),
              "Value           2                   9                 0            +/- 20% ");
    EXPECT_EQ(readRow(display, 28, 3, 79),
              "Color          RED                WHITE             BROWN           NONE     ");
    EXPECT_EQ(display.readCell({26, 19}).attribute, 1);
    EXPECT_EQ(display.readCell({28, 17}).attribute, 0) << "the blank before RED";
    EXPECT_EQ(display.readCell({28, 18}).attribute, 6);

    // The lines are checked after the texts because printing a cell, even a blank one, could wipe
    // them: x = 70 runs through text column 9, pixels 64 to 71. The text rows lie between the
    // horizontal lines, row 24 for example at y 368 to 383, between 360 and 390.
    for (const int y : {360, 390, 425, 455})
        for (int x = 2; x <= 638; ++x) ASSERT_EQ(display.pixel(x, y), 4) << x << "," << y;
    for (const int x : {2, 70, 225, 385, 520, 638})
        for (int y = 360; y <= 455; ++y) ASSERT_EQ(display.pixel(x, y), 4) << x << "," << y;
}

} // namespace
} // namespace ohm
