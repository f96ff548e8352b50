#include "CommandDispatch.h"

#include <string_view>
#include <utility>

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

void CommandDispatch::dispatch(const MenuEvent& event, std::int16_t menuNumber, std::int16_t itemNumber) {
    if (event.kind != MenuEventKind::menuChoice) return;
    // The item texts and their screens, in the order they are compared. Each comparison reads
    // the item text afresh: they are independent tests, not alternatives.
    const std::pair<std::string_view, std::function<void()> Screens::*> commands[] = {
        {"Info", &Screens::showInfoScreen},
        {"Quit", &Screens::confirmQuit},
        {"About", &Screens::showAboutBox},
        {"Power Rating", &Screens::showPowerRating},
    };
    for (const auto& [text, screen] : commands) {
        if (itemText(menuNumber, itemNumber) == text) (screens_.*screen)();
    }
}

} // namespace ohm
