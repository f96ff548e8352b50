/*
 * Asks the X server for a window's size over SDL's own display connection, giving nothing if a
 * step fails.
 */
#include "platform/sdl/X11Window.h"

#ifdef OHM_HAVE_X11
#include <SDL.h>
#include <SDL_syswm.h>
#endif

namespace ohm {

#ifdef OHM_HAVE_X11
std::optional<WindowPixels> x11WindowSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version to learn which struct layout the caller was compiled
    // with, so it is set first.
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return std::nullopt;
    return WindowPixels{attributes.width, attributes.height};
}
#else
std::optional<WindowPixels> x11WindowSize(SDL_Window*) { return std::nullopt; }
#endif

} // namespace ohm
