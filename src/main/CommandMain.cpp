#include "cli/CommandLine.h"
#include "platform/StandardStreams.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Where the window program is: at its installed place relative to this executable
// (OHM_WINDOW_PROGRAM, from bin/ to libexec/ohmchromatix/), or beside it as in the build tree.
std::string directoryOfThisProgram() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1);
}

} // namespace

// The command line answers here, without the window's libraries (SDL and what it loads), so a
// command starts like any small tool. Without arguments this process becomes the window
// program: exec keeps the process id, the descriptors and the environment.
int main(int argc, char** argv) {
    const bool outputWasOpen = ohm::cli::standardOutputIsOpen();
    ohm::openClosedStandardStreams(); // before anything opens a file or a socket
    if (argc > 1) return ohm::cli::runCommandLine(argc, argv, outputWasOpen);
    const std::string directory = directoryOfThisProgram();
    if (directory.empty()) {
        std::fprintf(stderr, "ohmchromatix: cannot find the window program: %s\n", std::strerror(errno));
        return 1;
    }
    int failure = ENOENT;
    std::string tried;
    for (const char* relative : {OHM_WINDOW_PROGRAM, "ohmchromatix-window"}) {
        tried = directory + relative;
        execv(tried.c_str(), argv);
        failure = errno;
        if (failure != ENOENT) break;
    }
    std::fprintf(stderr, "ohmchromatix: cannot start the window program %s: %s\n", tried.c_str(),
                 std::strerror(failure));
    return 1;
}
