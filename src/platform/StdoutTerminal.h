#pragma once

#include "Backend.h"

namespace ohm {

// The terminal the program was started from, through standard output. Clearing writes the ANSI
// clear only when standard output is a terminal, so output sent to a file or pipe stays plain.
class StdoutTerminal final : public Terminal {
public:
    void clear() override;
    void write(std::string_view utf8) override;
};

} // namespace ohm
