/*
 * Times a full redraw, a step of the first band, a flood fill and a menu poll with no input set
 * up, each on its own MainScreenBench built before the timed loop.
 */
#include "MainScreenBench.h"

#include <benchmark/benchmark.h>

namespace ohm {
namespace {

using Bench = MainScreenBench;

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
        // Runs from 0 to 10 and back to 0, so each fill differs in colour from the one before and
        // paint never equals the 12 passed after it.
        paint = (paint + 1) % 11;
    }
}
BENCHMARK(BM_floodFillBand);

void BM_pollMenuIdle(benchmark::State& state) {
    Bench bench;
    MenuPollOutputs outputs;
    MouseSnapshot pointer;
    for (auto _ : state) benchmark::DoNotOptimize(bench.poll.pollMenu(outputs, pointer));
}
BENCHMARK(BM_pollMenuIdle);

} // namespace
} // namespace ohm
