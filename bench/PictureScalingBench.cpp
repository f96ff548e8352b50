// The desktop window's share of a present: the main screen's picture scaled into a window
// surface of the sizes users run it at (the whole multiple 2x, and two sizes between
// multiples, where every window pixel is averaged from the picture's).

#include "MainScreenBench.h"
#include "platform/PictureScaling.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace ohm {
namespace {

// Arguments: the window's width and height; the picture takes its largest 4:3 area.
void BM_scalePicture(benchmark::State& state) {
    MainScreenBench bench;
    const FrameView frame = bench.display.frame();
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = rgbPixel(frame.palette[i]);
    const PictureArea area = pictureArea(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<std::uint32_t> surface(std::size_t(state.range(0)) * state.range(1));
    PictureScaler scaler;
    for (auto _ : state) {
        scaler.draw(frame.pixels, colours, area.width, area.height,
                    surface.data() + std::size_t(area.y) * state.range(0) + area.x, state.range(0));
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(area.width) + " x " + std::to_string(area.height));
}
BENCHMARK(BM_scalePicture)->Args({1280, 960})->Args({1000, 800})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ohm
