// Dividers and LED resistors: two parts from E192 with a range of R1 + R2, three parts from E96,
// with and without a resistance goal; the resistor for an LED from E24.
#include "colourcode/Divider.h"
#include "colourcode/Led.h"

#include <benchmark/benchmark.h>

namespace ohm::colourcode {
namespace {

void BM_divide(benchmark::State& state) {
    static const std::vector<Resistance> e192 = seriesValues(Series::e192), e96 = seriesValues(Series::e96);
    const int parts = static_cast<int>(state.range(0));
    const bool goal = state.range(1) != 0;
    DividerRequest request{Ratio{11, 40},
                           Quantity::of(12, 0),
                           parts == 2 ? e192 : e96,
                           parts,
                           goal ? DividerGoal::total : DividerGoal::none,
                           goal ? ResistanceRange{Resistance::of(50, 3), Resistance::of(200, 3)} : defaultDividerTotal,
                           Tolerance{100},
                           5};
    for (auto _ : state) {
        const auto dividers = bestDividers(request);
        benchmark::DoNotOptimize(dividers.ok());
    }
    state.SetLabel(std::string(parts == 2 ? "E192" : "E96") + ", " + std::to_string(parts) + " parts, 12 V to 3.3 V, " +
                   (goal ? "R1 + R2 50 kΩ..200 kΩ" : "no goal (1 kΩ..1 MΩ)"));
}
BENCHMARK(BM_divide)->ArgsProduct({{2, 3}, {1, 0}})->Unit(benchmark::kMillisecond);

void BM_led(benchmark::State& state) {
    static const std::vector<Resistance> e24 = seriesValues(Series::e24);
    const LedRequest request{Quantity::of(12, 0), Quantity::of(31, -1), Quantity::of(15, -3), 3, e24, 1};
    for (auto _ : state) {
        const auto resistor = ledResistor(request);
        benchmark::DoNotOptimize(resistor.ok());
    }
    state.SetLabel("E24, 12 V, 3 LEDs of 3.1 V at 15 mA");
}
BENCHMARK(BM_led)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ohm::colourcode
