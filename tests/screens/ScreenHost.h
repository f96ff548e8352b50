#pragma once

#include "mainscreen/MainScreen.h"
#include "support/RunningProgram.h"

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace ohm::test {

// A program showing its start screen, with a main screen of the screens' own (same bands, tables
// and menus as the program's) for the pages that end with a redraw, and the mouse snapshot the
// boxes poll into.
struct ScreenHost : RunningProgram {
    ScreenHost() {
        ohmsText = " 290";
        bands = {2, 9, 1, 0};
        const MenuDefinition& menus = program.menuDefinition();
        menuModel.initMenus(menus.menuTitles, menus.menuItems, menus.menuColours);
    }

    std::vector<std::uint8_t> pixels() {
        const FrameView frame = display().frame();
        return {frame.pixels.begin(), frame.pixels.end()};
    }

    // The presses (function 5) and releases (function 6) the driver still holds for the left
    // and right buttons; the query clears them.
    int pendingButtonCounts() {
        int total = 0;
        for (const std::uint16_t function : {5, 6})
            for (const std::uint16_t button : {0, 1}) total += mouse().call({.ax = function, .bx = button}).bx;
        return total;
    }

    BandState bands;
    ColourCodeTables tables;
    std::string ohmsText;
    MenuBar menuBar;
    MenuModel menuModel{display(), mouse(), menuBar};
    ValueReadout readout{display(), tables, bands, ohmsText};
    MainScreen mainScreen{display(), mouse(), menuModel, readout, tables, bands};
    MouseSnapshot mouseState;
};

// The centre pixel of a text cell.
constexpr std::pair<int, int> centreOf(int row, int column) { return {(column - 1) * 8 + 4, (row - 1) * 16 + 8}; }

// Pixels that differ between two pictures of the screen, as (x, y).
inline std::vector<std::pair<int, int>> changedPixels(const std::vector<std::uint8_t>& before,
                                                      const std::vector<std::uint8_t>& after) {
    std::vector<std::pair<int, int>> changed;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) changed.push_back({static_cast<int>(i % 640), static_cast<int>(i / 640)});
    return changed;
}

} // namespace ohm::test
