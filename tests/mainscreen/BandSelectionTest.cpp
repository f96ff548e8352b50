/*
 * Drives the running program with scripted mouse events and checks how clicks and holds on the
 * four colour bands, or on their columns in the table below, step the band entries. Events are
 * queued on the backend with a time, runScript plays them, and the band indices, the screen text
 * or single pixels are read afterwards. A script can be stopped, extended and run again on the
 * same program, which several tests use to look at the state halfway. The program starts with the
 * indices 2, 9, 1 and 0, and the expected values count from there.
 */
#include "mainscreen/BandSelection.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::readRow;

// The centre pixel of a text cell.
std::pair<int, int> centreOf(int row, int column) { return {(column - 1) * 8 + 4, (row - 1) * 16 + 8}; }

// Gives each test its own program. click only queues a press and its release; nothing happens on
// screen until runScript.
class BandSelectionTest : public ::testing::Test {
protected:
    void click(std::chrono::milliseconds at, int x, int y, MouseButton button = MouseButton::left,
               std::chrono::milliseconds held = 100ms) {
        host.backend.click(at, x, y, button, held);
    }
    BandState bands() const { return host.program.bands(); }

    test::RunningProgram host;
    // Must stay below host: members are initialised in declaration order, and this reference is
    // taken from it.
    Display& display = host.display();
};

TEST_F(BandSelectionTest, EachRegionStepsItsBandOnce) {
    struct Case {
        int row, column;
        BandState after;
        const char* place;
    };
    // Each row differs from the start state {2, 9, 1, 0} in one index, so a click that also moved
    // a neighbouring band fails. Band 2 starts on its last entry, 9, which is why its step shows
    // as 0.
    const Case cases[] = {
        {10, 26, {3, 9, 1, 0}, "band 1, top left cell"},
        {14, 30, {3, 9, 1, 0}, "band 1, bottom right cell"},
        {25, 10, {3, 9, 1, 0}, "first-figure column"},
        {28, 27, {3, 9, 1, 0}, "first-figure column corner"},
        {12, 35, {2, 0, 1, 0}, "band 2"},
        {26, 40, {2, 0, 1, 0}, "second-figure column"},
        {12, 43, {2, 9, 2, 0}, "band 3"},
        {27, 60, {2, 9, 2, 0}, "multiplier column"},
        {12, 58, {2, 9, 1, 1}, "band 4"},
        {26, 79, {2, 9, 1, 1}, "tolerance column"},
    };
    for (const Case& c : cases) {
        // A new program for each case, since steps add up within one program.
        test::RunningProgram fresh;
        const auto [x, y] = centreOf(c.row, c.column);
        fresh.backend.click(10ms, x, y);
        fresh.runScript();
        const BandState b = fresh.program.bands();
        EXPECT_EQ(b.firstIndex, c.after.firstIndex) << c.place;
        EXPECT_EQ(b.secondIndex, c.after.secondIndex) << c.place;
        EXPECT_EQ(b.multiplierIndex, c.after.multiplierIndex) << c.place;
        EXPECT_EQ(b.toleranceIndex, c.after.toleranceIndex) << c.place;
    }
}

TEST_F(BandSelectionTest, GapsAndOtherRowsDoNothing) {
    // Most of these cells touch a region's border: band 1 answers in rows 10 to 14 and columns 26
    // to 30, so rows 9 and 15 and columns 25 and 31 are tried.
    const std::pair<int, int> cells[] = {
        {9, 27},  {15, 27}, {12, 25}, {12, 31}, {12, 32}, {12, 38}, {12, 41}, {12, 46}, {12, 55}, {12, 61},
        {24, 20}, {26, 9},  {26, 28}, {26, 29}, {26, 48}, {26, 49}, {26, 66}, {26, 80}, {29, 20}, {20, 35},
    };
    std::chrono::milliseconds at = 10ms;
    for (const auto& [row, column] : cells) {
        const auto [x, y] = centreOf(row, column);
        click(at, x, y);
        // The left click is released 100 ms after its press, so the right one, 200 ms later, is a
        // press by itself and not both buttons together.
        click(at + 200ms, x, y, MouseButton::right);
        at += 400ms;
    }
    // Taken before the script runs, so it covers whatever the clicks draw. Comparing it afterwards
    // also catches a repaint that leaves the picture as it was.
    const auto before = display.changeCount();
    host.runScript();
    const BandState b = bands();
    EXPECT_EQ(b.firstIndex, 2);
    EXPECT_EQ(b.secondIndex, 9);
    EXPECT_EQ(b.multiplierIndex, 1);
    EXPECT_EQ(b.toleranceIndex, 0);
    EXPECT_EQ(display.changeCount(), before) << "nothing is drawn";
}

TEST_F(BandSelectionTest, StepsWrapAtBothEnds) {
    // Left from the start entries to the last and over; right from the first back to the last.
    const auto [firstX, firstY] = centreOf(12, 28);
    const auto [multX, multY] = centreOf(12, 43);
    const auto [tolX, tolY] = centreOf(12, 58);
    std::chrono::milliseconds at = 10ms;
    // Moves the shared time on by 200 ms per click, so successive calls queue one after another
    // and each 100 ms press is over before the next begins.
    auto clicks = [&](int x, int y, int count, MouseButton button) {
        for (int i = 0; i < count; ++i, at += 200ms) click(at, x, y, button);
    };
    clicks(firstX, firstY, 8, MouseButton::left); // 2 -> 9 -> 0
    clicks(multX, multY, 8, MouseButton::left);   // 1 -> 8 -> 0
    clicks(tolX, tolY, 4, MouseButton::left);     // 0 -> 3 -> 0
    // By now the last click has been released. The program stops here with its state kept, and the
    // right clicks below go on from index 0.
    host.backend.stopAt(at);
    host.runScript();
    EXPECT_EQ(bands().firstIndex, 0);
    EXPECT_EQ(bands().multiplierIndex, 0);
    EXPECT_EQ(bands().toleranceIndex, 0);

    clicks(firstX, firstY, 1, MouseButton::right);
    clicks(multX, multY, 1, MouseButton::right);
    clicks(tolX, tolY, 1, MouseButton::right);
    host.backend.stopWhenDone();
    host.runScript();
    EXPECT_EQ(bands().firstIndex, 9);
    EXPECT_EQ(bands().multiplierIndex, 8);
    EXPECT_EQ(bands().toleranceIndex, 3);
    EXPECT_EQ(display.pixel(475, 206), 2) << "tolerance RED";
}

TEST_F(BandSelectionTest, BothButtonsKeepTheIndexButRepaint) {
    display.setPixel(240, 200, 9); // a stray pixel inside band 1
    // Both pressed in a gap, then moved onto band 1 while held.
    const auto [gapX, gapY] = centreOf(12, 32);
    const auto [x, y] = centreOf(12, 28);
    // The pointer is in the gap for both presses; on the band, the left button would be alone for
    // 10 ms and step it. Both releases carry the same time for the same reason.
    host.backend.move(10ms, gapX, gapY);
    host.backend.press(10ms, MouseButton::left);
    host.backend.press(20ms, MouseButton::right);
    host.backend.move(40ms, x, y);
    host.backend.release(60ms, MouseButton::left);
    host.backend.release(60ms, MouseButton::right);
    host.runScript();
    EXPECT_EQ(bands().firstIndex, 2);
    EXPECT_EQ(display.pixel(240, 200), 2) << "the band was filled again";
}

TEST_F(BandSelectionTest, MiddleButtonDoesNothing) {
    const auto [x, y] = centreOf(12, 28);
    click(10ms, x, y, MouseButton::middle);
    host.backend.move(300ms, x, y);
    // The middle button goes down before the left and comes up after it, so the left button is
    // never down alone over the band.
    host.backend.press(300ms, MouseButton::middle);
    host.backend.press(310ms, MouseButton::left);
    host.backend.release(400ms, MouseButton::left);
    host.backend.release(400ms, MouseButton::middle);
    host.runScript();
    EXPECT_EQ(bands().firstIndex, 2);
}

TEST_F(BandSelectionTest, HoldingRepeatsAtAHumanPace) {
    const auto [x, y] = centreOf(26, 40); // second figure, 9
    click(10ms, x, y, MouseButton::left, 100ms);
    host.backend.stopAt(500ms);
    host.runScript();
    EXPECT_EQ(bands().secondIndex, 0) << "a short click steps once";

    // Held for one second: at once, after the first delay, then at every interval before the release.
    const auto hold = 1000ms;
    click(1000ms, x, y, MouseButton::left, hold);
    host.backend.stopWhenDone();
    host.runScript();
    // The first step comes with the press and the second after the delay; this counts the rest.
    // Taking off 1 ms leaves out a repeat that would fall exactly on the release. With a delay of
    // 400 ms and an interval of 150 ms, for instance, 599 / 150 gives 3, five steps in all. The
    // expectation has no wrap, so it holds while the total stays below 10.
    const auto repeats = (hold - BandSelection::firstRepeatDelay - 1ms) / BandSelection::repeatInterval;
    EXPECT_EQ(bands().secondIndex, 0 + 1 + 1 + repeats);
}

// A hold that begins after a release is a fresh press wherever it began: sliding from a gap
// onto the band stepped last steps at once, then after the first delay, then at every interval,
// whenever that band's last step was.
TEST(BandSelectionPace, ANewHoldStartsAFreshPaceAfterARelease) {
    struct Case {
        const char* name;
        std::chrono::milliseconds pressInGap, slideOn;
    };
    const Case cases[] = {
        {"a hold begun in a gap 3 s after a click", 3000ms, 3100ms},
        {"a slide that arrives within the first delay of the old step", 150ms, 200ms},
    };
    using P = BandSelection;
    // Steps of the hold `held` after the slide while the button stays down.
    auto stepsAfter = [](std::chrono::milliseconds held) {
        if (held < P::firstRepeatDelay) return 1L;
        return 2L + static_cast<long>((held - P::firstRepeatDelay) / P::repeatInterval);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RunningProgram host;
        const auto [bandX, bandY] = centreOf(12, 28); // band 1, RED
        const auto [gapX, gapY] = centreOf(12, 32);
        host.backend.click(10ms, bandX, bandY); // one step, released after 100 ms
        // The move is queued ahead of the press with the same time, so the button goes down in the
        // gap and not on the band the pointer has just left.
        host.backend.move(c.pressInGap, gapX, gapY);
        host.backend.press(c.pressInGap, MouseButton::left);
        host.backend.move(c.slideOn, bandX, bandY);
        const auto release = c.slideOn + 1000ms;
        host.backend.release(release, MouseButton::left);
        // Plays the same program on to a later time and reads band 1. The calls below use rising
        // times, so each continues from the one before.
        auto indexAt = [&](std::chrono::milliseconds at) {
            host.backend.stopAt(at);
            host.runScript();
            return host.program.bands().firstIndex;
        };
        EXPECT_EQ(indexAt(c.slideOn - 1ms), 3) << "the click, then nothing in the gap";
        // The times sit on both sides of a step, such as 399 and 400 ms, so a step that comes
        // early or late by a millisecond shows.
        for (const auto held : {0ms, 399ms, 400ms, 549ms, 550ms, 700ms, 999ms})
            EXPECT_EQ(indexAt(c.slideOn + held), 3 + stepsAfter(held)) << held.count() << " ms after the slide";
        host.backend.stopWhenDone();
        host.runScript();
        EXPECT_EQ(host.program.bands().firstIndex, (3 + stepsAfter(999ms)) % 10);
    }
}

// Both regions belong to band 1, so the count shows that the pace follows the region and not the
// band: 2 to 3 on the press, 3 to 4 on arrival in the table, although the button never came up and
// the second stay lasts only 50 ms.
TEST_F(BandSelectionTest, MovingOntoAnotherRegionStepsAtOnce) {
    const auto [x1, y1] = centreOf(12, 28);
    const auto [x2, y2] = centreOf(26, 20); // band 1 in the table: another region
    host.backend.move(10ms, x1, y1);
    host.backend.press(10ms, MouseButton::left);
    host.backend.move(100ms, x2, y2);
    host.backend.release(150ms, MouseButton::left);
    host.runScript();
    EXPECT_EQ(bands().firstIndex, 4);
}

TEST_F(BandSelectionTest, ValueAndTableFollowTheBands) {
    const auto [x, y] = centreOf(12, 35);   // band 2: WHITE -> BLACK, 290 -> 200
    const auto [tx, ty] = centreOf(26, 20); // band 1 in the table: RED -> ORANGE, 200 -> 300
    click(10ms, x, y);
    click(300ms, tx, ty);
    host.runScript();
    EXPECT_EQ(host.program.ohmsText(), " 300");
    EXPECT_EQ(readRow(display, 21, 40, 47), "300.00 \xEA");
    EXPECT_EQ(readRow(display, 26, 19, 19), "3");
    // The cells are read past the end of the name, so leftovers of a longer one would show. ORANGE
    // begins at column 17, one cell before the RED it replaces.
    EXPECT_EQ(readRow(display, 28, 17, 24), "ORANGE  ");
    EXPECT_EQ(readRow(display, 28, 37, 44), "BLACK   ");
    EXPECT_EQ(display.pixel(295, 206), 0);
    EXPECT_EQ(display.pixel(235, 206), 6);
    EXPECT_TRUE(host.mouse().pointerVisible());
}

TEST_F(BandSelectionTest, ToleranceStepKeepsTheValueAndTheOutline) {
    const auto [x, y] = centreOf(12, 58);
    // Four steps go once round the four tolerance entries, so the band has been filled in each of
    // its colours and ends on the one it started with.
    for (int i = 0; i < 4; ++i) click(10ms + i * 200ms, x, y);
    host.runScript();
    EXPECT_EQ(bands().toleranceIndex, 0);
    EXPECT_EQ(host.program.ohmsText(), " 290");
    EXPECT_EQ(readRow(display, 21, 40, 45), "290.00");
    EXPECT_EQ(display.pixel(430, 285), 12);
    EXPECT_EQ(display.pixel(450, 205), 12);
    EXPECT_EQ(display.pixel(490, 205), 12);
    EXPECT_EQ(display.pixel(475, 206), 0);
}

// Every tolerance step draws the fourth band's edges again: with them wiped off the screen
// before each step, the step brings them back and its fill stays inside the band, so the
// picture is the one of a program whose edges were never touched.
TEST(BandSelectionToleranceEdges, EachToleranceStepRedrawsTheEdgesBeforeTheFill) {
    test::RunningProgram wiped;
    test::RunningProgram untouched;
    Display& display = wiped.display();
    const auto [x, y] = centreOf(12, 58); // band 4
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(testing::Message() << "tolerance step " << step);
        // The two half-ellipses at 430 and 470, between the body's top and bottom edges.
        int erased = 0;
        // Wipes outline pixels only, in the columns the two edges of band 4 cover. A fill that ran
        // before they were drawn again would spill through the gaps.
        for (int py = 126; py <= 284; ++py)
            for (int px = 430; px <= 490; ++px)
                if (display.pixel(px, py) == 12) display.setPixel(px, py, 0), ++erased;
        // Without this the test could pass with nothing wiped. Rows 126 to 284 are 159 rows,
        // crossed by two edges.
        ASSERT_GE(erased, 2 * 159) << "both edges, a pixel on every row at least";
        const auto at = std::chrono::milliseconds{step * 1000};
        // Both programs get the same click at the same time, so the wiped edges are the one
        // difference between them.
        for (test::RunningProgram* host : {&wiped, &untouched}) {
            host->backend.click(at, x, y);
            host->runScript();
        }
        EXPECT_EQ(wiped.program.bands().toleranceIndex, step % 4);
        EXPECT_EQ(int{display.pixel(450, 205)}, 12) << "left edge of band 4";
        EXPECT_EQ(int{display.pixel(490, 205)}, 12) << "right edge of band 4";
        EXPECT_EQ(int{display.pixel(495, 206)}, 0) << "the strip right of band 4";
        EXPECT_EQ(int{display.pixel(475, 100)}, 0) << "above the body";
        int differing = 0;
        for (int py = 0; py < 480; ++py)
            for (int px = 0; px < 640; ++px) differing += display.pixel(px, py) != untouched.display().pixel(px, py);
        EXPECT_EQ(differing, 0) << "pixels that differ from the untouched picture";
    }
}

TEST_F(BandSelectionTest, FocusLossEndsAHold) {
    const auto [x, y] = centreOf(12, 28);
    host.backend.move(10ms, x, y);
    host.backend.press(10ms, MouseButton::left);
    // No release is queued, so only the loss of focus can end this hold.
    host.backend.loseFocus(100ms);
    host.backend.stopAt(2000ms);
    host.runScript();
    EXPECT_EQ(bands().firstIndex, 3) << "one step, no repeats after the focus went";

    // A press right after the focus came back is a fresh press, even in the same instant.
    host.backend.press(3000ms, MouseButton::left);
    host.backend.loseFocus(3000ms);
    host.backend.press(3000ms, MouseButton::left);
    host.backend.release(3100ms, MouseButton::left);
    host.backend.stopWhenDone();
    host.runScript();
    EXPECT_EQ(bands().firstIndex, 5);
}

} // namespace
} // namespace ohm
