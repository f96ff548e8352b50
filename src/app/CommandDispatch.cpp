/*
 * Turns a menu choice into a call of one of four screen callbacks by comparing the item's text, so
 * moving an item within the menus needs no change here but renaming one does.
 */
#include "CommandDispatch.h"

namespace ohm {

const std::string& CommandDispatch::itemText(std::int16_t menuNumber, std::int16_t itemNumber) const {
    static const std::string none;
    const auto& items = menus_.menuItems;
    // Numbers count from 1. Testing for less than 1 first keeps zero and negatives out of the
    // unsigned cast; a number out of range gives the empty text, which matches no screen.
    if (menuNumber < 1 || static_cast<std::size_t>(menuNumber) > items.size()) return none;
    const auto& row = items[static_cast<std::size_t>(menuNumber - 1)];
    if (itemNumber < 1 || static_cast<std::size_t>(itemNumber) > row.size()) return none;
    return row[static_cast<std::size_t>(itemNumber - 1)];
}

// Each comparison reads the item text afresh: they are independent tests, not alternatives.
void CommandDispatch::dispatch(const std::string& event, std::int16_t menuNumber, std::int16_t itemNumber) {
    if (event != "menuchoice") return;
    if (itemText(menuNumber, itemNumber) == "Info") screens_.showInfoScreen();
    if (itemText(menuNumber, itemNumber) == "Quit") screens_.confirmQuit();
    if (itemText(menuNumber, itemNumber) == "About") screens_.showAboutBox();
    if (itemText(menuNumber, itemNumber) == "Power Rating") screens_.showPowerRating();
}

} // namespace ohm
