#pragma once

#include "cli/Arguments.h"
#include "colourcode/Result.h"

#include <span>
#include <string>
#include <string_view>

namespace ohm::cli {

// One command of the command line: its word, the options it takes besides --json, and its
// answer (the facts rendered as text, or as JSON under --json) or the refusal of the word at
// fault, a one-line message without the program name.
struct CommandEntry final {
    Command command;
    std::string_view name;
    std::span<const std::string_view> options;
    colourcode::Result<std::string> (*answer)(const Request& request);
};

// decode, encode, series, smd, combine, divide, led and quiz, in the order the help lists them.
std::span<const CommandEntry> commandTable();
const CommandEntry* commandNamed(std::string_view name);
const CommandEntry& commandEntry(Command command);

colourcode::Result<std::string> runRequest(const Request& request);

} // namespace ohm::cli
