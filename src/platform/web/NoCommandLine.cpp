#include "cli/CommandLine.h"

namespace ohm::cli {

// The page starts the program without arguments, so main() never takes the command line here;
// this stands in for it, and the page does not carry the companion's code and tables.
bool standardOutputIsOpen() { return true; }
int runCommandLine(int, char**, bool) { return 2; }
int runCommandLine(int, char**) { return 2; }

} // namespace ohm::cli
