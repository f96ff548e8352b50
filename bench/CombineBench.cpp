// Making a value from two or three parts: E24 and E192 across 1 Ω to 10 MΩ and a stock of 1,000
// values, for a target between members (4.8 kΩ) and one far below most of the set (0.5 Ω).
#include "colourcode/Combine.h"

#include <benchmark/benchmark.h>

#include <random>

namespace ohm::colourcode {
namespace {

// 1,000 distinct values of three figures from 1 Ω to 10 MΩ, the same every run.
std::vector<Resistance> stockOfAThousand() {
    std::mt19937 random(1000);
    std::vector<Resistance> stock;
    while (stock.size() < 1000) {
        const Resistance value = Resistance::of(100 + random() % 900, static_cast<int>(random() % 7) - 2);
        if (std::find(stock.begin(), stock.end(), value) == stock.end()) stock.push_back(value);
    }
    return stock;
}

const std::vector<Resistance>& setOf(int which) {
    static const std::vector<Resistance> sets[] = {seriesValues(Series::e24), seriesValues(Series::e192),
                                                   stockOfAThousand()};
    return sets[which];
}

void BM_combine(benchmark::State& state) {
    const auto& set = setOf(static_cast<int>(state.range(0)));
    const int parts = static_cast<int>(state.range(1));
    const Resistance target = state.range(2) == 0 ? Resistance::of(48, 2) : Resistance::of(5, -1);
    for (auto _ : state) {
        const auto ways = bestWays(target, set, parts, 5);
        benchmark::DoNotOptimize(ways.ok());
    }
    state.SetLabel(std::string(state.range(0) == 0   ? "E24"
                               : state.range(0) == 1 ? "E192"
                                                     : "stock of 1000") +
                   ", " + std::to_string(parts) + " parts, " + (state.range(2) == 0 ? "4.8 kΩ" : "0.5 Ω"));
}
BENCHMARK(BM_combine)->ArgsProduct({{0, 1, 2}, {2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

// Four parts: E24, E96 and E192 across 1 Ω to 10 MΩ (169, 673 and 1,345 values) and the stock of
// 1,000.
void BM_combineFour(benchmark::State& state) {
    static const std::vector<Resistance> e96 = seriesValues(Series::e96);
    const int which = static_cast<int>(state.range(0));
    const auto& set = which == 0 ? setOf(0) : which == 1 ? e96 : which == 2 ? setOf(1) : setOf(2);
    const Resistance target = state.range(1) == 0 ? Resistance::of(48, 2) : Resistance::of(5, -1);
    for (auto _ : state) {
        const auto ways = bestWays(target, set, 4, 5);
        benchmark::DoNotOptimize(ways.ok());
    }
    state.SetLabel(std::string(which == 0   ? "E24"
                               : which == 1 ? "E96"
                               : which == 2 ? "E192"
                                            : "stock of 1000") +
                   ", 4 parts, " + (state.range(1) == 0 ? "4.8 kΩ" : "0.5 Ω"));
}
BENCHMARK(BM_combineFour)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ohm::colourcode
