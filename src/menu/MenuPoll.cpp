#include "menu/MenuPoll.h"

#include "menu/ButtonCounts.h"
#include "menu/MenuText.h"

namespace ohm {

namespace {

constexpr char escape = 27;

// The letter of an Alt+letter key's scan code: the keyboard's three letter rows only.
char altLetter(std::uint8_t scanCode) {
    if (scanCode >= 16 && scanCode <= 25) return "QWERTYUIOP"[scanCode - 16];
    if (scanCode >= 30 && scanCode <= 38) return "ASDFGHJKL"[scanCode - 30];
    if (scanCode >= 44 && scanCode <= 50) return "ZXCVBNM"[scanCode - 44];
    return '\0';
}

int slotOf(int column) { return (column - 1) / 10 + 1; }

int itemCountOf(const MenuBar& bar, int title) {
    const PullDownMenu* menu = pullDownOf(bar, title);
    return menu == nullptr ? 0 : menu->itemCount;
}

} // namespace

std::string MenuPoll::pollMenu(std::int16_t& menuNumber, std::int16_t& itemNumber, std::int16_t& button,
                               std::int16_t& row, std::int16_t& column) {
    std::string event;
    const std::string key = display_.readKey();

    if (!key.empty()) {
        event = key;
        if (bar_.barShown == 0) return event;
        if (key[0] == escape) {
            if (bar_.openMenu == 0) return event;
            model_.closePullDown(bar_.openMenu);
            menuNumber = bar_.openMenu;
            bar_.openMenu = 0;
            return "menuclose";
        }
        if (key.size() == 1) return event;
        const char letter = altLetter(static_cast<std::uint8_t>(key[1]));
        if (letter == '\0') return event;

        if (bar_.openMenu != 0) {
            const int count = itemCountOf(bar_, bar_.openMenu);
            const PullDownMenu* menu = pullDownOf(bar_, bar_.openMenu);
            for (int i = 1; i <= count; ++i) {
                if (itemHotLetter(*menu, i) != letter) continue;
                menuNumber = bar_.openMenu;
                itemNumber = static_cast<std::int16_t>(i);
                model_.closePullDown(bar_.openMenu);
                bar_.openMenu = 0;
                return "menuchoice";
            }
        }
        // Every title is tried: of two titles with one hot letter, the last stays open.
        for (int i = 1; i <= bar_.titleCount; ++i) {
            if (titleHotLetter(bar_, i) != letter) continue;
            const auto title = static_cast<std::int16_t>(i);
            if (title == bar_.openMenu) {
                menuNumber = title;
                model_.closePullDown(title);
                bar_.openMenu = 0;
                return "menuclose";
            }
            if (bar_.openMenu != 0) model_.closePullDown(bar_.openMenu);
            menuNumber = title;
            itemNumber = 0;
            bar_.openMenu = title;
            model_.openPullDown(title);
            event = "menuopen";
        }
        return event;
    }

    button = 0;
    const ButtonReport leftPress = queryButton(mouse_, ButtonQuery::presses, 0);
    row = leftPress.row;
    column = leftPress.column;
    if (leftPress.count != 0) {
        if (row != 1 || bar_.barShown != 1) return "mousedown";
        const int title = slotOf(column);
        if (title <= bar_.titleCount) {
            if (bar_.openMenu != 0) model_.closePullDown(bar_.openMenu);
            menuNumber = static_cast<std::int16_t>(title);
            itemNumber = 0;
            bar_.openMenu = static_cast<std::int16_t>(title);
            model_.openPullDown(title);
            return "menuopen";
        }
    }

    const ButtonReport leftRelease = queryButton(mouse_, ButtonQuery::releases, 0);
    row = leftRelease.row;
    column = leftRelease.column;
    if (leftRelease.count != 0) {
        if (bar_.openMenu == 0 || bar_.barShown != 1) return "mouseup";
        const int open = bar_.openMenu;
        const bool onItem =
            row >= 2 && row <= itemCountOf(bar_, open) + 1 && column >= (open - 1) * 10 + 1 && column <= open * 10;
        if (onItem) itemNumber = static_cast<std::int16_t>(row - 1);
        model_.closePullDown(open);
        menuNumber = bar_.openMenu;
        bar_.openMenu = 0;
        return onItem ? "menuchoice" : "menuclose";
    }

    button = 1;
    const ButtonReport rightPress = queryButton(mouse_, ButtonQuery::presses, 1);
    row = rightPress.row;
    column = rightPress.column;
    if (rightPress.count != 0) return "mousedown";
    return event;
}

} // namespace ohm
