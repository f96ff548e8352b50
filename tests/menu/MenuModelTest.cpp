/*
 * Exercises building the menu model from titles, items and colours, showing the bar, and opening
 * and closing pull-downs. initMenus fills the bar's data, showMenuBar then marks the bar as shown,
 * and openPullDown and closePullDown draw the box of a numbered title and give back the cells
 * beneath it. The tests read the results from the bar structure, which the fixture shares with the
 * model, and from the display's pixels and cells. They rely on the fixture starting with two
 * titles built, the bar shown and no pull-down open.
 */
#include "menu/MenuFixture.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

using test::MenuFixture;
using test::readRow;
using test::startColours;
using test::startItems;
using test::startTitles;

class MenuModelTest : public MenuFixture {
protected:
    // Every pixel of rows first..last, to see that nothing else changed.
    std::vector<std::uint8_t> pixelsOfRows(int first, int last) const {
        std::vector<std::uint8_t> pixels;
        // Text rows count from 1 and are 16 pixels high, so rows 2..3 are y 16..47 and rows 1..30
        // are y 0..479.
        for (int y = (first - 1) * 16; y < last * 16; ++y)
            for (int x = 0; x < 640; ++x) pixels.push_back(display.pixel(x, y));
        return pixels;
    }
};

TEST_F(MenuModelTest, StartMenusBuildTheBarAndOnePullDownPerTitle) {
    EXPECT_EQ(bar.titleCount, 2);
    // Each title takes a slot of ten characters: a blank, the title padded to eight, and the
    // divider \xB3. Two slots make 20, and 60 blanks fill the text up to the 80 columns of the
    // screen.
    EXPECT_EQ(bar.barText, " Desk    \xB3 Options \xB3" + std::string(60, ' '));
    ASSERT_EQ(bar.menus.size(), 2u);
    const PullDownMenu& desk = bar.menus[0];
    const PullDownMenu& options = bar.menus[1];
    EXPECT_EQ(desk.itemCount, 1);
    EXPECT_EQ(desk.itemText[0], " About          ");
    EXPECT_EQ(options.itemCount, 3);
    EXPECT_EQ(options.itemText[0], " Info           ");
    EXPECT_EQ(options.itemText[1], " Power Rating   ");
    EXPECT_EQ(options.itemText[2], " Quit           ");
    for (const PullDownMenu& menu : bar.menus) {
        EXPECT_EQ(menu.topRow, 2);
        EXPECT_EQ(menu.boxWidth, 16);
        EXPECT_EQ(menu.textColour, 97);
    }
    EXPECT_EQ(desk.leftColumn, 1);
    // Title n starts at column 10 * (n - 1) + 1, the start of its slot, so title 2 gives 11.
    EXPECT_EQ(options.leftColumn, 11);
}

TEST_F(MenuModelTest, BuildingLeavesTheOpenMenuAloneAndTheBarUnshown) {
    // A marker value: the build must not reset it, although it does clear barShown, which the
    // fixture had set.
    bar.openMenu = 2;
    EXPECT_EQ(model.initMenus(startTitles, startItems, startColours), 1);
    EXPECT_EQ(bar.openMenu, 2);
    EXPECT_EQ(bar.barShown, 0);
}

TEST_F(MenuModelTest, RefusalsBeforeClearingLeaveTheModelAsItWas) {
    // The title count is taken before the first refusal, so it reads 8 after the first case.
    const struct {
        const char* name;
        std::vector<std::string> titles;
        std::vector<std::vector<std::string>> items;
        int titleCount;
    } cases[] = {
        {"eight titles", std::vector<std::string>(8, "T"), {}, 8},
        {"item bound 25", {"A"}, {std::vector<std::string>(25, "")}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, because the second case starts from what the first one left
        // behind.
        const std::string barText = bar.barText;
        EXPECT_EQ(model.initMenus(c.titles, c.items, std::vector<std::int16_t>(8, 97)), 0);
        EXPECT_EQ(bar.barText, barText);
        EXPECT_EQ(bar.barShown, 1);
        EXPECT_EQ(bar.titleCount, c.titleCount);
        ASSERT_EQ(bar.menus.size(), 2u);
        EXPECT_EQ(bar.menus[1].itemCount, 3);
    }
}

TEST_F(MenuModelTest, SevenTitlesAndItemBound24AreAccepted) {
    // Both limits at once: seven slots of ten reach column 70, and 24 items below the bar reach
    // row 25.
    std::vector<std::vector<std::string>> items(7, std::vector<std::string>(24, ""));
    items[6] = std::vector<std::string>(24, "Item");
    EXPECT_EQ(model.initMenus(std::vector<std::string>(7, "Title"), items, std::vector<std::int16_t>(7, 97)), 1);
    EXPECT_EQ(bar.titleCount, 7);
    EXPECT_EQ(bar.barText.size(), 80u);
    EXPECT_EQ(bar.barText.substr(60, 10), " Title   \xB3");
    EXPECT_EQ(bar.barText.substr(70), std::string(10, ' '));
    EXPECT_EQ(bar.menus[6].itemCount, 24);
    EXPECT_EQ(bar.menus[6].leftColumn, 61);

    // The largest pull-down, rows 2..25 and columns 61..76, opens and closes inside the screen.
    model.openPullDown(7);
    EXPECT_EQ(readRow(display, 25, 61, 76), " Item           ");
    model.closePullDown(7);
    EXPECT_EQ(readRow(display, 25, 61, 76), std::string(16, ' '));
}

TEST_F(MenuModelTest, AnItemOverFifteenCharactersStopsTheBuildWhereItIs) {
    const std::vector<std::vector<std::string>> items{
        {"About", ""},
        {"Info", "Sixteen letters!"},
    };
    EXPECT_EQ(model.initMenus(startTitles, items, startColours), 0);
    EXPECT_EQ(bar.barShown, 0);
    // Title 2's slot is already in the text although its items failed, so a title is added before
    // its items are taken.
    EXPECT_EQ(bar.barText, " Desk    \xB3 Options \xB3") << "the bar was not filled up to 80";
    // The empty second entry does not count as an item.
    EXPECT_EQ(bar.menus[0].itemCount, 1);
    EXPECT_EQ(bar.menus[0].textColour, 97);
    EXPECT_EQ(bar.menus[1].itemCount, 1);
    EXPECT_EQ(bar.menus[1].textColour, 0) << "title 2 was never finished";
}

TEST_F(MenuModelTest, AnItemOfExactlyFifteenCharactersFillsItsText) {
    // A leading blank and 15 characters fill the box width of 16 exactly, with no room left for
    // padding.
    const std::vector<std::vector<std::string>> items{{"Fifteen letters"}};
    EXPECT_EQ(model.initMenus({"Desk"}, items, {97}), 1);
    EXPECT_EQ(bar.menus[0].itemText[0], " Fifteen letters");
    model.showMenuBar();
    model.openPullDown(1);
    EXPECT_EQ(readRow(display, 2, 1, 16), " Fifteen letters");
}

TEST_F(MenuModelTest, ALongTitleKeepsItsSlot) {
    // A slot holds eight letters of a title. The rest of the eleven are cut, and title 2 still
    // starts at column 11.
    EXPECT_EQ(model.initMenus({"Preferences", "Options"}, startItems, startColours), 1);
    EXPECT_EQ(bar.barText.substr(0, 20), " Preferen\xB3 Options \xB3");
}

TEST_F(MenuModelTest, ShowingTheBarBlanksRowOneRestoresTheCursorAndDiscardsTheCounts) {
    display.setColour(7);
    display.moveCursor(1, 1);
    display.printText(std::string(80, 'X'), false);
    display.setColour(4);
    display.drawLine(0, 3, 639, 12);
    display.moveCursor(17, 33);
    // Clicks with both buttons give all four counters, presses and releases of each, something to
    // discard.
    pressAt(10, 10);
    releaseAt(10, 10);
    pressAt(12, 12, MouseButton::right);
    releaseAt(12, 12, MouseButton::right);
    const int visibility = mouse.visibilityCounter();

    model.showMenuBar();

    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(display.pixel(x, y), 0) << x << "," << y;
    EXPECT_EQ(display.cursorPosition(), (TextCell{17, 33}));
    EXPECT_EQ(bar.barShown, 1);
    EXPECT_EQ(mouse.visibilityCounter(), visibility);
    // Mouse functions 5 and 6 return in bx how often a button was pressed or released since that
    // was last asked. Zero everywhere shows that a click made before the bar appeared cannot act
    // on a menu later.
    for (const std::uint16_t function : {5, 6})
        for (const std::uint16_t button : {0, 1})
            EXPECT_EQ(mouse.call({.ax = function, .bx = button}).bx, 0) << function << " " << button;
}

TEST_F(MenuModelTest, APullDownDrawsItsItemsInTheLowFourBitsOfItsColour) {
    display.moveCursor(9, 9);
    model.openPullDown(2);
    EXPECT_EQ(pullDownArea(), expectedPullDownArea(2));
    // The box starts at column 11 with a blank, so the first letter of item 2 is at row 3, column
    // 12. Colour 97 is 6 * 16 + 1, and its low four bits give attribute 1.
    EXPECT_EQ(display.readCell({3, 12}), (CellContents{'P', 1}));
    EXPECT_EQ(display.cursorPosition(), (TextCell{9, 9}));
    EXPECT_EQ(readRow(display, 5, 11, 26), std::string(16, ' ')) << "only itemCount rows";
}

TEST_F(MenuModelTest, OpeningAndClosingOverEmptyCellsLeavesThemEmpty) {
    const auto before = pixelsOfRows(1, 30);
    for (const int title : {1, 2}) {
        model.openPullDown(title);
        // Without this check a pull-down that draws nothing would pass the comparison after
        // closing.
        EXPECT_NE(pixelsOfRows(1, 30), before);
        model.closePullDown(title);
        EXPECT_EQ(pixelsOfRows(1, 30), before) << "title " << title;
    }
}

TEST_F(MenuModelTest, ClosingGivesBackTheCharactersAndColoursItCovered) {
    // Both texts lie in the box of title 2, rows 2..4 and columns 11..26. Their colours differ, so
    // keeping one colour for the whole box would not be enough.
    display.setColour(13);
    display.moveCursor(3, 11);
    display.printText("Beneath", false);
    display.setColour(7);
    display.moveCursor(4, 20);
    display.printText("\xEA!", false);
    // The counter must end where it began, so any hiding of the pointer while drawing has to be
    // matched by a showing.
    const int visibility = mouse.visibilityCounter();

    model.openPullDown(2);
    model.closePullDown(2);

    EXPECT_EQ(readRow(display, 3, 11, 26), "Beneath         ");
    EXPECT_EQ(display.readCell({3, 11}), (CellContents{'B', 13}));
    EXPECT_EQ(display.readCell({4, 20}), (CellContents{234, 7}));
    EXPECT_EQ(display.readCell({4, 21}), (CellContents{'!', 7}));
    EXPECT_EQ(mouse.visibilityCounter(), visibility);
}

TEST_F(MenuModelTest, TitleNumbersOutsideTheModelDoNothing) {
    const auto before = pixelsOfRows(1, 30);
    // The model has titles 1 and 2 here, so 0 and 3 are the nearest numbers outside it.
    for (const int title : {-1, 0, 3, 8, 1000}) {
        model.openPullDown(title);
        model.closePullDown(title);
    }
    EXPECT_EQ(pixelsOfRows(1, 30), before);
}

} // namespace
} // namespace ohm
