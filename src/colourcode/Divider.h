#pragma once

#include "colourcode/Colour.h"
#include "colourcode/Combine.h"
#include "colourcode/Exact.h"
#include "colourcode/Quantity.h"
#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <optional>
#include <span>
#include <vector>

namespace ohm::colourcode {

// A voltage divider: the top part R1 from the input to the output, the bottom part R2 from the
// output to ground; the output is VIN x R2 / (R1 + R2).

// One leg of a divider: one part, or (with up to 3 parts in all) two in series or in parallel.
struct Leg final {
    Arrangement arrangement = Arrangement::single; // single, series or parallel
    std::vector<Resistance> parts;                 // a, b of the formula, a <= b
};

// What the resistance goal is about: R1 + R2, the output resistance R1 ‖ R2, or nothing given
// (then R1 + R2 within defaultDividerTotal, and the lowest current ranks first).
enum class DividerGoal : std::uint8_t { none, total, output };
inline const ResistanceRange defaultDividerTotal{Resistance::of(1, 3), Resistance::of(1, 6)};

struct DividerRequest final {
    Ratio target;                  // VOUT / VIN
    std::optional<Quantity> input; // VIN, for the volts, the current and the powers
    std::span<const Resistance> stock;
    int maxParts = 2; // 2 or 3: with 3, either leg may be two parts
    DividerGoal goal = DividerGoal::none;
    ResistanceRange range = defaultDividerTotal; // of the goal; R1 + R2 without one
    Tolerance tolerance;                         // of the parts, for the worst-case output
    std::size_t count = defaultWayCount;
};

struct Divider final {
    Leg top;                                           // R1
    Leg bottom;                                        // R2
    RoundedDecimal ratio;                              // R2 / (R1 + R2), 6 significant figures
    RoundedDecimal errorPercent;                       // (ratio - target) / target x 100, 3 significant figures
    RoundedDecimal topOhms, bottomOhms, total, output; // R1, R2, R1 + R2, R1 ‖ R2 in ohms, 6 figures
    RoundedDecimal ratioLow, ratioHigh;                // the ratio with the parts at opposite ends of their tolerance
    bool targetWithin = false;                         // the target ratio lies within ratioLow..ratioHigh
    // With the input: the output and its worst-case range in volts (6 figures), the current at
    // the input in amperes and each part's power in watts (3 figures; the powers are computed in
    // floating point, only shown).
    std::optional<RoundedDecimal> volts, voltsLow, voltsHigh, current;
    double topWatts = 0, bottomWatts = 0;
};

// The best `count` dividers, ranked by the output's error (exact), then fewer parts, then the
// goal: R1 + R2 or R1 ‖ R2 nearest the middle of the range, or without a goal the largest
// R1 + R2 (the lowest current); then R1's value, then R2's, then the arrangements' order. Only
// dividers whose R1 + R2 (or R1 ‖ R2) lies within the range are listed.
// Refused: maxParts outside 2..3, a count of 0 or above maxWays, an empty stock, more than
// maxStock parts, a zero part, values (the range's ends included) spanning 12 figures or more,
// a target outside (0, 1), and a range no divider reaches (none found: the caller says so).
Result<std::vector<Divider>> bestDividers(const DividerRequest& request);

} // namespace ohm::colourcode
