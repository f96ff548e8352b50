#pragma once

#include "menu/MenuModel.h"
#include "menu/MenuPoll.h"
#include "support/HeadlessMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::test {

// The menus the program starts with.
inline const std::vector<std::string> startTitles{"Desk", "Options"};
inline const std::vector<std::vector<std::string>> startItems{
    {"About", "", "", ""},
    {"Info", "Power Rating", "Quit", ""},
};
inline const std::vector<std::int16_t> startColours{97, 97};

// A graphics screen with the start-up menus built and the bar shown.
class MenuFixture : public ::testing::Test {
public:
    MenuFixture() {
        display.setGraphicsMode();
        model.initMenus(startTitles, startItems, startColours);
        model.showMenuBar();
    }

    // A point well inside text cell (row, column).
    static int xOf(int column) { return (column - 1) * 8 + 3; }
    static int yOf(int row) { return (row - 1) * 16 + 7; }

    void pressAt(int row, int column, MouseButton button = MouseButton::left) {
        mouse.movePointer(xOf(column), yOf(row));
        mouse.pressButton(button);
    }
    void releaseAt(int row, int column, MouseButton button = MouseButton::left) {
        mouse.movePointer(xOf(column), yOf(row));
        mouse.releaseButton(button);
    }

    // Rows 2..4, columns 1..26, where the two pull-downs hang, as they should read with
    // `open` (0 = none) on an otherwise empty screen.
    std::vector<std::string> expectedPullDownArea(int open) const {
        std::vector<std::string> rows(3, std::string(26, ' '));
        if (open < 1 || static_cast<std::size_t>(open) > bar.menus.size()) return rows;
        const PullDownMenu& menu = bar.menus[static_cast<std::size_t>(open - 1)];
        for (int r = 0; r < menu.itemCount; ++r)
            rows[static_cast<std::size_t>(r)].replace(static_cast<std::size_t>(menu.leftColumn - 1), 16,
                                                      menu.itemText[static_cast<std::size_t>(r)]);
        return rows;
    }
    std::vector<std::string> pullDownArea() const {
        std::vector<std::string> rows;
        for (int row = 2; row <= 4; ++row) rows.push_back(readRow(display, row, 1, 26));
        return rows;
    }

    HeadlessMachine host;
    Display& display = host.display();
    MouseDriver& mouse = host.mouse();
    MenuBar bar;
    MenuModel model{display, mouse, bar};
};

} // namespace ohm::test
