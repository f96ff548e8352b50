#pragma once

// How the 640 x 480 picture is shown in a window (or a page's canvas box) of any size: where it
// lies, which picture pixel each window position is over, its colours in 8 bits, and the
// picture drawn at any size with even strokes (PictureScaler). Shared by the desktop and
// browser backends; free of SDL and the browser, so that it can be tested without either.

#include "platform/Backend.h"
#include "platform/TextCell.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

// The picture pixel under the middle of window pixel `offset` of a span of `shown` window
// pixels, for a picture `size` pixels long. At a whole multiple each picture pixel has exactly
// that many window pixels; between multiples it is the picture pixel that the middle of the
// window pixel shows, among the (at most two, when scaling up) that PictureScaler blends there.
constexpr int pictureCoordinate(int offset, int shown, int size) {
    if (shown <= 0 || offset < 0) return 0;
    return std::min(static_cast<int>((2LL * offset + 1) * size / (2LL * shown)), size - 1);
}

// The picture pixel under a window position; positions on the bars or outside the window are
// clamped to the picture's edge.
constexpr PicturePoint picturePoint(const PictureArea& area, int x, int y) {
    return {pictureCoordinate(x - area.x, area.width, screenWidth),
            pictureCoordinate(y - area.y, area.height, screenHeight)};
}

// A colour as the scaler writes it: 0x00RRGGBB.
constexpr std::uint32_t rgbPixel(const PaletteEntry& entry) {
    return std::uint32_t(eightBits(entry.red)) << 16 | std::uint32_t(eightBits(entry.green)) << 8 |
           eightBits(entry.blue);
}

// How each window pixel of a span of `shown` pixels covers a picture `size` pixels long: the
// picture pixels under it, from `first`, and how much of each, in 1/`shown` of a picture pixel;
// the weights of every window pixel add up to `size`.
struct BoxFilter final {
    int shown = 0;
    int size = 0;
    std::vector<int> first;             // per window pixel, its first picture pixel
    std::vector<int> begin;             // per window pixel, where its weights start; shown + 1
    std::vector<std::uint32_t> weights; // the weight of first, first + 1, ...

    int count(int offset) const { return begin[offset + 1] - begin[offset]; }
    // Every window pixel shows a single picture pixel: a whole multiple, or the picture's size.
    bool replicates() const { return std::ssize(weights) == shown; }
};

BoxFilter boxFilter(int shown, int size);

// Draws the picture at any size the way sharp scalers do: scaled up by the next whole multiple
// k that covers the area (at least 1), then reduced smoothly to the area by exact area
// averaging (a box filter over each window pixel). Every pixel of the k-fold picture lies in
// one picture pixel, so that is the area average of the picture itself over each window pixel,
// which is what is computed: at a whole multiple plain replication, between multiples every
// stroke the same width (as much ink as the scale, its edges shared with the neighbours), and
// below 640 x 480 a smooth reduction of the picture, no row or column dropped. Colours are
// averaged as they are coded (sRGB), as a browser reduces an image.
//
// Keeps the filters of the last size and a few rows of work, so that a present at the same size
// allocates nothing.
class PictureScaler final {
public:
    // `picture`: 640 x 480 palette attributes, row by row; `colours`: rgbPixel of each attribute;
    // `target`: `height` rows of `width` pixels, the first at `target`, each `pitch` pixels
    // after the one before.
    void draw(std::span<const std::uint8_t> picture, const std::array<std::uint32_t, 16>& colours, int width,
              int height, std::uint32_t* target, std::ptrdiff_t pitch);

private:
    void prepare(int width, int height);
    const std::uint32_t* rowSums(std::span<const std::uint8_t> picture, const std::array<std::uint32_t, 16>& colours,
                                 int row);

    BoxFilter columns_;
    BoxFilter rows_;
    int slots_ = 0;
    std::vector<std::uint32_t> sums_; // per slot, the red, green and blue sums of every window column
    std::vector<int> slotRow_;        // the picture row whose sums each slot holds, -1 for none
    std::vector<std::uint32_t> blend_;
};

} // namespace ohm
