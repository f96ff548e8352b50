#pragma once

#include "colourcode/Colour.h"
#include "colourcode/Message.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ohm::cli {

// What the values of encode's options mean. A refusal is the message about the option's word.
struct OptionFailure final {
    colourcode::Message message;
};

// --bands: "3" ... "6".
std::optional<int> bandCountFrom(std::string_view word);
// --tolerance: a percentage ("5%", "±0.5 %", "+/-1%", "+-1%", "0,25"), an IEC letter ("J",
// "f"), a colour word, or "none" in any case; empty for the 3-band code without a tolerance
// band. ±0.05 % is marked by orange and grey alike, so it is refused as a percentage.
std::variant<std::optional<colourcode::Colour>, OptionFailure> toleranceFrom(std::string_view word);
// The band that marks a tolerance (none for ±20 %), or why none does (the message without the
// option's word).
std::variant<std::optional<colourcode::Colour>, OptionFailure> toleranceBand(colourcode::Tolerance tolerance);
// The tolerance a band marks; ±20 % without one.
colourcode::Tolerance toleranceOfBand(std::optional<colourcode::Colour> band);
// --parts, --count: a whole number from `low` to `high`, digits only.
std::optional<int> wholeNumberFrom(std::string_view word, int low, int high);
// --tempco: ppm/K ("50", "50ppm", "50 ppm/K", "±50 ppm/°C", "+-50ppm/K") or a colour word.
std::variant<colourcode::Colour, OptionFailure> coefficientFrom(std::string_view word);

// "50 ppm/K".
std::string coefficientText(int ppm);

} // namespace ohm::cli
