#include "app/Program.h"
#include "platform/Machine.h"
#include "platform/ProgramExit.h"
#include "platform/StandardStreams.h"
#include "platform/sdl/SdlBackend.h"

#include <cstdlib>

// The desktop window, which `ohmchromatix` without arguments becomes (CommandMain.cpp).
int main() {
    ohm::openClosedStandardStreams(); // before anything opens a file or a socket
    // The window's class is the desktop entry's name, not this executable's file name.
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
