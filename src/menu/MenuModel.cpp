/*
 * Builds the bar text and the pull-downs from the menu definition, then draws them cell by cell.
 * The MenuBar is shared with the menu poll, which keeps openMenu; nothing here reads or changes
 * that field. Opening saves the covered cells in the pull-down itself and closing writes them
 * back, so the calls must alternate: a second opening without a close would save the menu's own
 * text as background. Both also keep the display's description of the open menu in step with the
 * screen.
 */
#include "menu/MenuModel.h"

#include "menu/ButtonCounts.h"
#include "menu/MenuText.h"
#include "text/Ascii.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace ohm {

namespace {

constexpr std::size_t maxTitles = 7;
constexpr std::size_t maxItemBound = 24;
// A bar slot is a blank, 8 title columns and a separator, 10 in all, so 7 titles take at most 70
// of the 80 columns.
constexpr std::size_t titleWidth = 8;
// With the leading blank this makes a row of 16, the pull-down's width.
constexpr std::size_t maxItemLength = 15;
constexpr std::size_t barWidth = 80;
constexpr std::int16_t pullDownWidth = 16;
constexpr std::int16_t pullDownTopRow = 2;
constexpr char slotEnd = '\xB3'; // code page 437, 179: a single vertical line

std::int16_t toInt16(std::size_t n) {
    // Caps instead of wrapping: 40000 becomes 32767, not a negative count.
    return static_cast<std::int16_t>(std::min<std::size_t>(n, std::numeric_limits<std::int16_t>::max()));
}

// The open pull-down, in words: its title from the bar and its items, each with the cell of
// its first letter, where a click chooses it.
void describeOpen(Display& display, const MenuBar& bar, int title, const PullDownMenu& menu) {
    ScreenFacts& facts = display.describe();
    // The 0-based index of the title's first letter: title 2 gives 1 * 10 + 1 = 11, just past its
    // slot's blank.
    const auto slot = static_cast<std::size_t>(title - 1) * 10 + 1;
    facts.menu = slot < bar.barText.size()
                     ? std::string(text::trimmedBlanks(std::string_view(bar.barText).substr(slot, titleWidth)))
                     : "";
    facts.items.clear();
    for (std::size_t r = 0; r < static_cast<std::size_t>(std::max<int>(menu.itemCount, 0)); ++r)
        facts.items.push_back({std::string(text::trimmedBlanks(rowAt(menu.itemText, r))),
                               {menu.topRow + static_cast<int>(r), menu.leftColumn + 1}});
}

} // namespace

std::int16_t MenuModel::initMenus(const std::vector<std::string>& titles,
                                  const std::vector<std::vector<std::string>>& items,
                                  const std::vector<std::int16_t>& colours) {
    bar_.titleCount = toInt16(titles.size());
    if (titles.size() > maxTitles) return 0;
    std::size_t itemBound = 0;
    // The longest row sets the length of itemText for every title; shorter rows are filled up with
    // empty texts.
    for (const auto& row : items) itemBound = std::max(itemBound, row.size());
    if (itemBound > maxItemBound) return 0;

    bar_.menus.assign(titles.size(), PullDownMenu{});
    bar_.barText.clear();
    bar_.barShown = 0;

    for (std::size_t t = 0; t < titles.size(); ++t) {
        // A title is kept to its 8 columns, so every slot stays 10 columns wide.
        const std::string title = titles[t].substr(0, titleWidth);
        bar_.barText += " " + title + std::string(titleWidth - title.size(), ' ') + slotEnd;

        PullDownMenu& menu = bar_.menus[t];
        menu.itemText.assign(itemBound, std::string{});
        for (std::size_t j = 0; j < itemBound; ++j) {
            const std::string item = t < items.size() && j < items[t].size() ? items[t][j] : "";
            if (item.empty()) continue;
            if (item.size() > maxItemLength) return 0;
            // The count covers texts only, while itemText keeps positions. Drawing takes the first
            // itemCount rows, so empty texts belong at the end of a row.
            ++menu.itemCount;
            menu.itemText[j] = " " + item + std::string(maxItemLength - item.size(), ' ');
        }
        menu.boxWidth = pullDownWidth;
        menu.topRow = pullDownTopRow;
        // The pull-down starts in its slot's first column (t = 2 gives 21), which puts the items'
        // first letters under the title's.
        menu.leftColumn = static_cast<std::int16_t>(t * 10 + 1);
        menu.textColour = t < colours.size() ? colours[t] : std::int16_t{0};
    }
    bar_.barText.resize(std::max(bar_.barText.size(), barWidth), ' ');
    return 1;
}

void MenuModel::showMenuBar() {
    const TextCell cursor = display_.cursorPosition();
    mouse_.hidePointer();
    for (std::size_t c = 0; c < barWidth; ++c) {
        display_.moveCursor(1, static_cast<int>(c) + 1);
        display_.writeCharAttribute(codeAt(bar_.barText, c), 0);
    }
    mouse_.showPointer();
    // From now on the poll treats keys and clicks on row 1 as menu input.
    bar_.barShown = 1;
    display_.moveCursor(cursor);
    // Presses and releases made before the bar was drawn must not reach the menu poll.
    for (const ButtonQuery query : {ButtonQuery::presses, ButtonQuery::releases})
        for (const std::uint16_t button : {0, 1}) queryButton(mouse_, query, button);
}

void MenuModel::openPullDown(int title) {
    PullDownMenu* menu = pullDownOf(bar_, title);
    if (menu == nullptr) return;
    const TextCell cursor = display_.cursorPosition();
    // The pointer goes before the cells are read, so that it cannot become part of the saved
    // background.
    mouse_.hidePointer();

    const auto rows = static_cast<std::size_t>(std::max<int>(menu->itemCount, 0));
    // Starts from empty rows, since the loop below appends and an earlier opening's cells are
    // still there.
    menu->savedChars.assign(rows, std::string{});
    menu->savedColours.assign(rows, std::string{});
    for (std::size_t r = 0; r < rows; ++r) {
        for (int c = 0; c < menu->boxWidth; ++c) {
            const CellContents cell = display_.readCell({menu->topRow + static_cast<int>(r), menu->leftColumn + c});
            menu->savedChars[r] += static_cast<char>(cell.code);
            menu->savedColours[r] += static_cast<char>(cell.attribute);
        }
    }
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string& text = rowAt(menu->itemText, r);
        for (int c = 0; c < menu->boxWidth; ++c) {
            display_.moveCursor(menu->topRow + static_cast<int>(r), menu->leftColumn + c);
            // codeAt gives a blank past the end of the text, so the box is filled to its full
            // width.
            display_.writeCharAttribute(codeAt(text, static_cast<std::size_t>(c)), menu->textColour);
        }
    }

    describeOpen(display_, bar_, title, *menu);
    mouse_.showPointer();
    display_.moveCursor(cursor);
}

void MenuModel::closePullDown(int title) {
    const PullDownMenu* menu = pullDownOf(bar_, title);
    if (menu == nullptr) return;
    mouse_.hidePointer();
    const auto rows = static_cast<std::size_t>(std::max<int>(menu->itemCount, 0));
    // A title that was never opened has no saved rows, so closing it writes nothing to the screen.
    // The saved cells are kept after a close, and a second close would write them over whatever is
    // shown by then.
    for (std::size_t r = 0; r < rows; ++r) {
        // Only cells that the last opening saved are written back.
        const std::string& chars = rowAt(menu->savedChars, r);
        const std::string& colours = rowAt(menu->savedColours, r);
        for (std::size_t c = 0; c < chars.size() && c < colours.size(); ++c) {
            display_.moveCursor(menu->topRow + static_cast<int>(r), menu->leftColumn + static_cast<int>(c));
            // Going through uint8_t brings back codes above 127, such as 179, where char is
            // signed.
            display_.writeCharAttribute(static_cast<std::uint8_t>(chars[c]), static_cast<std::uint8_t>(colours[c]));
        }
    }
    ScreenFacts& facts = display_.describe();
    facts.menu.clear();
    facts.items.clear();
    mouse_.showPointer();
}

} // namespace ohm
