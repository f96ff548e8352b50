/*
 * Feeds keys and mouse actions to pollMenu and checks the event it returns, the outputs it writes,
 * the open menu and the drawn pull-down. A poll reports one event, looking for a waiting key
 * first, then for a press of the left button, its release, and last a press of the right button.
 * The bar structure carries the open menu from one poll to the next, while presses and releases
 * wait in the mouse's counters until a poll asks for them. A table runs single transitions, and
 * the tests around it cover sequences, the edges of slots and items, and unusual models.
 */
#include "menu/MenuFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace ohm {
namespace {

using test::extendedKey;
using test::MenuFixture;
using test::readRow;
using test::startColours;

// Scan codes of the hot letters of the start-up menus.
constexpr int altA = 30, altD = 32, altI = 23, altO = 24, altP = 25, altQ = 16, altZ = 44;

// Values the poll never writes, so an output it leaves alone shows as this.
constexpr std::int16_t unchanged = -99;

// What the last poll wrote, kept as a copy so that a test can check each output after the event.
struct Outputs final {
    std::int16_t menu = unchanged;
    std::int16_t item = unchanged;
    std::int16_t button = unchanged;
    std::int16_t row = unchanged;
    std::int16_t column = unchanged;
};

// The members are public because the functions in the transition table call them from outside the
// class.
class MenuPollTest : public MenuFixture {
public:
    // One poll with every output preset to `unchanged`.
    std::string poll() {
        // Preset on each call, so a value left by an earlier poll cannot pass for a new one.
        MenuPollOutputs outputs{unchanged, unchanged, unchanged};
        MouseSnapshot pointer;
        pointer.mouseRow = pointer.mouseColumn = unchanged;
        const MenuEvent event = menuPoll.pollMenu(outputs, pointer);
        out = {outputs.menuNumber, outputs.itemNumber, outputs.button, pointer.mouseRow, pointer.mouseColumn};
        // The word is an event name such as "menuopen", the text of a key that the menus did not
        // use, or empty when nothing happened.
        return event.word();
    }
    void altKey(int scanCode) { display.pushKey(extendedKey(scanCode)); }
    // The left button went down at (row, column) and that press was already reported.
    void heldSince(int row, int column) {
        pressAt(row, column);
        // Function 5 returns the count of left presses and sets it back to zero, so the next poll
        // finds no new press and goes on to the release.
        mouse.call({.ax = 5, .bx = 0});
    }
    // Works on the start menus: title 1 opens with Alt+D, and any other number sends Alt+O for
    // title 2. It uses up one poll, so out then holds the outputs of the opening.
    void openWithKey(int title) {
        altKey(title == 1 ? altD : altO);
        ASSERT_EQ(poll(), "menuopen");
        ASSERT_EQ(bar.openMenu, title);
    }

    // Shares the fixture's objects, which exist before it because a base class is built before the
    // members of the derived one.
    MenuPoll menuPoll{display, mouse, bar, model};
    Outputs out;
};

// One step: the menu open before, the input, and what a single poll must give. A menu of zero
// means that none is open, and an output set to unchanged is one that the poll must not write.
struct Transition final {
    const char* name;
    int openBefore;
    std::function<void(MenuPollTest&)> input;
    int openAfter;
    std::string event;
    int menu, item, button, row, column;
};

// Named by its row, not printed byte by byte.
void PrintTo(const Transition& transition, std::ostream* out) { *out << transition.name; }

// Adds the parameter here and not in the common fixture, so the plain tests can use MenuPollTest
// without one.
class MenuTransitionTest : public MenuPollTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(MenuTransitionTest, GivesItsEventOutputsAndScreen) {
    const Transition& t = GetParam();
    // This poll fills out as well, but the poll under test replaces it.
    if (t.openBefore != 0) openWithKey(t.openBefore);

    t.input(*this);
    EXPECT_EQ(poll(), t.event);
    EXPECT_EQ(bar.openMenu, t.openAfter);
    EXPECT_EQ(out.menu, t.menu);
    EXPECT_EQ(out.item, t.item);
    EXPECT_EQ(out.button, t.button);
    EXPECT_EQ(out.row, t.row);
    EXPECT_EQ(out.column, t.column);
    // Compares the drawn area too, so a box left behind shows even when the event and outputs are
    // right.
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(t.openAfter));
}

// After the input come the menu open afterwards, the event, and the expected menu, item, button,
// row and column. An item's number is its row less one, so a release on row 4 chooses item 3,
// while opening gives item 0. Choosing and closing leave no menu open, whereas a press elsewhere
// keeps the pull-down until the release. Keys leave button, row and column unwritten; the mouse
// gives button 0 for left and 1 for right.
const Transition transitions[] = {
    {"PressOnATitle", 0, [](MenuPollTest& f) { f.pressAt(1, 3); }, 1, "menuopen", 1, 0, 0, 1, 3},
    {"AltTitleLetter", 0, [](MenuPollTest& f) { f.altKey(altO); }, 2, "menuopen", 2, 0, unchanged, unchanged,
     unchanged},
    {"PressElsewhereClosed", 0, [](MenuPollTest& f) { f.pressAt(10, 5); }, 0, "mousedown", unchanged, unchanged, 0, 10,
     5},
    {"ReleaseClosed", 0, [](MenuPollTest& f) { f.heldSince(10, 5), f.releaseAt(12, 7); }, 0, "mouseup", unchanged,
     unchanged, 0, 12, 7},
    {"ReleaseOnAnItem", 2, [](MenuPollTest& f) { f.heldSince(1, 15), f.releaseAt(4, 15); }, 0, "menuchoice", 2, 3, 0, 4,
     15},
    {"ReleaseOnTheFirstItemAtTheSlotsEdge", 2, [](MenuPollTest& f) { f.heldSince(1, 15), f.releaseAt(2, 20); }, 0,
     "menuchoice", 2, 1, 0, 2, 20},
    {"ReleaseElsewhere", 2, [](MenuPollTest& f) { f.heldSince(1, 15), f.releaseAt(10, 15); }, 0, "menuclose", 2,
     unchanged, 0, 10, 15},
    {"Esc", 2, [](MenuPollTest& f) { f.display.pushKey("\x1b"); }, 0, "menuclose", 2, unchanged, unchanged, unchanged,
     unchanged},
    {"AltItemLetter", 2, [](MenuPollTest& f) { f.altKey(altP); }, 0, "menuchoice", 2, 2, unchanged, unchanged,
     unchanged},
    {"AltOnlyItemLetter", 1, [](MenuPollTest& f) { f.altKey(altA); }, 0, "menuchoice", 1, 1, unchanged, unchanged,
     unchanged},
    {"AltOpenTitleLetter", 2, [](MenuPollTest& f) { f.altKey(altO); }, 0, "menuclose", 2, unchanged, unchanged,
     unchanged, unchanged},
    {"AltOtherTitleLetter", 2, [](MenuPollTest& f) { f.altKey(altD); }, 1, "menuopen", 1, 0, unchanged, unchanged,
     unchanged},
    {"PressOnAnotherTitle", 2, [](MenuPollTest& f) { f.pressAt(1, 5); }, 1, "menuopen", 1, 0, 0, 1, 5},
    {"PressOnTheOpenTitle", 2, [](MenuPollTest& f) { f.pressAt(1, 15); }, 2, "menuopen", 2, 0, 0, 1, 15},
    {"PressElsewhereOpen", 2, [](MenuPollTest& f) { f.pressAt(10, 5); }, 2, "mousedown", unchanged, unchanged, 0, 10,
     5},
    {"RightPressClosed", 0, [](MenuPollTest& f) { f.pressAt(7, 9, MouseButton::right); }, 0, "mousedown", unchanged,
     unchanged, 1, 7, 9},
    {"RightPressOpen", 1, [](MenuPollTest& f) { f.pressAt(7, 9, MouseButton::right); }, 1, "mousedown", unchanged,
     unchanged, 1, 7, 9},
    {"OtherKeyClosed", 0, [](MenuPollTest& f) { f.display.pushKey("x"); }, 0, "x", unchanged, unchanged, unchanged,
     unchanged, unchanged},
    {"OtherKeyOpen", 2, [](MenuPollTest& f) { f.display.pushKey("\r"); }, 2, "\r", unchanged, unchanged, unchanged,
     unchanged, unchanged},
    {"AltLetterOfNothing", 2, [](MenuPollTest& f) { f.altKey(altZ); }, 2, extendedKey(altZ), unchanged, unchanged,
     unchanged, unchanged, unchanged},
};

// GoogleTest needs these names to be unique and made of letters, digits or underscores, which
// limits what a row may be called.
INSTANTIATE_TEST_SUITE_P(Menu, MenuTransitionTest, ::testing::ValuesIn(transitions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPollTest, KeyboardChoicesWithTheStartMenus) {
    altKey(altD);
    EXPECT_EQ(poll(), "menuopen");
    EXPECT_EQ(out.menu, 1);
    EXPECT_EQ(out.item, 0);
    altKey(altA);
    EXPECT_EQ(poll(), "menuchoice");
    EXPECT_EQ(out.menu, 1);
    EXPECT_EQ(out.item, 1);

    altKey(altO);
    EXPECT_EQ(poll(), "menuopen");
    // The letter of the title that is already open closes it again without a choice.
    altKey(altO);
    EXPECT_EQ(poll(), "menuclose");
    EXPECT_EQ(out.menu, 2);

    altKey(altO);
    poll();
    // Quit is the third item of Options, so its letter gives item 3.
    altKey(altQ);
    EXPECT_EQ(poll(), "menuchoice");
    EXPECT_EQ(out.menu, 2);
    EXPECT_EQ(out.item, 3);
    EXPECT_EQ(bar.openMenu, 0);
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(0));
}

TEST_F(MenuPollTest, KeysTheMenusDoNotUseComeBackUnchanged) {
    const std::string keys[] = {
        "\x1b",
        "\r",
        "a",
        extendedKey(72),
        extendedKey(59),
        extendedKey(15),
        extendedKey(26),
        extendedKey(29),
        extendedKey(39),
        extendedKey(43),
        extendedKey(51),
        extendedKey(altI),
    };
    for (const std::string& key : keys) {
        display.pushKey(key);
        EXPECT_EQ(poll(), key);
        EXPECT_EQ(bar.openMenu, 0);
        EXPECT_EQ(out.menu, unchanged);
        // Unwritten mouse outputs show that a poll which returns a key does not get as far as the
        // mouse.
        EXPECT_EQ(out.button, unchanged);
        EXPECT_EQ(out.row, unchanged);
    }
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(0));
}

TEST_F(MenuPollTest, AltLettersComeFromTheThreeLetterRows) {
    // One title per letter row end, so each row's first and last scan code must find its title.
    EXPECT_EQ(model.initMenus({"Q", "P", "A", "L", "Z", "M"}, {}, {}), 1);
    model.showMenuBar();
    // Listed in the order of the titles. Nothing closes a menu between the polls, so from the
    // second letter on each one must switch from the open pull-down to its own.
    const int scanCodes[] = {16, 25, 30, 38, 44, 50};
    for (int title = 1; title <= 6; ++title) {
        altKey(scanCodes[title - 1]);
        EXPECT_EQ(poll(), "menuopen") << title;
        EXPECT_EQ(out.menu, title);
    }
}

TEST_F(MenuPollTest, APressOnTheBarOpensOnlyTheTitleUnderIt) {
    // Column 10 is the last of title 1's slot, and column 11 is the first of title 2's.
    pressAt(1, 10);
    EXPECT_EQ(poll(), "menuopen");
    EXPECT_EQ(out.menu, 1);
    // A release off the items closes the pull-down in the poll that follows, so the next press
    // starts with no menu open.
    mouse.releaseAll();
    poll();

    pressAt(1, 11);
    EXPECT_EQ(poll(), "menuopen");
    EXPECT_EQ(out.menu, 2);
    mouse.releaseAll();
    poll();

    // Right of the last title nothing opens, and the same call looks for a release.
    mouse.movePointer(xOf(21), yOf(1));
    mouse.pressButton(MouseButton::left);
    mouse.releaseButton(MouseButton::left);
    EXPECT_EQ(poll(), "mouseup");
    EXPECT_EQ(out.button, 0);
    EXPECT_EQ(out.row, 1);
    EXPECT_EQ(out.column, 21);
    pressAt(1, 80);
    EXPECT_EQ(poll(), "") << "no release waiting: on to the right button";
    EXPECT_EQ(out.button, 1);
    EXPECT_EQ(bar.openMenu, 0);
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(0));
}

TEST_F(MenuPollTest, AReleaseOffTheItemsChoosesNothing) {
    // The items of title 2 are on rows 2..4. In turn these places lie below the last item, inside
    // the drawn box but right of the slot's columns 11..20, on the bar, and left of the slot.
    const struct { int row, column; } releases[] = {{5, 15}, {3, 23}, {1, 15}, {3, 10}};
    for (const auto& at : releases) {
        pressAt(1, 15);
        ASSERT_EQ(poll(), "menuopen");
        releaseAt(at.row, at.column);
        EXPECT_EQ(poll(), "menuclose") << at.row << "," << at.column;
        EXPECT_EQ(out.menu, 2);
        EXPECT_EQ(out.item, unchanged);
        EXPECT_EQ(pullDownArea(), expectedPullDownArea(0));
    }
}

TEST_F(MenuPollTest, AKeyIsReadBeforeTheMouse) {
    pressAt(1, 3);
    // The key arrives after the press and is still reported first.
    display.pushKey("x");
    EXPECT_EQ(poll(), "x");
    EXPECT_EQ(out.button, unchanged);
    EXPECT_EQ(out.row, unchanged);
    EXPECT_EQ(out.column, unchanged);
    EXPECT_EQ(bar.openMenu, 0);
    EXPECT_EQ(poll(), "menuopen") << "the press is still counted";
}

TEST_F(MenuPollTest, AQuickClickOpensInOneCallAndClosesInTheNext) {
    mouse.movePointer(xOf(15), yOf(1));
    // Both counts are waiting when the first poll runs. It reports the press and returns, which
    // leaves the release for the next call; that release is on the bar, off the items, so it
    // closes without a choice.
    mouse.pressButton(MouseButton::left);
    mouse.releaseButton(MouseButton::left);
    EXPECT_EQ(poll(), "menuopen");
    EXPECT_EQ(out.button, 0);
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(2));
    EXPECT_EQ(poll(), "menuclose");
    EXPECT_EQ(out.menu, 2);
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(0));
}

TEST_F(MenuPollTest, DraggingAcrossTitlesChangesNothingUntilTheRelease) {
    pressAt(1, 15);
    ASSERT_EQ(poll(), "menuopen");
    // Moving with the button held adds no press, so title 1 does not open and the poll is idle.
    mouse.movePointer(xOf(3), yOf(1));
    EXPECT_EQ(poll(), "");
    EXPECT_EQ(bar.openMenu, 2);
    releaseAt(4, 12);
    EXPECT_EQ(poll(), "menuchoice");
    EXPECT_EQ(out.menu, 2);
    EXPECT_EQ(out.item, 3);
}

TEST_F(MenuPollTest, AnItemOfAKeyboardOpenedPullDownCanBeClicked) {
    openWithKey(2);
    pressAt(2, 12);
    // A press on an item is reported like a press elsewhere. The choice is made by the release,
    // where row 2 gives item 1.
    EXPECT_EQ(poll(), "mousedown");
    EXPECT_EQ(bar.openMenu, 2);
    releaseAt(2, 12);
    EXPECT_EQ(poll(), "menuchoice");
    EXPECT_EQ(out.menu, 2);
    EXPECT_EQ(out.item, 1);
}

TEST_F(MenuPollTest, IdleOutputsAreTheEmptyEventButtonOneAndTheRightButtonsLastPress) {
    EXPECT_EQ(poll(), "");
    // An idle poll ends with the question about the right button, number 1, and the answer stays
    // in the outputs. Before any right press the position reads as cell (1, 1).
    EXPECT_EQ(out.button, 1);
    EXPECT_EQ(out.row, 1);
    EXPECT_EQ(out.column, 1);

    // Presses, releases and the pointer all get different places, so 7 and 9 can come from the
    // right press alone. The two direct calls use up the left button's counts; otherwise the poll
    // would stop at the left button.
    pressAt(7, 9, MouseButton::right);
    releaseAt(20, 40, MouseButton::right);
    pressAt(12, 30);
    mouse.call({.ax = 5, .bx = 0});
    releaseAt(14, 50);
    mouse.call({.ax = 6, .bx = 0});
    EXPECT_EQ(poll(), "mousedown");
    mouse.movePointer(xOf(70), yOf(25));
    EXPECT_EQ(poll(), "");
    EXPECT_EQ(out.button, 1);
    EXPECT_EQ(out.row, 7);
    EXPECT_EQ(out.column, 9);
    EXPECT_EQ(out.menu, unchanged);
    EXPECT_EQ(out.item, unchanged);
}

TEST_F(MenuPollTest, SwitchingPullDownsClosesTheFirstBeforeDrawingTheSecond) {
    display.setColour(13);
    display.moveCursor(3, 11);
    display.printText("Beneath", false);
    openWithKey(2);
    // The two boxes share columns 11..16. If Desk were drawn before Options closed, it would save
    // the text of Options on row 2 and put it back later.
    pressAt(1, 3);
    EXPECT_EQ(poll(), "menuopen");
    EXPECT_EQ(readRow(display, 2, 1, 26), " About          " + std::string(10, ' '));
    EXPECT_EQ(readRow(display, 3, 11, 17), "Beneath");

    display.pushKey("\x1b");
    EXPECT_EQ(poll(), "menuclose");
    EXPECT_EQ(out.menu, 1);
    EXPECT_EQ(readRow(display, 2, 1, 26), std::string(26, ' ')) << "Desk saved the empty cells, not Options' items";
    EXPECT_EQ(display.readCell({3, 11}), (CellContents{'B', 13}));
}

TEST_F(MenuPollTest, BeforeTheBarIsShownKeysAndPressesOpenNothing) {
    // Building again clears barShown, and showMenuBar is not called here, so the titles exist but
    // do not react.
    model.initMenus(test::startTitles, test::startItems, startColours);
    ASSERT_EQ(bar.barShown, 0);
    altKey(altD);
    EXPECT_EQ(poll(), extendedKey(altD));
    pressAt(1, 3);
    EXPECT_EQ(poll(), "mousedown");
    EXPECT_EQ(bar.openMenu, 0);
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(0));
}

TEST_F(MenuPollTest, SharedHotLetters) {
    ASSERT_EQ(model.initMenus({"Desk", "Data"}, {{"About", "Again"}, {"Info", ""}}, {97, 97}), 1);
    model.showMenuBar();
    altKey(altD);
    EXPECT_EQ(poll(), "menuopen");
    EXPECT_EQ(out.menu, 2) << "the last title with the letter stays open";
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(2));

    // The mouse opens title 1 because Alt+D would end at title 2 again.
    pressAt(1, 3);
    ASSERT_EQ(poll(), "menuopen");
    altKey(altA);
    EXPECT_EQ(poll(), "menuchoice");
    EXPECT_EQ(out.item, 1) << "the lower item number wins";
}

TEST_F(MenuPollTest, AModelRefusedForTooManyTitlesStaysInBounds) {
    ASSERT_EQ(model.initMenus(std::vector<std::string>(8, "T"), {}, {}), 0);
    ASSERT_EQ(bar.titleCount, 8);
    // The refused build counts eight titles but leaves the two pull-downs as they were. Column 75
    // is in slot 71..80, so menu 8 becomes the open one with no box of its own. The key and the
    // release that follow must cope with such a number.
    pressAt(1, 75);
    EXPECT_EQ(poll(), "menuopen");
    EXPECT_EQ(out.menu, 8);
    altKey(altZ);
    EXPECT_EQ(poll(), extendedKey(altZ));
    releaseAt(3, 75);
    EXPECT_EQ(poll(), "menuclose");
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(0));
}

} // namespace
} // namespace ohm
