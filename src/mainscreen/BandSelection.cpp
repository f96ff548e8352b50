#include "BandSelection.h"

#include <array>

namespace ohm {

namespace {

struct Region final {
    int firstRow, lastRow, firstColumn, lastColumn;
    void (BandSelection::*step)();
};

// In the order they are tested; they do not overlap.
constexpr std::array<Region, 8> regions{{
    {10, 14, 26, 30, &BandSelection::stepFirstFigure},  // band 1 on the picture
    {25, 28, 10, 27, &BandSelection::stepFirstFigure},  // its table column
    {10, 14, 33, 37, &BandSelection::stepSecondFigure}, // band 2
    {25, 28, 30, 47, &BandSelection::stepSecondFigure},
    {10, 14, 42, 45, &BandSelection::stepMultiplier}, // band 3
    {25, 28, 50, 65, &BandSelection::stepMultiplier},
    {10, 14, 56, 60, &BandSelection::stepTolerance}, // band 4
    {25, 28, 67, 79, &BandSelection::stepTolerance},
}};

constexpr std::int16_t lastFigure = 9;
constexpr std::int16_t lastMultiplier = 8;
constexpr std::int16_t lastTolerance = 3;

} // namespace

// Where a click steps each band, for the screen's facts: the middle of its region on the picture.
void BandSelection::describeBands() {
    ScreenFacts& facts = display_.describe();
    for (std::size_t band = 0; band < facts.bands.size(); ++band) {
        const Region& region = regions[band * 2];
        facts.bands[band].cell = {(region.firstRow + region.lastRow) / 2, (region.firstColumn + region.lastColumn) / 2};
    }
}

void BandSelection::pollBandClicks() {
    pollMouse(mouse_, mouseState_);
    if (mouseState_.leftDown == 0 && mouseState_.rightDown == 0) {
        // The pace belongs to one hold: the next hold is a fresh press, wherever it begins.
        lastStepRegion_ = noRegion;
        return;
    }
    for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
        const Region& region = regions[static_cast<std::size_t>(i)];
        if (mouseState_.mouseRow < region.firstRow || mouseState_.mouseRow > region.lastRow ||
            mouseState_.mouseColumn < region.firstColumn || mouseState_.mouseColumn > region.lastColumn)
            continue;
        stepRegion(i);
    }
}

// Holding the button over the region of the last step repeats it only after a pause, so that
// a click steps once. A fresh press has no last step.
void BandSelection::stepRegion(int region) {
    const auto now = clock_();
    const bool repeat = region == lastStepRegion_;
    if (repeat && now < nextStepAt_) return;
    lastStepRegion_ = region;
    nextStepAt_ = now + (repeat ? repeatInterval : firstRepeatDelay);
    (this->*regions[static_cast<std::size_t>(region)].step)();
}

void BandSelection::stepFirstFigure() { stepBand(bands_.firstIndex, lastFigure, false); }

void BandSelection::stepSecondFigure() { stepBand(bands_.secondIndex, lastFigure, false); }

void BandSelection::stepMultiplier() { stepBand(bands_.multiplierIndex, lastMultiplier, false); }

void BandSelection::stepTolerance() { stepBand(bands_.toleranceIndex, lastTolerance, true); }

// The tolerance does not enter the value; its band's edges are drawn again instead.
void BandSelection::stepBand(std::int16_t& index, std::int16_t lastIndex, bool tolerance) {
    if (mouseState_.leftDown == 0 && mouseState_.rightDown == 0) return;
    mouse_.hidePointer();
    if (mouseState_.leftDown == 1 && ++index > lastIndex) index = 0;
    if (mouseState_.rightDown == 1) index = index == 0 ? lastIndex : static_cast<std::int16_t>(index - 1);
    if (tolerance) mainScreen_.drawFourthBandEdges();
    mainScreen_.paintBands();
    if (!tolerance) readout_.computeOhms();
    readout_.showValueAndTable();
    mouse_.showPointer();
}

} // namespace ohm
