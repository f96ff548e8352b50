/*
 * Runs a command when there are arguments, and otherwise the interactive program on the desktop
 * backend until a ProgramExit gives the status.
 */
#include "app/Program.h"
#include "cli/CommandLine.h"
#include "platform/DesktopBackend.h"
#include "platform/Machine.h"
#include "platform/ProgramExit.h"
#include "platform/StandardStreams.h"

int main(int argc, char** argv) {
    // Asked first, since the next call may open the stream and change the answer.
    const bool outputWasOpen = ohm::cli::standardOutputIsOpen();
    ohm::openClosedStandardStreams(); // before anything opens a file or a socket
    if (argc > 1) return ohm::cli::runCommandLine(argc, argv, outputWasOpen);
    const auto backend = ohm::makeDesktopBackend();
    ohm::Machine machine(*backend);
    ohm::Program program(machine);
    try {
        program.run();
    } catch (const ohm::ProgramExit& exit) {
        machine.display().setTextMode();
        return exit.status;
    }
}
