/*
 * Turns one waiting key or one mouse button count into a menu event, opening and closing
 * pull-downs through the menu model on the way. A key ends the poll before the mouse is asked, and
 * the first mouse query that yields an event ends it too; counts not yet queried stay with the
 * driver for a later poll. bar_.openMenu carries the state from poll to poll and decides whether a
 * letter or a release means an item or a title. It changes only in openMenu and closeOpenMenu,
 * together with the screen.
 */
#include "menu/MenuPoll.h"

#include "menu/ButtonCounts.h"
#include "menu/MenuText.h"

namespace ohm {

namespace {

constexpr char escape = 27;

// The letter of an Alt+letter key's scan code: the keyboard's three letter rows only.
char altLetter(std::uint8_t scanCode) {
    // Code 16 gives Q and 25 gives P; codes between the rows, such as 26 to 29, give no letter.
    if (scanCode >= 16 && scanCode <= 25) return "QWERTYUIOP"[scanCode - 16];
    if (scanCode >= 30 && scanCode <= 38) return "ASDFGHJKL"[scanCode - 30];
    if (scanCode >= 44 && scanCode <= 50) return "ZXCVBNM"[scanCode - 44];
    return '\0';
}

// Columns 1 to 10 give 1 and column 11 gives 2. The result can exceed the number of titles, so the
// caller must check it.
int slotOf(int column) { return (column - 1) / 10 + 1; }

int itemCountOf(const MenuBar& bar, int title) {
    const PullDownMenu* menu = pullDownOf(bar, title);
    return menu == nullptr ? 0 : menu->itemCount;
}

MenuEvent event(MenuEventKind kind) { return {kind, {}}; }

// The pointer at the position of a driver report.
void pointAt(MouseSnapshot& pointer, const ButtonReport& report) {
    pointer.mouseRow = report.row;
    pointer.mouseColumn = report.column;
}

} // namespace

std::string MenuEvent::word() const {
    switch (kind) {
    case MenuEventKind::none: return "";
    case MenuEventKind::key: return key;
    case MenuEventKind::menuChoice: return "menuchoice";
    case MenuEventKind::menuOpen: return "menuopen";
    case MenuEventKind::menuClose: return "menuclose";
    case MenuEventKind::mouseDown: return "mousedown";
    case MenuEventKind::mouseUp: return "mouseup";
    }
    return "";
}

MenuEvent MenuPoll::pollMenu(MenuPollOutputs& outputs, MouseSnapshot& pointer) {
    const std::string key = display_.readKey();
    if (!key.empty()) return keyEvent(key, outputs);
    return mouseEvent(outputs, pointer);
}

void MenuPoll::closeOpenMenu(MenuPollOutputs& outputs) {
    // Callers make sure that a pull-down is open. Its number is needed for the drawing and the
    // output, so it is cleared last.
    model_.closePullDown(bar_.openMenu);
    outputs.menuNumber = bar_.openMenu;
    bar_.openMenu = 0;
}

void MenuPoll::openMenu(int title, MenuPollOutputs& outputs) {
    // Pull-downs are 16 wide but start 10 columns apart, so title 1's box (1 to 16) overlaps title
    // 2's (from 11). The old one must be gone before the new one saves its background.
    if (bar_.openMenu != 0) model_.closePullDown(bar_.openMenu);
    outputs.menuNumber = static_cast<std::int16_t>(title);
    outputs.itemNumber = 0;
    bar_.openMenu = static_cast<std::int16_t>(title);
    model_.openPullDown(title);
}

MenuEvent MenuPoll::keyEvent(const std::string& key, MenuPollOutputs& outputs) {
    MenuEvent handedBack{MenuEventKind::key, key};
    if (bar_.barShown == 0) return handedBack;
    if (key[0] == escape) {
        if (bar_.openMenu == 0) return handedBack;
        closeOpenMenu(outputs);
        return event(MenuEventKind::menuClose);
    }
    // Plain characters are not menu keys, even while a pull-down is open; only a code 0 with a
    // scan code goes on.
    if (key.size() == 1) return handedBack;
    const char letter = altLetter(static_cast<std::uint8_t>(key[1]));
    if (letter == '\0') return handedBack;
    return altLetterEvent(letter, key, outputs);
}

MenuEvent MenuPoll::altLetterEvent(char letter, const std::string& key, MenuPollOutputs& outputs) {
    if (bar_.openMenu != 0) {
        const PullDownMenu* menu = pullDownOf(bar_, bar_.openMenu);
        // Items come before titles, so a letter that both share chooses the item, and the first
        // matching item wins. With no pull-down found the count is 0 and menu is not dereferenced.
        for (int i = 1; i <= itemCountOf(bar_, bar_.openMenu); ++i) {
            if (itemHotLetter(*menu, i) != letter) continue;
            outputs.itemNumber = static_cast<std::int16_t>(i);
            closeOpenMenu(outputs);
            return event(MenuEventKind::menuChoice);
        }
    }
    // Every title is tried: of two titles with one hot letter, the last stays open.
    MenuEvent found{MenuEventKind::key, key};
    for (int i = 1; i <= bar_.titleCount; ++i) {
        if (titleHotLetter(bar_, i) != letter) continue;
        if (i == bar_.openMenu) {
            closeOpenMenu(outputs);
            return event(MenuEventKind::menuClose);
        }
        openMenu(i, outputs);
        found = event(MenuEventKind::menuOpen);
    }
    return found;
}

MenuEvent MenuPoll::mouseEvent(MenuPollOutputs& outputs, MouseSnapshot& pointer) {
    outputs.button = 0;
    // A press and a release that fall between two polls come out as two events, one per poll, the
    // press first.
    if (auto found = leftPressEvent(outputs, pointer)) return *std::move(found);
    if (auto found = leftReleaseEvent(outputs, pointer)) return *std::move(found);
    outputs.button = 1;
    const ButtonReport rightPress = queryButton(mouse_, ButtonQuery::presses, 1);
    pointAt(pointer, rightPress);
    return event(rightPress.count != 0 ? MenuEventKind::mouseDown : MenuEventKind::none);
}

// A left press on a title opens it; one elsewhere is a mouse press. A press on row 1 right of
// the titles is neither: the release is looked at next.
std::optional<MenuEvent> MenuPoll::leftPressEvent(MenuPollOutputs& outputs, MouseSnapshot& pointer) {
    const ButtonReport press = queryButton(mouse_, ButtonQuery::presses, 0);
    pointAt(pointer, press);
    if (press.count == 0) return std::nullopt;
    // A press below row 1 leaves an open pull-down alone; the release that follows chooses or
    // closes.
    if (press.row != 1 || bar_.barShown != 1) return event(MenuEventKind::mouseDown);
    const int title = slotOf(press.column);
    if (title > bar_.titleCount) return std::nullopt;
    openMenu(title, outputs);
    return event(MenuEventKind::menuOpen);
}

// A left release on an item of the open pull-down chooses it; one elsewhere closes it.
std::optional<MenuEvent> MenuPoll::leftReleaseEvent(MenuPollOutputs& outputs, MouseSnapshot& pointer) {
    const ButtonReport release = queryButton(mouse_, ButtonQuery::releases, 0);
    pointAt(pointer, release);
    if (release.count == 0) return std::nullopt;
    if (bar_.openMenu == 0 || bar_.barShown != 1) return event(MenuEventKind::mouseUp);
    const int open = bar_.openMenu;
    // Items start on row 2: with three items, rows 2 to 4 count and row 4 is item 3. For title 2
    // the columns are 11 to 20, the title's slot, not the full box width.
    const bool onItem = release.row >= 2 && release.row <= itemCountOf(bar_, open) + 1 &&
                        release.column >= (open - 1) * 10 + 1 && release.column <= open * 10;
    if (onItem) outputs.itemNumber = static_cast<std::int16_t>(release.row - 1);
    closeOpenMenu(outputs);
    return event(onItem ? MenuEventKind::menuChoice : MenuEventKind::menuClose);
}

} // namespace ohm
