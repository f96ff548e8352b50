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

// Which of two readings of one code is the likelier: the one that does not start with a black
// figure (no part does), else the one whose value is a member of the series its tolerance
// implies (E24 for ±5 %, ...), where only one of them is; and by which of those two rules.
enum class Likelier : std::uint8_t { undecided, reading, otherReading };
enum class LikelierBy : std::uint8_t { series, blackFirstFigure };

// A decoded part: the reading, and whether it came from the other end (the bands as given only
// make sense reversed, tolerance band first). A code that also reads from its other end has
// that reading too (the bands reversed), and which of the two the series makes likelier.
struct Decoding final {
    BandReading reading;
    std::vector<Colour> bands; // in reading order
    bool readBackwards = false;
    bool zeroOhmLink = false; // a single black band: value zero, no tolerance
    std::optional<BandReading> otherReading;
    Likelier likelier = Likelier::undecided;
    LikelierBy likelierBy = LikelierBy::series;
};

// The role of band `position` (0-based) in a code of `bandCount` bands: "first figure",
// "multiplier", ...
std::string_view bandRole(int bandCount, int position);

// The bands read in the order given. A refusal names the band and what it may be; `position`
// receives the band at fault (0-based) or the band count when there are too few or too many.
Result<BandReading> readBands(std::span<const Colour> bands, int* position = nullptr);

// The bands as given, or else from the other end; when neither reads, the refusal of the
// reading as given. No part starts with a black figure, so the other end counts only where it
// does not start with black (a refusal says so where that was the only reading left). A single
// black band is a zero-ohm link.
Result<Decoding> decodeBands(std::span<const Colour> bands, int* position = nullptr);

// How to mark a value.
struct Marking final {
    int bandCount = 4;                            // 3..6
    std::optional<Colour> tolerance;              // none: no tolerance band (3 bands only)
    std::optional<Colour> temperatureCoefficient; // 6 bands only, and required there
};

// Whether a marking makes a code at all (band count, a tolerance band where there is one, a
// temperature coefficient on six bands only, colours that can be those bands): the refusal, or
// nothing when it does.
std::optional<Refusal> markingFault(const Marking& marking);

// The bands of a value, the first figure never black. A faulty marking, a value that needs
// more figures than the code carries, and one below the smallest code (10 mΩ on 3 and 4 bands,
// 0.1 Ω on 5 and 6: the multiplier ends at pink) or above the largest (white) are refused
// with the reason; nothing is rounded.
Result<std::vector<Colour>> encodeBands(const Resistance& value, const Marking& marking);

// The range a tolerance allows around a value, exactly.
struct ToleranceRange final {
    Resistance low;
    Resistance high;
};
ToleranceRange toleranceRange(const Resistance& value, Tolerance tolerance);

} // namespace ohm::colourcode
