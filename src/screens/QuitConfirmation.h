#pragma once

#include "platform/Machine.h"
#include "platform/MouseDriver.h"

namespace ohm {

// The yes/no box over text rows 1 to 5. Yes ends the program (ProgramExit with status 0) on a
// cleared text screen; anything else blanks the box and returns.
class QuitConfirmation final {
public:
    QuitConfirmation(Machine& machine, MouseSnapshot& mouseState) : machine_(machine), mouseState_(mouseState) {}

    void confirmQuit();

private:
    Machine& machine_;
    MouseSnapshot& mouseState_;
};

} // namespace ohm
