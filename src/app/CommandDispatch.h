#pragma once

#include "menu/MenuBar.h"
#include "menu/MenuPoll.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ohm {

// On a menu choice, runs the screen of the chosen item, found by the item's text.
class CommandDispatch final {
public:
    struct Screens final {
        std::function<void()> showInfoScreen;
        std::function<void()> confirmQuit;
        std::function<void()> showAboutBox;
        std::function<void()> showPowerRating;
    };

    CommandDispatch(const MenuDefinition& menus, Screens screens) : menus_(menus), screens_(std::move(screens)) {}

    void dispatch(const MenuEvent& event, std::int16_t menuNumber, std::int16_t itemNumber);

private:
    const std::string& itemText(std::int16_t menuNumber, std::int16_t itemNumber) const;

    const MenuDefinition& menus_;
    Screens screens_;
};

} // namespace ohm
