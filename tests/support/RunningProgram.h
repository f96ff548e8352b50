#pragma once

#include "app/Program.h"
#include "support/HeadlessMachine.h"

namespace ohm::test {

// A program started on a headless machine and showing its main screen.
struct RunningProgram : HeadlessMachine {
    explicit RunningProgram(HeadlessBackend::Options options = {}) : HeadlessMachine(options), program(machine) {
        program.startUp();
        program.enterMainLoop();
    }

    // Runs passes as the main loop does until the script is done.
    void runScript() {
        try {
            for (;;) {
                program.runPass();
                machine.yield();
            }
        } catch (const ScriptFinished&) {}
    }

    Program program;
};

} // namespace ohm::test
