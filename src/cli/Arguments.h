#pragma once

#include "colourcode/Result.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ohm::cli {

// Reads a file a word names (`--from @stock.txt`): its text, or why it cannot be read ("No such
// file or directory"). The command line's own code opens no file: its caller supplies this.
using FileReader = std::function<colourcode::Result<std::string>(std::string_view path)>;

enum class Command { decode, encode, series, smd, combine, divide, led, quiz, help, version };

// The words of a command line, sorted into the command, its operands and its options. Only
// the shape is checked here (known command, known option, an option the command takes, a value
// for an option that needs one); what the words mean is checked by the command.
struct Request final {
    Command command = Command::help;
    bool json = false;
    std::vector<std::string_view> operands;
    std::optional<std::string_view> bands;
    std::optional<std::string_view> tolerance;
    std::optional<std::string_view> temperatureCoefficient;
    std::optional<std::string_view> series;
    std::optional<std::string_view> from;
    std::optional<std::string_view> parts;
    std::optional<std::string_view> count;
    std::optional<std::string_view> ratio;
    std::optional<std::string_view> total;
    std::optional<std::string_view> output;
    std::optional<std::string_view> leds;
    // quiz
    std::optional<std::string_view> kind;
    std::optional<std::string_view> seed;
    std::optional<std::string_view> decades;
    std::optional<std::string_view> with;
    std::optional<std::string_view> progress;
    std::optional<std::string_view> answer;
    // --lang: the language of the answers (en, de, ...), checked here; the executable's main()
    // chose it before (src/main/CommandMain.cpp), and the page's module answers in English.
    std::optional<std::string_view> language;
    // Reads the file of `--from @FILE`: set by runCommand from what its caller supplies.
    const FileReader* readFile = nullptr;
};

// A one-line message for the user, without the program name.
struct UsageError final {
    colourcode::Message message;
    std::string_view option{}; // the option the word at fault is or gives, if one
};

// `words` are the arguments after the program name. Every word must be one the command line
// takes: a command, its operands and its options, "--json", "--help" (or "-h") and
// "--version". "--help" anywhere among them asks for the help; "--version" stands alone (with
// --json at most). A refusal names the first word at fault.
std::variant<Request, UsageError> parseArguments(std::span<const std::string_view> words);

// A word of the user's as it goes into a message: in quotes, with control characters and
// anything that is not printable UTF-8 written as \xNN, so that a message stays one line, and
// characters that show nothing (a byte-order mark, a zero width, a direction mark) as \uNNNN,
// so that the word shown is the word given. A word
// of more than `quotedCharacters` characters (an escaped byte counts as one) is cut after that
// many, on a character boundary, and ends in "…" before the closing quote.
inline constexpr std::size_t quotedCharacters = 40;
std::string quoted(std::string_view word);
// A text from elsewhere (a line of a user's file in a message) with the same escapes, uncut.
std::string printable(std::string_view text);

} // namespace ohm::cli
