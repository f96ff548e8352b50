#pragma once

#include "colourcode/Colour.h"
#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohm::colourcode {

// The codes printed on surface-mount resistors.
//   3-digit: two figures and a power of ten (472 = 4.7 kΩ, 100 = 10 Ω); 0 and 000 mark a
//            zero-ohm link;
//   4-digit: three figures and a power of ten (4702 = 47 kΩ, 1001 = 1 kΩ; 0000 a link);
//   in either, an R stands for the decimal point (4R7 = 4.7 Ω, R47 = 0.47 Ω, 1R00, 10R0): a
//            3-character R code carries two figures, a 4-character one three;
//   EIA-96:  two digits 01 to 96 numbering the E96 values (01 = 100, 02 = 102 ... 96 = 976) and a
//            multiplier letter: Z x0.001, Y or R x0.01, X or S x0.1, A x1, B or H x10, C x100,
//            D x1000, E x10^4, F x10^5 (01C = 10 kΩ, 68X = 49.9 Ω). It implies ±1 %.
enum class SmdScheme : std::uint8_t { threeDigit, fourDigit, eia96 };

std::string_view smdSchemeName(SmdScheme scheme); // "3-digit", "4-digit", "EIA-96"

struct SmdReading final {
    SmdScheme scheme = SmdScheme::threeDigit;
    Resistance value;
    std::optional<Tolerance> tolerance; // what the scheme implies; none: not stated
    bool zeroOhmLink = false;
    bool operator==(const SmdReading&) const = default;
};

// Every reading of a code, letters in either case. Most codes have one; a code two schemes read
// differently has both, the digit scheme first (10R: 10 Ω as a 3-digit code with R for the point,
// 1.24 Ω as EIA-96 with R for x0.01; 01R: 1 Ω either way, ±1 % as EIA-96). A code no scheme
// reads is refused with the reason and what a code looks like.
Result<std::vector<SmdReading>> readSmdCode(std::string_view code);

// The codes that mark a value exactly: the 3-digit code where two figures suffice, the 4-digit
// code where three do (with R for the point below 10 Ω and 100 Ω), and the EIA-96 code where the
// value is an E96 member from 0.1 Ω to 97.6 MΩ (Y and X for x0.01 and x0.1, never R or S, so
// that no code written reads two ways). In that order; empty when no code marks the value.
struct SmdMarking final {
    SmdScheme scheme = SmdScheme::threeDigit;
    std::string code;
    bool operator==(const SmdMarking&) const = default;
};
std::vector<SmdMarking> smdMarkings(const Resistance& value);

inline constexpr std::size_t maxSmdCodeLength = 4;

} // namespace ohm::colourcode
