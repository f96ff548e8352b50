/*
 * Drives the whole program through its main loop with scripted mouse and key input, then looks at
 * the screen, the menu state and the exit status. A test writes timed events to the backend, calls
 * run() and checks; stopAt() ends a run part way, so the state in between can be read before more
 * events are added and run() is called again. Script times therefore go on rising across the runs
 * of one test. The last test needs no machine: it feeds events straight to the command dispatch
 * and records which callback ran.
 */
#include "app/CommandDispatch.h"
#include "platform/ProgramExit.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <optional>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::extendedKey;
using test::readRow;

constexpr int altD = 32, altA = 30, altO = 24, altQ = 16, altI = 23, altP = 25;

// The centre pixel of a text cell.
std::pair<int, int> centreOf(int row, int column) { return {(column - 1) * 8 + 4, (row - 1) * 16 + 8}; }

class ProgramRunTest : public ::testing::Test {
protected:
    // Runs the main loop until the script is done or the program ends; the exit status if it did.
    std::optional<int> run() {
        try {
            host.runScript();
        } catch (const ProgramExit& exit) {
            return exit.status;
        }
        return std::nullopt;
    }

    // Copies the frame out, so that a picture taken before run() is still the old one when the two
    // are compared.
    std::vector<std::uint8_t> pixels() {
        const FrameView frame = display.frame();
        return {frame.pixels.begin(), frame.pixels.end()};
    }

    test::RunningProgram host;
    // Both references point into host, which must stay declared above them: members are
    // initialised in the order of their declaration.
    Display& display = host.display();
    HeadlessBackend& script = host.backend;
};

TEST_F(ProgramRunTest, APullDownOpensOnAPressAndADragChoosesOnTheRelease) {
    const auto start = pixels();
    const auto [optionsX, optionsY] = centreOf(1, 12);
    const auto [powerX, powerY] = centreOf(3, 14);
    script.move(10ms, optionsX, optionsY);
    script.press(10ms, MouseButton::left);
    // Ends the first run with the button still down, so the open pull-down can be read; the drag
    // goes on in the second run from 150 ms.
    script.stopAt(100ms);
    ASSERT_FALSE(run());
    EXPECT_EQ(readRow(display, 2, 11, 26), " Info           ");
    EXPECT_EQ(readRow(display, 3, 11, 26), " Power Rating   ");
    EXPECT_EQ(readRow(display, 4, 11, 26), " Quit           ");
    EXPECT_EQ(display.readCell({2, 12}).attribute, 1);

    // Over the other title, then down to an item of the open one.
    const auto [deskX, deskY] = centreOf(1, 2);
    script.move(150ms, deskX, deskY);
    script.move(200ms, powerX, powerY);
    script.release(250ms, MouseButton::left);
    script.key(400ms, "x"); // closes the chart
    script.stopWhenDone();
    ASSERT_FALSE(run());
    EXPECT_EQ(pixels(), start) << "the chart ran and the main screen came back as it was";
    // The pixels are compared as bytes apart from the palette, so a palette the chart left changed
    // would not show there.
    EXPECT_EQ(display.palette()[0], (PaletteEntry{0, 0, 0}));
}

TEST_F(ProgramRunTest, AQuickClickOnATitleOpensAndClosesItsPullDown) {
    const auto start = pixels();
    const auto [x, y] = centreOf(1, 2);
    script.click(10ms, x, y);
    ASSERT_FALSE(run());
    // 0 means that none is open; Desk is 1 and Options 2, as the key test below shows.
    EXPECT_EQ(host.program.menuBar().openMenu, 0);
    EXPECT_EQ(pixels(), start);
}

TEST_F(ProgramRunTest, KeysOpenAndCloseThePullDowns) {
    const auto start = pixels();
    script.key(10ms, extendedKey(altO));
    script.stopAt(50ms);
    ASSERT_FALSE(run());
    EXPECT_EQ(host.program.menuBar().openMenu, 2);
    EXPECT_EQ(readRow(display, 4, 11, 26), " Quit           ");

    script.key(60ms, extendedKey(altD)); // switches to Desk
    script.stopAt(100ms);
    ASSERT_FALSE(run());
    EXPECT_EQ(host.program.menuBar().openMenu, 1);
    EXPECT_EQ(readRow(display, 2, 1, 16), " About          ");
    EXPECT_EQ(readRow(display, 3, 11, 26), std::string(16, ' '));

    script.key(110ms, "\x1b");
    script.key(120ms, "q"); // a key the menus do not use changes nothing
    script.stopWhenDone();
    ASSERT_FALSE(run());
    EXPECT_EQ(host.program.menuBar().openMenu, 0);
    EXPECT_EQ(pixels(), start);
}

TEST_F(ProgramRunTest, EveryItemRunsItsScreenAndComesBack) {
    struct Case {
        std::vector<int> keys;
        const char* screen;
    };
    const Case cases[] = {
        {{altD, altA}, "About"},
        {{altO, altI}, "Info"},
        {{altO, altP}, "Power Rating"},
        {{altO, altQ}, "Quit, answered no"},
    };
    for (const Case& c : cases) {
        test::RunningProgram fresh;
        const FrameView frame = fresh.display().frame();
        const std::vector<std::uint8_t> start(frame.pixels.begin(), frame.pixels.end());
        auto at = 10ms;
        // `at` grows before each key: the two keys come at 20 and 30 ms, the "n" at 130 ms. It
        // answers the question of Quit and closes the other three screens.
        for (const int key : c.keys) fresh.backend.key(at += 10ms, extendedKey(key));
        fresh.backend.key(at + 100ms, "n");
        try {
            fresh.runScript();
        } catch (const ProgramExit&) {
            ADD_FAILURE() << c.screen << " ended the program";
        }
        const FrameView after = fresh.display().frame();
        EXPECT_TRUE(std::equal(start.begin(), start.end(), after.pixels.begin())) << c.screen;
        EXPECT_TRUE(fresh.mouse().pointerVisible()) << c.screen;
    }
}

TEST_F(ProgramRunTest, ConfirmedQuitEndsWithStatusZeroOnAClearedTextScreen) {
    const auto [optionsX, optionsY] = centreOf(1, 12);
    const auto [quitX, quitY] = centreOf(4, 13);
    script.move(10ms, optionsX, optionsY);
    script.press(10ms, MouseButton::left);
    script.move(50ms, quitX, quitY);
    script.release(60ms, MouseButton::left);
    script.key(200ms, "Y");
    // An empty optional is not equal to 0, so a program that went on running fails here too.
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(script.screenOpen());
    EXPECT_FALSE(display.inGraphicsMode());
    EXPECT_EQ(script.capturedTerminal().clears(), 1);
}

TEST_F(ProgramRunTest, TheCloseButtonEndsWithStatusZero) {
    script.requestQuit(30ms);
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(script.screenOpen());
    EXPECT_EQ(script.capturedTerminal().clears(), 1);
}

TEST_F(ProgramRunTest, IdleLoopChangesNothingAndPresentsOnlyChanges) {
    script.stopAt(5000ms);
    const auto start = pixels();
    ASSERT_FALSE(run());
    EXPECT_EQ(pixels(), start);
    EXPECT_EQ(script.presents(), 1) << "one frame for the start screen, none while idle";
    EXPECT_TRUE(script.pointerShown());
    // A look every 50 ms makes 100 waits in the 5000 ms; a loop that never waited would stay at 0.
    EXPECT_GE(script.waits(), 100) << "the loop yields between passes";
}

TEST(CommandDispatch, RunsOnlyTheScreenOfTheChosenItemByItsExactText) {
    MenuDefinition menus;
    menus.menuItems = {{"About", "", "", ""}, {"Info", "Power Rating", "Quit", ""}};
    std::string ran;
    // The callbacks stand in the order info, quit, about, power, which is not the order of the
    // menus; a swapped pair shows up as the wrong word in `ran`.
    CommandDispatch dispatch(
        menus, {[&] { ran += "info;"; }, [&] { ran += "quit;"; }, [&] { ran += "about;"; }, [&] { ran += "power;"; }});
    struct Case {
        const char* event;
        std::int16_t menu, item;
        const char* runs;
    };
    // Menu and item count from 1: 2,2 finds "Power Rating" and runs power. 2,4 hits an empty text,
    // 3,1 and 0,0 and -1,9 lie outside the menus, and the last four rows carry an event other than
    // menuchoice; none of these may run a callback.
    const Case cases[] = {
        {"menuchoice", 1, 1, "about;"}, {"menuchoice", 2, 1, "info;"}, {"menuchoice", 2, 2, "power;"},
        {"menuchoice", 2, 3, "quit;"},  {"menuchoice", 2, 4, ""},      {"menuchoice", 3, 1, ""},
        {"menuchoice", 0, 0, ""},       {"menuchoice", -1, 9, ""},     {"menuchoicex", 2, 1, ""},
        {"MenuChoice", 2, 1, ""},       {"menuopen", 2, 1, ""},        {"", 2, 1, ""},
    };
    for (const Case& c : cases) {
        ran.clear();
        // A word that is no menu event is a key handed back, as the poll would report it.
        const std::string word = c.event;
        const MenuEvent event = word == "menuchoice" ? MenuEvent{MenuEventKind::menuChoice, {}}
                                : word == "menuopen" ? MenuEvent{MenuEventKind::menuOpen, {}}
                                : word.empty()       ? MenuEvent{}
                                                     : MenuEvent{MenuEventKind::key, word};
        ASSERT_EQ(event.word(), word);
        dispatch.dispatch(event, c.menu, c.item);
        EXPECT_EQ(ran, c.runs) << c.event << " " << c.menu << "," << c.item;
    }
}

} // namespace
} // namespace ohm
