#include "app/Program.h"
#include "platform/Machine.h"
#include "platform/ProgramExit.h"
#include "platform/StandardStreams.h"
#include "platform/sdl/ProgramName.h"
#include "platform/sdl/SdlBackend.h"

// The desktop window, which `ohmchromatix` without arguments becomes (CommandMain.cpp).
int main() {
    ohm::openClosedStandardStreams(); // before anything opens a file or a socket
    // The name users started, the desktop entry's, not this executable's file name.
    ohm::takeProgramName("ohmchromatix");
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
