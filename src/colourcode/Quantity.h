#pragma once

#include "colourcode/Resistance.h"
#include "colourcode/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ohm::colourcode {

// Volts, amperes and ratios as people type them for a circuit, read exactly. A voltage or a
// current is held like a resistance, an integer significand times a power of ten, in volts or
// amperes. Works on bytes: independent of the locale; at most 6 significant figures; no sign.
using Quantity = Resistance;

inline constexpr int maxQuantityFigures = 6;

// "3.3", "3V3" (the V as the point), "12", "0.8", "800m", "800 mV", "3.3V", "1.5 kV": from
// 1 mV to 10 kV. Zero is refused, with its own reason.
Result<Quantity> parseVolts(std::string_view text);
// "20mA", "20 mA", "15m", "0.02", "0.02A", "150uA", "150µA": from 1 µA to 1 A.
Result<Quantity> parseCurrent(std::string_view text);

// A ratio strictly between 0 and 1, reduced: "0.2424" (303/1250) or "8:33".
struct Ratio final {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
};
inline constexpr std::uint64_t maxRatioTerm = 1'000'000'000'000; // 10^12, either term reduced
Result<Ratio> parseRatio(std::string_view text);
// The ratio of two quantities, low / high, reduced; refused when a term exceeds maxRatioTerm.
Result<Ratio> ratioOf(const Quantity& low, const Quantity& high);

// "50k..200k": two resistances in the notation of parseResistance, the low one first; equal ends
// are a single value. Refused: a missing end, a low end above the high one, a high end of zero.
struct ResistanceRange final {
    Resistance low;
    Resistance high;
};
Result<ResistanceRange> parseRange(std::string_view text);

// "3.3 V", "800 mV", "20 mA", "150 µA", "1.5 kV": one to three figures before the point.
std::string quantityText(const Quantity& value, std::string_view unit);

} // namespace ohm::colourcode
