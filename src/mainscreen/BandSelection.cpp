#include "BandSelection.h"

#include <array>

namespace ohm {

namespace {

// Each band's step, in the order of bandAreas.
constexpr std::array<void (BandSelection::*)(), 4> steps{&BandSelection::stepFirstFigure,
                                                         &BandSelection::stepSecondFigure,
                                                         &BandSelection::stepMultiplier, &BandSelection::stepTolerance};

constexpr std::int16_t lastFigure = 9;
constexpr std::int16_t lastMultiplier = 8;
constexpr std::int16_t lastTolerance = 3;

} // namespace

void BandSelection::pollBandClicks() {
    pollMouse(mouse_, mouseState_);
    if (mouseState_.leftDown == 0 && mouseState_.rightDown == 0) {
        // The pace belongs to one hold: the next hold is a fresh press, wherever it begins.
        lastStepRegion_ = noRegion;
        return;
    }
    // Region 2b is band b's on the picture, 2b + 1 its table column, tested in that order.
    for (std::size_t band = 0; band < bandAreas.size(); ++band) {
        const CellArea* areas[] = {&bandAreas[band].picture, &bandAreas[band].table};
        for (std::size_t place = 0; place < 2; ++place) {
            if (areas[place]->contains(mouseState_.mouseRow, mouseState_.mouseColumn))
                stepRegion(static_cast<int>(band * 2 + place));
        }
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
    (this->*steps[static_cast<std::size_t>(region / 2)])();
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
