#pragma once

// How the 640 x 480 picture is shown in a window (or a page's canvas box) of any size: where it
// lies, which picture pixel each window pixel shows and each window position is over, and its
// colours in 8 bits. Shared by the desktop and browser backends; header-only and free of SDL
// and the browser, so that it can be tested without either.

#include "platform/TextCell.h"

#include <algorithm>
#include <cstdint>

namespace ohm {

// A palette component 0..63 in 8 bits, rounded: round(v * 255 / 63).
constexpr std::uint8_t eightBits(std::uint8_t component) {
    return static_cast<std::uint8_t>((std::min<int>(component, 63) * 255 + 31) / 63);
}

struct PictureArea final {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

struct PicturePoint final {
    int x = 0;
    int y = 0;

    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

// The largest 4:3 area that fits, centred; the rest of the window is black bars.
constexpr PictureArea pictureArea(int windowWidth, int windowHeight) {
    PictureArea area;
    if (windowWidth * screenHeight <= windowHeight * screenWidth) {
        area.width = windowWidth;
        area.height = windowWidth * screenHeight / screenWidth;
    } else {
        area.height = windowHeight;
        area.width = windowHeight * screenWidth / screenHeight;
    }
    area.x = (windowWidth - area.width) / 2;
    area.y = (windowHeight - area.height) / 2;
    return area;
}

// The picture pixel shown at offset `offset` of a span of `shown` window pixels, for a picture
// `size` pixels long: nearest neighbour, so a whole multiple repeats each pixel exactly.
constexpr int pictureCoordinate(int offset, int shown, int size) {
    if (shown <= 0 || offset < 0)
        return 0;
    return std::min(offset * size / shown, size - 1);
}

// The picture pixel under a window position; positions on the bars or outside the window are
// clamped to the picture's edge.
constexpr PicturePoint picturePoint(const PictureArea& area, int x, int y) {
    return {pictureCoordinate(x - area.x, area.width, screenWidth),
            pictureCoordinate(y - area.y, area.height, screenHeight)};
}

} // namespace ohm
