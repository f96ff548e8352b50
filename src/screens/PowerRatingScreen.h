#pragma once

#include "mainscreen/MainScreen.h"
#include "platform/Machine.h"

namespace ohm {

// The chart of composition resistor sizes, on a background colour of its own (attribute 0 is
// re-programmed while it is shown), until a key is pressed; then the main screen again.
class PowerRatingScreen final {
public:
    PowerRatingScreen(Machine& machine, MainScreen& mainScreen) : machine_(machine), mainScreen_(mainScreen) {}

    void showPowerRating();

private:
    Machine& machine_;
    MainScreen& mainScreen_;
};

} // namespace ohm
