#pragma once

#include "platform/Display.h"

#include <utility>
#include <vector>

namespace ohm::test {

// The pixels reached from (x, y) through 4-neighbours without crossing `border`, as a flood
// fill would reach them, without changing anything.
inline std::vector<std::pair<int, int>> regionFrom(const Display& display, int x, int y, int border) {
    std::vector<std::pair<int, int>> region;
    std::vector<bool> seen(std::size_t{screenWidth} * screenHeight, false);
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        if (px < 0 || py < 0 || px >= screenWidth || py >= screenHeight) continue;
        const auto i = static_cast<std::size_t>(py * screenWidth + px);
        if (seen[i] || display.pixel(px, py) == border) continue;
        seen[i] = true;
        region.push_back({px, py});
        stack.insert(stack.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
    return region;
}

} // namespace ohm::test
