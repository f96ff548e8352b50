// BM_bandStep of bench/ProgramBench.cpp for the browser: the same band step on the same
// subsystems, built with the page's own compiler flags and linked with its objects by
// web_measure.mjs, and timed in chromium. Prints one line per repetition:
//   band-step-ns NANOSECONDS
// (Google Benchmark is not available under emscripten, so the loop is timed here.)

#include "mainscreen/BandSelection.h"
#include "mainscreen/MainScreen.h"
#include "menu/MenuModel.h"
#include "menu/MenuPoll.h"
#include "model/ValueReadout.h"
#include "platform/Machine.h"
#include "platform/headless/HeadlessBackend.h"

#include <emscripten.h>

#include <cstdio>

namespace ohm {
namespace {

struct Bench final {
    Bench() {
        bands = {2, 9, 1, 0};
        display.setGraphicsMode();
        menus.initMenus({"Desk", "Options"}, {{"About", "", "", ""}, {"Info", "Power Rating", "Quit", ""}}, {97, 97});
        mouse.resetMouse();
        mainScreen.drawMainScreen();
    }

    HeadlessBackend backend;
    Machine machine{backend};
    Display& display = machine.display();
    MouseDriver& mouse = machine.mouse();
    ColourCodeTables tables;
    BandState bands;
    std::string ohmsText = " 290";
    MenuBar bar;
    MouseSnapshot mouseState;
    ValueReadout readout{display, tables, bands, ohmsText};
    MenuModel menus{display, mouse, bar};
    MenuPoll poll{display, mouse, bar, menus};
    MainScreen mainScreen{display, mouse, menus, readout, tables, bands};
    BandSelection selection{display, mouse, mouseState, bands, mainScreen, readout, [] { return std::chrono::milliseconds{0}; }};
};

} // namespace
} // namespace ohm

int main() {
    ohm::Bench bench;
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
