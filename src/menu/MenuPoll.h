#pragma once

#include "menu/MenuBar.h"
#include "menu/MenuModel.h"
#include "platform/Display.h"
#include "platform/MouseDriver.h"

#include <cstdint>
#include <string>

namespace ohm {

// Turns one waiting key, or else the driver's press and release counts, into a menu event:
// "menuchoice", "menuopen", "menuclose", "mousedown", "mouseup", "" or the key itself.
// It never waits.
class MenuPoll final {
public:
    MenuPoll(Display& display, MouseDriver& mouse, MenuBar& bar, MenuModel& model)
        : display_(display), mouse_(mouse), bar_(bar), model_(model) {}

    std::string pollMenu(std::int16_t& menuNumber, std::int16_t& itemNumber, std::int16_t& button, std::int16_t& row,
                         std::int16_t& column);

private:
    Display& display_;
    MouseDriver& mouse_;
    MenuBar& bar_;
    MenuModel& model_;
};

} // namespace ohm
