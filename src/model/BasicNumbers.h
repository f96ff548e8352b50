#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ohm {

// Numbers written and read the way the band data need them: as BASIC's STR$ and VAL do.

// " 2", " 0", "-3": a blank before a number of zero or more.
std::string integerToText(long value);

// A single-precision number with a blank before values of zero or more (a minus sign before
// negative ones), rounded to `significantDigits` (1..9) significant digits, without trailing
// zeros and always in plain digits: " 290", " 4.7", " 0.01", " 99000000".
std::string singleToText(float value, int significantDigits = 7);

// Reads the number at the start of text, skipping blanks, tabs and line feeds anywhere:
// optional sign, digits, a point, digits, then an exponent (E or D). Stops at the first
// character that does not fit; 0 when there is no number. " 2 9" reads as 29.
double textToNumber(std::string_view text);

// A number stored into a 16-bit integer: rounded to nearest, ties to even, clamped to range.
std::int16_t roundToInt16(double value);

} // namespace ohm
