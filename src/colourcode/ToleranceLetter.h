#pragma once

#include "colourcode/Colour.h"

#include <optional>
#include <string>

namespace ohm::colourcode {

// The tolerance letters of IEC 60062, as written after a value (4K7J) or on their own:
// B ±0.1 %, C ±0.25 %, D ±0.5 %, F ±1 %, G ±2 %, J ±5 %, K ±10 %, M ±20 %. Capitals only:
// a lower-case k or m after a value is a prefix, not a tolerance.
std::optional<Tolerance> toleranceFromLetter(char letter);

// The letter of a tolerance, where it has one: 'J' for ±5 %.
std::optional<char> toleranceLetter(Tolerance tolerance);

// Every letter, the widest tolerance first: "M K J G F D C B".
std::string toleranceLetterList();

} // namespace ohm::colourcode
