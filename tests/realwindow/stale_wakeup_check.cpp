// Checks the desktop backend's Xlib error filter against the X server in $DISPLAY: a message
// sent to a window that no longer exists is tolerated, and any other error still ends the
// program through Xlib's own handler (a message on stderr, status 1).
#include "platform/sdl/X11Errors.h"

#include <X11/Xlib.h>

#include <cstdio>

int main() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "stale_wakeup_check: cannot open the display\n");
        return 2;
    }
    ohm::tolerateStaleWakeUps();
    ohm::tolerateStaleWakeUps(); // a second call must not make the filter its own fallback

    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(display, window);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    std::printf("stale message tolerated\n");
    std::fflush(stdout);

    XMapWindow(display, window);
    XSync(display, False);
    std::printf("another error was ignored\n");
    return 3;
}
