#include "app/Program.h"
#include "platform/Machine.h"
#include "platform/ProgramExit.h"
#include "platform/StandardStreams.h"
#include "platform/sdl/SdlBackend.h"

#include <sys/prctl.h>

#include <cstdlib>

// The desktop window, which `ohmchromatix` without arguments becomes (CommandMain.cpp).
int main() {
    ohm::openClosedStandardStreams(); // before anything opens a file or a socket
    // The process and the window's class keep the name users started, the desktop entry's,
    // not this executable's file name: ps, killall and the desktop see `ohmchromatix`.
    prctl(PR_SET_NAME, "ohmchromatix", 0, 0, 0);
    setenv("SDL_VIDEO_X11_WMCLASS", "ohmchromatix", 0);
    ohm::SdlBackend backend; // SIGINT and SIGTERM are quit requests from here on
    ohm::Machine machine(backend);
    ohm::Program program(machine);
    try {
        program.run();
    } catch (const ohm::ProgramExit& exit) {
        machine.display().setTextMode();
        return exit.status;
    }
}
