#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ohm::cli {

// What a command line produced: the exit status (0 done, 2 a word not accepted) and the texts
// for standard output and standard error. On status 2 the error text is one line and the
// output is empty.
struct CommandOutcome final {
    int status = 0;
    std::string output;
    std::string error;
};

// The commands decode, encode, series, --help and --version. `words` are the arguments after
// the program name (at least one: without arguments the program opens its window instead).
// It never touches the display: nothing of the platform is linked into it.
CommandOutcome runCommand(std::span<const std::string_view> words);

// runCommand on main()'s arguments, written to standard output and standard error. Returns the
// exit status: that of the command, or 1 when its output could not be written.
int runCommandLine(int argc, char** argv);

} // namespace ohm::cli
