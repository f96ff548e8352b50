#pragma once

#include "cli/Arguments.h"

#include <string>

namespace ohm::cli {

// The result of decode, encode or series: the facts as text for people (one a line) or as a
// JSON object, or the one-line message about the word that was not accepted.
struct CommandReport final {
    std::string output;
    std::string error; // without the program name; empty when the command succeeded
};

CommandReport runRequest(const Request& request);

} // namespace ohm::cli
