#pragma once

namespace ohm {

// Makes sure that descriptors 0, 1 and 2 are open, opening /dev/null on each one that is
// closed. Called first thing in main(): a program started with, say, standard output closed
// would otherwise hand descriptor 1 to the next file or socket it opens (the X connection),
// and its own messages to the terminal would land there.
void openClosedStandardStreams();

} // namespace ohm
