#pragma once

#include "colourcode/Exact.h"
#include "colourcode/PreferredSeries.h"
#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohm::colourcode {

// How one to four parts make a value; fewer parts first.
enum class Arrangement : std::uint8_t {
    single,             // a
    series,             // a + b
    parallel,           // a ‖ b
    series3,            // a + b + c
    parallel3,          // a ‖ b ‖ c
    seriesInParallel,   // (a + b) ‖ c
    parallelInSeries,   // (a ‖ b) + c
    series4,            // a + b + c + d
    parallel4,          // a ‖ b ‖ c ‖ d
    parallelPlusTwo,    // (a ‖ b) + c + d
    seriesByTwo,        // (a + b) ‖ c ‖ d
    parallelPairs,      // (a ‖ b) + (c ‖ d)
    seriesPairs,        // (a + b) ‖ (c + d)
    seriesParallelPlus, // ((a + b) ‖ c) + d
    parallelSeriesBy,   // ((a ‖ b) + c) ‖ d
    parallel3Plus,      // (a ‖ b ‖ c) + d
    series3By,          // (a + b + c) ‖ d
};

std::string_view arrangementFormula(Arrangement arrangement); // "(a + b) ‖ c"
int partCount(Arrangement arrangement);

// One way to make the target.
struct Way final {
    Arrangement arrangement = Arrangement::single;
    std::vector<Resistance> parts; // a, b, c, d of the formula, in the order the formula's symmetries allow:
                                   // a <= b in a + b, a ‖ b, (a + b) ‖ c ...; a <= b <= c <= d in a + b + c + d;
                                   // (a, b) <= (c, d) in (a ‖ b) + (c ‖ d)
    RoundedDecimal ohms;           // the value made, to 6 significant figures
    RoundedDecimal errorPercent;   // (value - target) / target x 100, to 3 significant figures
    // With the parts' tolerance: the value made with every part at its low end and at its high
    // end (the value is homogeneous in the parts: value x (1 -+ tolerance)), to 6 figures, and
    // whether the value made lies within that tolerance of the target (compared exactly).
    RoundedDecimal low, high;
    bool withinTolerance = false;
};

inline constexpr int combineValueFigures = 6;
inline constexpr int combineErrorFigures = 3;
inline constexpr std::size_t maxWays = 1000;
inline constexpr std::size_t defaultWayCount = 5;
inline constexpr Series defaultCombineSeries = Series::e24; // across seriesValues' default range
inline constexpr std::size_t maxStock = 2000;
// Four parts are searched among at most this many values (any series across 1 Ω to 10 MΩ, E192's
// 1,345 among them, or a list), so that the search stays within about a second; with values below
// 10^9 in the search's unit (10 figures, from the largest down to the smallest figure written).
inline constexpr std::size_t maxStockForFour = 1400;

// The best `count` ways to make `target` from 1 up to `maxParts` (1 to 4) parts taken from
// `stock`, each value usable more than once: ranked by the error against the target, then by
// fewer parts, then by the order of the arrangements above, then by the parts' values. Exact:
// every comparison is made in integer arithmetic, so the list is the best of every way there is
// and equal errors are never reordered by rounding.
// Refused: a zero target, maxParts outside 1..4, four parts among more than maxStockForFour values
// or with values spanning more than 10 figures, a count of 0 or above maxWays, an empty stock,
// one of more than maxStock values, a zero part, and values that together span 12 figures or
// more from the largest down to the smallest figure written, the target's included (E192 from
// 1 Ω to 10 MΩ with a target to the milliohm is in range: 10^10 milliohms), the limit that keeps
// the arithmetic within 128 bits. Duplicates in the stock are ignored.
Result<std::vector<Way>> bestWays(const Resistance& target, std::span<const Resistance> stock, int maxParts,
                                  std::size_t count, Tolerance tolerance = Tolerance{0});

} // namespace ohm::colourcode
