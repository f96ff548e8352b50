#pragma once

#include "colourcode/Resistance.h"

#include <compare>
#include <cstdint>
#include <string>

// The exact arithmetic of the searches (Combine, Divider, Led): integers of 128 and 256 bits,
// and a quotient rounded to a number of significant figures.
namespace ohm::colourcode {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

struct Wide final { // 256 bits, unsigned
    UInt128 high = 0;
    UInt128 low = 0;
    auto operator<=>(const Wide&) const = default;
};

Wide multiplied(UInt128 a, UInt128 b);
Wide added(const Wide& a, const Wide& b); // no overflow beyond 256 bits

// A number rounded to a number of significant figures, with its sign, and whether the rounding
// lost nothing.
struct RoundedDecimal final {
    bool negative = false;
    std::uint64_t significand = 0; // normalised: no trailing zeros, zero is 0 x 10^0
    int exponent = 0;
    bool exact = true;
    // "666.667", "-0.0417", "0".
    std::string text() const;
    // The same value as a double, for arithmetic that is only shown.
    double approximate() const;
};

// numerator / denominator x 10^exponent, rounded half up to `figures` significant figures.
RoundedDecimal roundedQuotient(UInt128 numerator, UInt128 denominator, int exponent, int figures);

// A positive floating-point value rounded to `figures` significant figures, never exact: for
// values that are only shown.
RoundedDecimal roundedApproximation(double value, int figures);

// value x 10^exponent in floating point, for what is only shown.
double timesPowerOfTen(double value, int exponent);

// significand x 10^exponent, exactly.
struct WideDecimal final {
    UInt128 significand = 0;
    int exponent = 0;
};
std::strong_ordering compareDecimals(const WideDecimal& x, const WideDecimal& y);
std::string digitsOf(UInt128 value);

} // namespace ohm::colourcode
