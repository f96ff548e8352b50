#include "platform/sdl/ProgramName.h"

#include <sys/prctl.h>

#include <cstdlib>

namespace ohm {

void takeProgramName(const char* name) {
    prctl(PR_SET_NAME, name, 0, 0, 0);
    // SDL reads the variable for the X11 class and, without a Wayland one, the Wayland app id;
    // by default both are the executable's file name.
    setenv("SDL_VIDEO_X11_WMCLASS", name, 0);
}

} // namespace ohm
