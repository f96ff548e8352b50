#pragma once

#include <optional>

struct SDL_Window;

namespace ohm {

struct WindowPixels final {
    int width = 0;
    int height = 0;
};

// The size an X11 window has on the server. SDL keeps a size of its own, which can differ: it
// takes a window in full screen to be the size of the display at once, and with no window
// manager to carry that out the window stays as it was. Nothing under another video driver, or
// in a build without X11.
std::optional<WindowPixels> x11WindowSize(SDL_Window* window);

} // namespace ohm
