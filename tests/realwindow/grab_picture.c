/* Cuts the program's picture out of the X screen and writes it as a 640 x 480 binary PPM,
 * taking from each picture pixel the screen pixel at its middle (as the suite's clicks aim).
 * One XGetImage of the picture area: about a tenth of the time of ImageMagick's import and
 * convert, which lets the suite poll the screen often.
 * Usage: grab_picture X Y WIDTH HEIGHT OUT.ppm   (the picture area in root coordinates) */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>

enum { pictureWidth = 640, pictureHeight = 480 };

static int shift(unsigned long mask) {
    int bits = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++bits;
    }
    return bits;
}

static int failed;

static int noteError(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    failed = 1;
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 6) {
        fprintf(stderr, "usage: grab_picture X Y WIDTH HEIGHT OUT.ppm\n");
        return 2;
    }
    int x = atoi(argv[1]), y = atoi(argv[2]), width = atoi(argv[3]), height = atoi(argv[4]);
    if (width <= 0 || height <= 0) {
        fprintf(stderr, "grab_picture: empty area\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "grab_picture: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(noteError);
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!image || failed) {
        fprintf(stderr, "grab_picture: cannot read %dx%d+%d+%d of the screen\n", width, height, x, y);
        return 1;
    }
    int redShift = shift(image->red_mask), greenShift = shift(image->green_mask), blueShift = shift(image->blue_mask);
    unsigned long redMax = image->red_mask >> redShift, greenMax = image->green_mask >> greenShift,
                  blueMax = image->blue_mask >> blueShift;
    if (!redMax || !greenMax || !blueMax) {
        fprintf(stderr, "grab_picture: the screen is not a true-colour visual\n");
        return 1;
    }
    FILE* out = fopen(argv[5], "wb");
    if (!out) {
        perror(argv[5]);
        return 1;
    }
    fprintf(out, "P6\n%d %d\n255\n", pictureWidth, pictureHeight);
    for (int py = 0; py < pictureHeight; ++py) {
        int sy = (int)((2L * py + 1) * height / (2 * pictureHeight));
        for (int px = 0; px < pictureWidth; ++px) {
            int sx = (int)((2L * px + 1) * width / (2 * pictureWidth));
            unsigned long pixel = XGetPixel(image, sx, sy);
            unsigned char rgb[3] = {
                (unsigned char)(((pixel & image->red_mask) >> redShift) * 255 / redMax),
                (unsigned char)(((pixel & image->green_mask) >> greenShift) * 255 / greenMax),
                (unsigned char)(((pixel & image->blue_mask) >> blueShift) * 255 / blueMax),
            };
            fwrite(rgb, 1, 3, out);
        }
    }
    int status = fclose(out) == 0 ? 0 : 1;
    XDestroyImage(image);
    XCloseDisplay(display);
    return status;
}
