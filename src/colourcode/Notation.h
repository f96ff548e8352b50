#pragma once

#include "colourcode/Colour.h"
#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <optional>
#include <string_view>

namespace ohm::colourcode {

// Reads a resistance written the ways schematics, parts lists and people write it:
//   - the letter code, the letter standing for the decimal point: 4K7, 4k7, 0R47, R47, 2M2,
//     470R, 1G0 (R, K, M, G; R, K and G in either case), followed by nothing, a unit (4K7Ω,
//     4k7ohm) or one of IEC 60062's tolerance letters (4K7J, 1K00F; see ToleranceLetter.h);
//   - a plain number, optionally followed by a prefix and a unit, with or without a blank
//     between number and suffix: 4700, 4.7k, 4.7 kΩ, 4.7kohm, 4700 ohms, 4.7R (prefixes
//     m k K M G; units Ω, the ohm sign, ohm, ohms, and R without a prefix);
//   - a decimal comma where it cannot be a thousands separator: 4,7k, 4,70, 4,7000, ,47.
//     Commas are thousands separators when there are several in groups of three (1,000,000)
//     or when a decimal point follows (1,000.5). One comma before exactly three digits
//     (4,700) could be either and is refused, as are a lone lower-case m (4m7, 4.7m: milli
//     or mega?) and anything else unexpected. The point is always the decimal point.
// At most 40 characters and 15 significant figures, from 1 nΩ to below 10^15 Ω; no sign.
// Works on bytes: independent of the locale.
struct ValueReading final {
    Resistance value;
    std::optional<Tolerance> tolerance; // from a tolerance letter; none when the text has none
};
Result<ValueReading> parseValue(std::string_view text);

// The same for a value alone: a tolerance letter is refused rather than dropped.
Result<Resistance> parseResistance(std::string_view text);

inline constexpr std::size_t maxNotationLength = 40;

} // namespace ohm::colourcode
