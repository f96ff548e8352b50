#pragma once

#include "cli/Arguments.h"

#include <span>
#include <string>
#include <string_view>

namespace ohm::cli {

// What a command line produced: the exit status (0 done, 2 a word not accepted) and the texts
// for standard output and standard error. On status 2 the error text is one line and the
// output is empty; under --json that line is a JSON object (see src/cli/README.md).
struct CommandOutcome final {
    int status = 0;
    std::string output;
    std::string error;
};

// The commands decode, encode, series, smd, combine, --help and --version. `words` are the
// arguments after the program name (at least one: without arguments the program opens its
// window instead). It never touches the display, file descriptors, signals or the environment:
// nothing of the platform is linked into it, and the page's module calls it as it is. The one
// file a command reads (combine's --from @FILE) is read by `readFile`, which the caller
// supplies; without one such a word is refused ("files cannot be read here"), as in the page.
CommandOutcome runCommand(std::span<const std::string_view> words, const FileReader& readFile = {});

// The reader runCommandLine gives runCommand: a file's text, at most `maxReadBytes` of it, or
// the system's reason ("No such file or directory").
inline constexpr std::size_t maxReadBytes = 1 << 20;
colourcode::Result<std::string> readFileText(std::string_view path);

// Whether descriptor 1 is open. main() asks before it opens /dev/null on closed standard
// descriptors, so that an answer for a closed standard output is not lost without a word.
bool standardOutputIsOpen();

// runCommand on main()'s arguments, written to standard output and standard error. Returns the
// exit status: that of the command, or 1 when its output could not be written (the reader has
// gone, the disk is full, or standard output was closed when the program started: then
// `outputWasOpen` is false). SIGPIPE is ignored from here on, so that a reader that has gone
// is a failed write, not the end of the program.
// `quiz` without --json is asked there line by line, on standard input and output.
int runCommandLine(int argc, char** argv, bool outputWasOpen);

// Writes all of `text` to `descriptor`; false (with errno) when it cannot.
bool writeAll(int descriptor, std::string_view text);

} // namespace ohm::cli
