#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ohm::cli {

enum class Command { decode, encode, series, help, version };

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
};

// A one-line message for the user, without the program name.
struct UsageError final {
    std::string message;
};

// `words` are the arguments after the program name. Every word must be one the command line
// takes: a command, its operands and its options, "--json", "--help" (or "-h") and
// "--version". "--help" anywhere among them asks for the help; "--version" stands alone (with
// --json at most). A refusal names the first word at fault.
std::variant<Request, UsageError> parseArguments(std::span<const std::string_view> words);

// A word of the user's as it goes into a message: in quotes, with control characters and
// anything that is not printable UTF-8 written as \xNN, so that a message stays one line. A word
// of more than `quotedCharacters` characters (an escaped byte counts as one) is cut after that
// many, on a character boundary, and ends in "…" before the closing quote.
inline constexpr std::size_t quotedCharacters = 40;
std::string quoted(std::string_view word);

} // namespace ohm::cli
