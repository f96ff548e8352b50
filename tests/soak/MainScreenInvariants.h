#pragma once

#include "app/Program.h"
#include "platform/Display.h"
#include "platform/MouseDriver.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ohm::test {

// A run of pixels on one row, both ends included.
struct PixelSpan final {
    int y, left, right;
};

// What must hold on the main screen between two passes of the main loop, whatever input came
// before: the band indices in range; each band region painted all over in its entry's colour;
// the outline and the never-painted parts of the picture as on the start screen; every pixel
// that no band, readout or open pull-down writes as on the start screen; the value on row 21 and
// the table texts matching the bands; an open pull-down showing its items; the pointer visible;
// the palette the program's own. It is learnt once from a freshly started program and knows the
// colour code by itself, so it does not trust the program's tables.
class MainScreenInvariants final {
public:
    explicit MainScreenInvariants(const Display& startScreen);

    // The first invariant that does not hold, described; empty when all hold.
    std::string check(const Program& program, const Display& display, const MouseDriver& mouse) const;
    // The same in two parts: the state, the pointer and the palette, which cost little; and the
    // pixels and texts of the screen, which can only have changed when the display counted a
    // change or the bands or the open pull-down changed.
    std::string checkState(const Program& program, const Display& display, const MouseDriver& mouse) const;
    std::string checkScreen(const Program& program, const Display& display) const;

    std::size_t outlinePixelCount() const { return outline_.size(); }
    std::size_t neverPaintedPixelCount() const;

private:
    using Spans = std::vector<PixelSpan>;

    std::string checkPicture(const Display& display, const BandState& bands, int openMenu) const;
    std::string checkTexts(const Display& display, const BandState& bands, int openMenu) const;

    std::vector<std::uint8_t> start_;
    Palette palette_{};
    std::vector<int> outline_; // pixel indices
    Spans neverPainted_;
    std::array<Spans, 4> bandRegions_;
    std::array<Spans, 3> unchanging_; // by open menu 0, 1, 2
};

// The resistance the bands stand for, as row 21 shows it from column 27 to 45: a blank, then
// the value with commas and two decimals right-aligned in 18 columns.
std::string expectedValueRow(const BandState& bands);

} // namespace ohm::test
