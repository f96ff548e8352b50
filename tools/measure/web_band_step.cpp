// BM_bandStep of bench/ProgramBench.cpp for the browser: the same band step on the same
// subsystems, built with the page's own compiler flags over its libraries (the target
// web-band-step of the browser build, cmake/Web.cmake), and timed in chromium by
// web_measure.mjs. Prints one line per repetition:
//   band-step-ns NANOSECONDS
// (Google Benchmark is not available under emscripten, so the loop is timed here.)

#include "../../bench/MainScreenBench.h"

#include <emscripten.h>

#include <cstdio>

int main() {
    ohm::MainScreenBench bench;
    bench.mouseState.leftDown = 1;
    volatile int sink = 0;
    // Enough steps for about half a second each, after a warm-up of the same size.
    int steps = 1000;
    for (;;) {
        const double start = emscripten_get_now();
        for (int i = 0; i < steps; ++i) bench.selection.stepFirstFigure();
        if (emscripten_get_now() - start > 100 || steps > 10000000) break;
        steps *= 2;
    }
    steps *= 5;
    for (int repetition = 0; repetition < 6; ++repetition) {
        const double start = emscripten_get_now();
        for (int i = 0; i < steps; ++i) {
            bench.selection.stepFirstFigure();
            sink = sink + bench.bands.firstIndex;
        }
        const double elapsed = emscripten_get_now() - start;
        if (repetition > 0) std::printf("band-step-ns %.1f\n", elapsed * 1e6 / steps);
    }
    return 0;
}
