/*
 * Shows the power rating chart on a scripted machine and checks its labels, drawn bodies and
 * palette, and then what a key press restores. With no key in the script the chart keeps waiting
 * until ScriptFinished is thrown, which leaves it on display for inspection. With a key the call
 * returns, and the tests look at the redrawn main screen and the mouse state instead. Mouse clicks
 * must neither close the chart nor be left over for the menu afterwards.
 */
#include "screens/PowerRatingScreen.h"

#include "screens/ScreenHost.h"
#include "support/Golden.h"
#include "support/Regions.h"

#include <gtest/gtest.h>

#include <string>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::centreOf;
using test::readRow;

constexpr PaletteEntry black{0, 0, 0};
// Palette attribute 0 has this colour while the chart is up and goes back to black on closing, so
// the tests use it to tell whether the chart is still showing.
constexpr PaletteEntry chartBackground{46, 38, 53};

class PowerRatingScreenTest : public ::testing::Test {
protected:
    // Expects the exception, so a chart that returns early fails the test that called it.
    void showUntilScriptEnds() { EXPECT_THROW(chart.showPowerRating(), ScriptFinished); }

    test::ScreenHost host;
    Display& display = host.display();
    // The chart gets the host's main screen because closing it ends with that screen being
    // redrawn.
    PowerRatingScreen chart{host.machine, host.mainScreen};
};

TEST_F(PowerRatingScreenTest, ChartMatchesTheReference) {
    showUntilScriptEnds();
    EXPECT_TRUE(test::matchesGolden(display, "power-rating-chart"));
}

TEST_F(PowerRatingScreenTest, BackgroundIsItsOwnWhileShown) {
    // Confirms the starting colour, so that the different one found later must come from the
    // chart.
    ASSERT_EQ(display.palette()[0], black);
    showUntilScriptEnds();
    EXPECT_EQ(display.palette()[0], chartBackground);
    EXPECT_EQ(display.pixel(600, 450), 0) << "the cleared screen is attribute 0";
    EXPECT_FALSE(host.mouse().pointerVisible());
}

TEST_F(PowerRatingScreenTest, LabelsReadBack) {
    showUntilScriptEnds();
    struct Label {
        int row, column, colour;
        const char* text;
    };
    const Label labels[] = {
        {2, 45, 1, "Length"},     {2, 65, 1, "Diameter"},   {5, 30, 8, "1/4 WATT"},       {5, 44, 8, ".250 inch"},
        {5, 64, 8, ".100 inch"},  {9, 30, 8, "1/2 WATT"},   {9, 44, 8, ".390 inch"},      {9, 64, 8, ".125 inch"},
        {14, 30, 8, " 1  WATT"},  {14, 44, 8, ".575 inch"}, {14, 64, 8, ".250 inch"},     {20, 30, 8, " 2  WATT"},
        {20, 44, 8, ".708 inch"}, {20, 64, 8, ".310 inch"}, {27, 35, 1, "Press ANY KEY"},
    };
    for (const Label& label : labels) {
        const std::string text = label.text;
        // The last column is inclusive: "Length" at column 45 has six characters and ends at 50.
        const int last = label.column + static_cast<int>(text.size()) - 1;
        EXPECT_EQ(readRow(display, label.row, label.column, last), text) << label.row << "," << label.column;
        // The attribute is read from the second character because " 1  WATT" and " 2  WATT" start
        // with a blank, which does not show the text colour.
        EXPECT_EQ(display.readCell({label.row, label.column + 1}).attribute, label.colour) << label.text;
    }
}

// Each body is a closed outline in attribute 12, filled in 9, with a lead at either end.
TEST_F(PowerRatingScreenTest, BodiesAreClosedAndFilled) {
    showUntilScriptEnds();
    struct Body {
        int left, top, right, bottom;
    };
    for (const Body body :
         {Body{85, 60, 125, 80}, Body{85, 120, 142, 150}, Body{85, 200, 155, 236}, Body{85, 290, 185, 326}}) {
        // Starts five pixels inside the corner and collects the area bounded by attribute 12; a
        // gap in the outline would let it spread outside and make it too large.
        const auto region = test::regionFrom(display, body.left + 5, body.top + 5, 12);
        // The outline itself is left out on both sides: the first body gives (125 - 85 - 1) * (80
        // - 60 - 1) = 39 * 19 = 741 pixels.
        const int inside = (body.right - body.left - 1) * (body.bottom - body.top - 1);
        EXPECT_EQ(region.size(), static_cast<std::size_t>(inside)) << "body at y " << body.top;
        for (const auto& [x, y] : region) ASSERT_EQ(display.pixel(x, y), 9) << x << "," << y;
        // The leads are probed at half height, y 70 for the first body, at x 65 on the left and x
        // 142 on the right.
        const int middle = (body.top + body.bottom) / 2;
        EXPECT_EQ(display.pixel(body.left - 20, middle), 12) << "left lead of body at y " << body.top;
        EXPECT_EQ(display.pixel(body.right + 17, middle), 12) << "right lead of body at y " << body.top;
    }
}

TEST_F(PowerRatingScreenTest, ButtonsDoNotCloseTheChart) {
    const auto [x, y] = centreOf(1, 12);
    host.backend.click(10ms, x, y, MouseButton::left);
    host.backend.click(300ms, x, y, MouseButton::right);
    // Stops well after the second click, so the chart has had time to react to both buttons before
    // the palette is checked.
    host.backend.stopAt(1000ms);
    showUntilScriptEnds();
    EXPECT_EQ(display.palette()[0], chartBackground);
}

TEST_F(PowerRatingScreenTest, AnyKeyRestoresBlackAndTheMainScreenAndForgetsPresses) {
    // Covers a plain character, a control character and an extended key; the empty readKey at the
    // end shows that no part of the key is left over.
    for (const std::string& key : {std::string(" "), std::string("\r"), test::extendedKey(0x3B)}) {
        test::ScreenHost fresh;
        PowerRatingScreen page{fresh.machine, fresh.mainScreen};
        const auto [x, y] = centreOf(1, 12); // the "Options" title
        // Both clicks come before the key, so their presses and releases are held by the driver
        // while the chart is still up.
        fresh.backend.click(10ms, x, y, MouseButton::left);
        fresh.backend.click(300ms, x, y, MouseButton::right);
        fresh.backend.key(800ms, key);
        ASSERT_NO_THROW(page.showPowerRating());
        // An earlier time would mean that one of the clicks had closed the chart.
        EXPECT_GE(fresh.backend.now(), 800ms);
        EXPECT_EQ(fresh.display().palette()[0], black);
        EXPECT_TRUE(test::matchesGolden(fresh.display(), "main-screen-start"));
        EXPECT_EQ(fresh.pendingButtonCounts(), 0) << "presses on the chart must not reach the menu poll";
        EXPECT_EQ(fresh.mouse().visibilityCounter(), 0);
        EXPECT_EQ(fresh.display().readKey(), "");
    }
}

} // namespace
} // namespace ohm
