#pragma once

#include "model/ColourCodeTables.h"
#include "platform/Display.h"

#include <cstdint>
#include <string>

namespace ohm {

// Turns the current bands into a resistance (computeOhms, into ohmsText) and prints it with the
// band table's Value and Color rows (showValueAndTable). It does not hide the pointer: callers do.
class ValueReadout final {
public:
    ValueReadout(Display& display, const ColourCodeTables& tables, const BandState& bands, std::string& ohmsText)
        : display_(display), tables_(tables), bands_(bands), ohmsText_(ohmsText) {}

    void computeOhms();
    void showValueAndTable();

private:
    Display& display_;
    const ColourCodeTables& tables_;
    const BandState& bands_;
    std::string& ohmsText_;
    // Working values, kept between calls.
    std::int16_t firstDigit_ = 0;
    std::int16_t secondDigit_ = 0;
    float twoFigures_ = 0;
    float ohms_ = 0;
};

} // namespace ohm
