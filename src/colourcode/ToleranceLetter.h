#pragma once

#include "colourcode/Colour.h"

#include <optional>

namespace ohm::colourcode {

// IEC 60062's tolerance letters, written after a value's letter code (4K7J) and on parts lists:
// B ±0.1 %, C ±0.25 %, D ±0.5 %, F ±1 %, G ±2 %, J ±5 %, K ±10 %, M ±20 %. Either case.
std::optional<Tolerance> toleranceFromLetter(char letter);

// The upper-case letter of a tolerance, where it has one.
std::optional<char> letterOfTolerance(Tolerance tolerance);

} // namespace ohm::colourcode
