#pragma once

namespace ohm {

// On X11, makes one harmless protocol error non-fatal: SDL wakes a waiting event loop by sending
// a message to the program's window through a second connection, and that message can reach the
// server just after the window was destroyed (as when the program ends right after a key).
// Xlib's default handler would print "BadWindow" and exit with status 1 instead of 0. Every
// other error still goes to the handler that was there before. Call it before SDL starts its
// video driver: SDL's X11 driver remembers the handler it finds and puts it back when it shuts
// down, just before it closes the connection on which such a late error is reported. In a build
// without X11 it does nothing; under another video driver the filter is never consulted.
void tolerateStaleWakeUps();

} // namespace ohm
