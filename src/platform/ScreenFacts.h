#pragma once

#include "TextCell.h"

#include <array>
#include <string>
#include <vector>

namespace ohm {

// Something on the screen that a left click on `cell` chooses, by its own text (code page 437).
struct ScreenChoice final {
    std::string text;
    TextCell cell;

    friend bool operator==(const ScreenChoice&, const ScreenChoice&) = default;
};

// A band of the main screen: its table texts as shown (blanks trimmed) and a cell where a click
// steps it.
struct ScreenBand final {
    std::string value;
    std::string colour;
    TextCell cell;

    friend bool operator==(const ScreenBand&, const ScreenBand&) = default;
};

// What the program says about its screen beyond pixels and characters, for a backend that puts
// the screen into words and keys (the page: its announcements and on-screen keys). Nothing in
// the program reads them back; drawing the same screen without them is the same screen.
struct ScreenFacts final {
    // The screen shown over or instead of the main screen, by the name of the menu item that
    // shows it ("About", "Quit", ...), and the text rows it takes; "" on the main screen.
    std::string shown;
    int shownTop = 0;
    int shownBottom = 0;
    // The open pull-down: its title and its items, top first; "" and none while none is open.
    std::string menu;
    std::vector<ScreenChoice> items;
    // The main screen's value as it shows it ("290.00") and its bands.
    std::string value;
    std::array<ScreenBand, 4> bands{};

    friend bool operator==(const ScreenFacts&, const ScreenFacts&) = default;
};

} // namespace ohm
