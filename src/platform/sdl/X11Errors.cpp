/*
 * Installs an Xlib error handler that swallows a BadWindow answer to X_SendEvent and passes other
 * errors to the handler it replaced.
 */
#include "platform/sdl/X11Errors.h"

#ifdef OHM_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace ohm {

#ifdef OHM_HAVE_X11
namespace {

XErrorHandler previousHandler = nullptr;

int onXError(::Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

} // namespace

void tolerateStaleWakeUps() {
    const XErrorHandler before = XSetErrorHandler(onXError);
    // On a second call `before` is onXError itself; storing it would make the handler call itself
    // endlessly.
    if (before != onXError) previousHandler = before;
}
#else
void tolerateStaleWakeUps() {}
#endif

} // namespace ohm
