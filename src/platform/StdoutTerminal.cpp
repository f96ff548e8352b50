#include "StdoutTerminal.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <unistd.h>

namespace ohm {

void StdoutTerminal::clear() {
    if (isatty(STDOUT_FILENO)) write("\x1b[2J\x1b[H");
}

// Straight to the descriptor, not through stdio, so that nothing is left in a buffer to be
// written again (and fail again) when the process exits. A pipe or socket whose reader is gone
// makes the write fail with SIGPIPE, which would end the program with a status that is not its
// own: the signal is blocked for the write and a SIGPIPE the write raised is taken back. Text
// that cannot be written is lost; nothing else changes.
void writeToDescriptor(int descriptor, std::string_view utf8) {
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t previousMask;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previousMask);
    sigset_t pending;
    sigpending(&pending);
    const bool pipeSignalWasPending = sigismember(&pending, SIGPIPE) == 1;

    bool brokenPipe = false;
    while (!utf8.empty()) {
        const ssize_t written = ::write(descriptor, utf8.data(), utf8.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            brokenPipe = written < 0 && errno == EPIPE;
            break;
        }
        utf8.remove_prefix(static_cast<std::size_t>(written));
    }

    if (brokenPipe && !pipeSignalWasPending) {
        const timespec noWait{};
        while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {}
    }
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
}

void StdoutTerminal::write(std::string_view utf8) { writeToDescriptor(STDOUT_FILENO, utf8); }

} // namespace ohm
