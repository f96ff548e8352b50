#include "app/Program.h"
#include "platform/Machine.h"
#include "platform/ProgramExit.h"
#include "platform/web/WebBackend.h"

// The page's program: the window only; the page never carries the command line. The program's
// end is caught here, in main(), the one function the build lets catch (cmake/Web.cmake).
int main() {
    ohm::WebBackend backend;
    ohm::Machine machine(backend);
    ohm::Program program(machine);
    try {
        program.run();
    } catch (const ohm::ProgramExit& exit) {
        machine.display().setTextMode();
        return exit.status;
    }
}
