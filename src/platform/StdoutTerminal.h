#pragma once

#include "Backend.h"

namespace ohm {

// Writes all of `text` to descriptor `descriptor` as StdoutTerminal writes to standard output:
// text that cannot be written (a pipe nobody reads) is lost, and nothing else changes.
void writeToDescriptor(int descriptor, std::string_view text);

// The terminal the program was started from, through standard output. Clearing writes the ANSI
// clear only when standard output is a terminal, so output sent to a file or pipe stays plain.
class StdoutTerminal final : public Terminal {
public:
    void clear() override;
    void write(std::string_view utf8) override;
};

} // namespace ohm
