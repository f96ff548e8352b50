/*
 * Plays a quiz round on the process's own standard input and output. The words are parsed and
 * checked first, and whatever is not a plain quiz gives nothing back before a byte is read or
 * written. The round then runs through two callbacks that hold references to the line buffer and
 * the saved errno in runTerminalQuiz, so the streams must not outlive that call.
 */
#include "cli/CommandLine.h"
#include "cli/Quiz.h"
#include "cli/Translation.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace ohm::cli {
namespace {

// Lines of standard input, read as they come (a terminal gives one at a time).
class LineInput final {
public:
    std::optional<std::string> next() {
        while (true) {
            const std::size_t end = buffer_.find('\n');
            // Text left at the end of input counts as a line even with no newline: "4k7" and then
            // the end gives "4k7", and the next call gives nothing.
            if (end != std::string::npos || buffer_.size() >= maxLine || (ended_ && !buffer_.empty())) {
                // With no newline found, end is npos, the largest size, so the buffer's size or
                // maxLine decides.
                const std::size_t length = std::min({end, buffer_.size(), maxLine});
                std::string line = buffer_.substr(0, length);
                // The newline goes only when it ended the line: "4k7\nb" erases four characters
                // and leaves "b". What lies beyond maxLine stays for the next call.
                buffer_.erase(0, std::min(buffer_.size(), length + (end == length ? 1 : 0)));
                return line;
            }
            if (ended_) return std::nullopt;
            char chunk[4096];
            const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                // A read error ends the input too; one more turn of the loop hands out what is
                // still buffered.
                ended_ = true;
                continue;
            }
            buffer_.append(chunk, static_cast<std::size_t>(count));
        }
    }

private:
    static constexpr std::size_t maxLine = 4096;
    std::string buffer_;
    bool ended_ = false;
};

// Colours on a terminal that shows them: standard output a terminal, NO_COLOR unset or empty
// (no-color.org), and TERM not "dumb".
bool showsColours() {
    const char* noColour = std::getenv("NO_COLOR");
    const char* terminal = std::getenv("TERM");
    return ::isatty(STDOUT_FILENO) && (!noColour || !*noColour) && !(terminal && std::strcmp(terminal, "dumb") == 0);
}

} // namespace

std::optional<int> runTerminalQuiz(std::span<const std::string_view> words, bool outputWasOpen) {
    const auto parsed = parseArguments(words);
    const Request* request = std::get_if<Request>(&parsed);
    if (!request || request->command != Command::quiz || request->json || request->progress || request->answer)
        return std::nullopt;
    const auto setup = quizSetup(*request);
    if (!setup.ok()) return std::nullopt;
    const auto failed = [](const colourcode::Message& why) {
        writeAll(STDERR_FILENO, "ohmchromatix: " + translatedText(why) + "\n");
        return 1;
    };
    // Tested after the parse, so another command still gets nothing back here, closed output or
    // not.
    if (!outputWasOpen) return failed(colourcode::said("cannot write the output: standard output is closed"));
    // A reader that has gone makes a write fail with EPIPE instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    LineInput input;
    int writeError = 0;
    QuizStreams streams{[&] { return input.next(); },
                        [&](std::string_view text) {
                            if (writeAll(STDOUT_FILENO, text)) return true;
                            // Kept at once, since later calls may change errno before the message
                            // is made.
                            writeError = errno;
                            return false;
                        },
                        showsColours()};
    if (!askRound(setup.value(), streams))
        return failed(colourcode::said("cannot write the output: %s", std::strerror(writeError)));
    return 0;
}

} // namespace ohm::cli
