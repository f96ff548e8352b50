#pragma once

#include "mainscreen/MainScreen.h"
#include "model/ColourCodeTables.h"
#include "model/ValueReadout.h"
#include "platform/MouseDriver.h"
#include "platform/TextCell.h"

#include <array>
#include <chrono>
#include <functional>

namespace ohm {

// Steps a band while a button is held over it, on the picture or in its table column: the left
// button forwards, the right backwards, wrapping at both ends. A fresh press, or a press that
// moves onto another region, steps at once; holding repeats at a human pace.
class BandSelection final {
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    static constexpr std::chrono::milliseconds firstRepeatDelay{400};
    static constexpr std::chrono::milliseconds repeatInterval{150};

    // Where a press steps each band: on the picture (text rows 10..14) and in its column of the
    // band table (rows 25..28). They do not overlap.
    struct BandArea final {
        CellArea picture;
        CellArea table;
    };
    static constexpr std::array<BandArea, 4> bandAreas{{
        {{10, 14, 26, 30}, {25, 28, 10, 27}}, // first figure
        {{10, 14, 33, 37}, {25, 28, 30, 47}}, // second figure
        {{10, 14, 42, 45}, {25, 28, 50, 65}}, // multiplier
        {{10, 14, 56, 60}, {25, 28, 67, 79}}, // tolerance
    }};

    BandSelection(MouseDriver& mouse, MouseSnapshot& mouseState, BandState& bands, MainScreen& mainScreen,
                  ValueReadout& readout, Clock clock)
        : mouse_(mouse), mouseState_(mouseState), bands_(bands), mainScreen_(mainScreen), readout_(readout),
          clock_(std::move(clock)) {}

    void pollBandClicks();

    void stepFirstFigure();
    void stepSecondFigure();
    void stepMultiplier();
    void stepTolerance();

private:
    void stepRegion(int region);
    void stepBand(std::int16_t& index, std::int16_t lastIndex, bool tolerance);

    MouseDriver& mouse_;
    MouseSnapshot& mouseState_;
    BandState& bands_;
    MainScreen& mainScreen_;
    ValueReadout& readout_;
    Clock clock_;
    // The pace of the current hold: the region of its last step and when that may repeat.
    static constexpr int noRegion = -1;
    int lastStepRegion_ = noRegion;
    std::chrono::milliseconds nextStepAt_{0};
};

} // namespace ohm
