#pragma once

namespace ohm {

// Gives the process, and the windows the backend will open, the name NAME whatever the
// executable's file is called: ps and killall show it, and the desktop matches the window's
// class (X11) or application id (Wayland) to the desktop entry of that name. A class the user
// set in SDL_VIDEO_X11_WMCLASS stays. Call it before making the backend.
void takeProgramName(const char* name);

} // namespace ohm
