#include "StdoutTerminal.h"

#include <cstdio>
#include <unistd.h>

namespace ohm {

void StdoutTerminal::clear() {
    if (isatty(STDOUT_FILENO))
        write("\x1b[2J\x1b[H");
}

void StdoutTerminal::write(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

} // namespace ohm
