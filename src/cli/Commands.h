#pragma once

#include "cli/Arguments.h"
#include "colourcode/Result.h"

#include <span>
#include <string>
#include <string_view>

namespace ohm::cli {

// One command of the command line: its word and the options it takes besides --json.
struct CommandEntry final {
    Command command;
    std::string_view name;
    std::span<const std::string_view> options;
};

// decode, encode, series, smd, combine, divide, led and quiz, in the order the help lists them.
std::span<const CommandEntry> commandTable();
const CommandEntry* commandNamed(std::string_view name);
const CommandEntry& commandEntry(Command command);

// A command's answer (the facts rendered as text, or as JSON under --json) or the refusal of
// the word at fault, a one-line message without the program name.
using Answer = colourcode::Result<std::string> (*)(const Request& request);
struct CommandAnswer final {
    Command command;
    Answer answer;
};

// The answer of every command (cli/Answers.h holds them, for a program that answers only some).
std::span<const CommandAnswer> everyAnswer();

// The request's answer from `answers`; a command that has none there is refused, naming it.
colourcode::Result<std::string> runRequest(const Request& request, std::span<const CommandAnswer> answers);

} // namespace ohm::cli
