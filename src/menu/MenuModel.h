#pragma once

#include "menu/MenuBar.h"
#include "platform/Display.h"
#include "platform/MouseDriver.h"

#include <cstdint>

namespace ohm {

// Builds the menu model and draws it: the bar, and the pull-downs, which save the cells they
// cover and give them back when closed. It does not decide when a pull-down opens: the menu
// poll does.
class MenuModel final {
public:
    MenuModel(Display& display, MouseDriver& mouse, MenuBar& bar) : display_(display), mouse_(mouse), bar_(bar) {}

    // 1 when the model was built, 0 when refused (more than 7 titles, an item bound above 24,
    // an item text over 15 characters).
    std::int16_t initMenus(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& items,
                           const std::vector<std::int16_t>& colours);
    void showMenuBar();
    void openPullDown(int title);
    void closePullDown(int title);

private:
    Display& display_;
    MouseDriver& mouse_;
    MenuBar& bar_;
};

} // namespace ohm
