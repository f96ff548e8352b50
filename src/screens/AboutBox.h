#pragma once

#include "platform/Machine.h"
#include "platform/MouseDriver.h"

namespace ohm {

// The credit box over text rows 1 to 5. It waits for a key or a mouse button, then blanks the
// cells it covered; the main screen is not redrawn.
class AboutBox final {
public:
    AboutBox(Machine& machine, MouseSnapshot& mouseState) : machine_(machine), mouseState_(mouseState) {}

    void showAboutBox();

private:
    Machine& machine_;
    MouseSnapshot& mouseState_;
};

} // namespace ohm
