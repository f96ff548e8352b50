#pragma once

namespace ohm {

// Thrown to end the program with an exit status; main() catches it, so a test can drive a
// whole run to its end in-process.
struct ProgramExit final {
    int status = 0;
};

} // namespace ohm
