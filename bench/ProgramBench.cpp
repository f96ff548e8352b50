#include "mainscreen/BandSelection.h"
#include "mainscreen/MainScreen.h"
#include "menu/MenuModel.h"
#include "menu/MenuPoll.h"
#include "model/ValueReadout.h"
#include "platform/Machine.h"
#include "platform/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

namespace ohm {
namespace {

// The main screen's subsystems on a headless machine, drawn once, as after start-up.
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

void BM_drawMainScreen(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.mouse.hidePointer();
        bench.mainScreen.drawMainScreen();
        benchmark::DoNotOptimize(bench.display.pixel(235, 206));
    }
}
BENCHMARK(BM_drawMainScreen);

void BM_bandStep(benchmark::State& state) {
    Bench bench;
    bench.mouseState.leftDown = 1;
    for (auto _ : state) {
        bench.selection.stepFirstFigure();
        benchmark::DoNotOptimize(bench.bands.firstIndex);
    }
}
BENCHMARK(BM_bandStep);

void BM_floodFillBand(benchmark::State& state) {
    Bench bench;
    int paint = 0;
    for (auto _ : state) {
        bench.display.floodFill(235, 206, paint, 12);
        paint = (paint + 1) % 11;
    }
}
BENCHMARK(BM_floodFillBand);

void BM_pollMenuIdle(benchmark::State& state) {
    Bench bench;
    std::int16_t menu = 0, item = 0, button = 0, row = 0, column = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bench.poll.pollMenu(menu, item, button, row, column));
}
BENCHMARK(BM_pollMenuIdle);

} // namespace
} // namespace ohm
