#pragma once

#include "colourcode/Exact.h"
#include "colourcode/Quantity.h"
#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ohm::colourcode {

// The standard power ratings of resistors, 1/16 W to 5 W.
struct PowerRating final {
    std::uint8_t numerator;
    std::uint8_t denominator;
};
inline constexpr std::array<PowerRating, 9> standardPowerRatings{
    {{1, 16}, {1, 10}, {1, 8}, {1, 4}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {5, 1}}};
std::string powerRatingText(PowerRating rating); // "1/4 W", "2 W"
// The smallest rating of which a power is at most half (the margin the answers use), or
// nothing above 2.5 W. In floating point: for powers that are only shown.
std::optional<PowerRating> ratingWithMargin(double watts);

// The resistor in series with a string of LEDs: it drops VSUPPLY - leds x VF at the current.
struct LedRequest final {
    Quantity supply;  // volts
    Quantity forward; // volts, one LED's
    Quantity current; // amperes
    int leds = 1;
    std::span<const Resistance> stock;
    std::size_t count = 1; // members listed below and above
};
inline constexpr int maxLeds = 100;

// A part and what it gives, exactly computed and rounded to 3 figures.
struct LedPart final {
    Resistance value;
    RoundedDecimal current; // amperes
    RoundedDecimal watts;   // in the resistor
    std::optional<PowerRating> rating;
};

struct LedResistor final {
    Quantity drop;        // volts across the resistor
    RoundedDecimal ohms;  // drop / current, 6 significant figures
    RoundedDecimal watts; // drop x current, 3 figures
    std::optional<PowerRating> rating;
    std::optional<LedPart> member;     // the stock holds the exact value
    std::vector<LedPart> below, above; // nearest first, strictly below and above, at most `count` each
};

// Refused: LEDs whose forward voltage together is not below the supply, a zero current or one
// above 1 A, a count of LEDs outside 1..maxLeds, a count of 0 or above 1000, an empty stock.
// A rating is the smallest standard one of which the power is at most half (compared exactly),
// none above 2.5 W.
Result<LedResistor> ledResistor(const LedRequest& request);

} // namespace ohm::colourcode
