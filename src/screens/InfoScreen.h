#pragma once

#include "mainscreen/MainScreen.h"
#include "platform/Machine.h"

namespace ohm {

// The page of help text: the whole screen until a key is pressed, then the main screen again.
class InfoScreen final {
public:
    InfoScreen(Machine& machine, MainScreen& mainScreen) : machine_(machine), mainScreen_(mainScreen) {}

    void showInfoScreen();

private:
    Machine& machine_;
    MainScreen& mainScreen_;
};

} // namespace ohm
