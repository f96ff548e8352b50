/* Clicks at a screen position through XTest and reads one pixel there until it changes:
 * prints the time from the press to the changed pixel in milliseconds, for each of N clicks.
 *   click_latency X Y N */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static unsigned long pixel_at(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return value;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s X Y N\n", argv[0]);
        return 2;
    }
    const int x = atoi(argv[1]), y = atoi(argv[2]), count = atoi(argv[3]);
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    usleep(200000);
    for (int i = 0; i < count; ++i) {
        const unsigned long before = pixel_at(display, x, y);
        const double start = now_ms();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        while (pixel_at(display, x, y) == before && now_ms() - start < 2000) {}
        printf("%.1f\n", now_ms() - start);
        fflush(stdout);
        usleep(50000);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        usleep(300000);
    }
    XCloseDisplay(display);
    return 0;
}
