#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ohm {

// The menu texts the program defines: title t is menuTitles[t - 1], item j of title t is
// menuItems[t - 1][j - 1] (an empty text is no item; every row has the same length, the item
// bound), and menuColours[t - 1] is the colour value title t's pull-down writes with.
struct MenuDefinition final {
    std::vector<std::string> menuTitles;
    std::vector<std::vector<std::string>> menuItems;
    std::vector<std::int16_t> menuColours;
};

struct PullDownMenu final {
    std::int16_t itemCount = 0;
    std::vector<std::string> itemText; // item j at [j - 1]: a blank, the text, blanks to 16
    std::int16_t topRow = 0;
    std::int16_t leftColumn = 0;
    std::int16_t boxWidth = 0;
    std::int16_t textColour = 0;
    std::vector<std::string> savedChars;   // pull-down row r at [r - 1], 16 codes
    std::vector<std::string> savedColours; // pull-down row r at [r - 1], 16 attributes
};

// The menu model: the bar on row 1 and one pull-down per title.
struct MenuBar final {
    std::int16_t titleCount = 0;
    std::string barText;
    std::int16_t barShown = 0;
    std::int16_t openMenu = 0;       // the title whose pull-down is on the screen; 0 = none
    std::vector<PullDownMenu> menus; // title t at [t - 1]
};

} // namespace ohm
