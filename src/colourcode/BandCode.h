#pragma once

#include "colourcode/Colour.h"
#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <optional>
#include <span>
#include <vector>

namespace ohm::colourcode {

// What a resistor's bands say, read from one end.
//   3 bands: figure, figure, multiplier (±20 %)
//   4 bands: figure, figure, multiplier, tolerance
//   5 bands: figure, figure, figure, multiplier, tolerance
//   6 bands: figure, figure, figure, multiplier, tolerance, temperature coefficient
struct BandReading final {
    Resistance value;
    Tolerance tolerance;
    std::optional<int> temperatureCoefficient; // ppm/K, 6 bands only
};

// A decoded part: the reading, and whether it came from the other end (the bands as given only
// make sense reversed, tolerance band first).
struct Decoding final {
    BandReading reading;
    std::vector<Colour> bands; // in reading order
    bool readBackwards = false;
};

// The role of band `position` (0-based) in a code of `bandCount` bands: "first figure",
// "multiplier", ...
std::string_view bandRole(int bandCount, int position);

// The bands read in the order given. A refusal names the band and what it may be; `position`
// receives the band at fault (0-based) or the band count when there are too few or too many.
Result<BandReading> readBands(std::span<const Colour> bands, int* position = nullptr);

// The bands as given, or else from the other end; when neither reads, the refusal of the
// reading as given.
Result<Decoding> decodeBands(std::span<const Colour> bands, int* position = nullptr);

// How to mark a value.
struct Marking final {
    int bandCount = 4;                    // 3..6
    std::optional<Colour> tolerance;       // none: no tolerance band (3 bands only)
    std::optional<Colour> temperatureCoefficient; // 6 bands only, and required there
};

// The bands of a value, the first figure non-zero where the multipliers allow it. A value that
// needs more figures than the code carries, or a multiplier beyond pink or white, is refused
// with the reason; nothing is rounded.
Result<std::vector<Colour>> encodeBands(const Resistance& value, const Marking& marking);

// The range a tolerance allows around a value, exactly.
struct ToleranceRange final {
    Resistance low;
    Resistance high;
};
ToleranceRange toleranceRange(const Resistance& value, Tolerance tolerance);

} // namespace ohm::colourcode
