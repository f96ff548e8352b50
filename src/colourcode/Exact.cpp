/*
 * Carries ratios and products as integers and turns them into decimals only when they are shown.
 * roundedQuotient does long division on 128-bit integers and hands back a normalised
 * RoundedDecimal that records whether digits were lost, while roundedApproximation reaches the
 * same form from a double and is never marked exact. multiplied and added give 256-bit results as
 * two 128-bit halves. compareDecimals orders two values by their digit strings, so it needs no
 * common exponent and no scaling that could overflow.
 */
#include "colourcode/Exact.h"

#include <algorithm>
#include <cmath>

namespace ohm::colourcode {

// Schoolbook multiplication on 64-bit halves, since each of the four partial products fits in 128
// bits.
Wide multiplied(UInt128 a, UInt128 b) {
    const UInt128 mask = ~std::uint64_t{0};
    const UInt128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    const UInt128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // Three terms below 2^64 each, so this sum cannot overflow; its upper half is the carry into
    // the high word.
    const UInt128 middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    return Wide{p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & mask)};
}

Wide added(const Wide& a, const Wide& b) {
    const UInt128 low = a.low + b.low;
    // Unsigned addition wraps, so a low sum smaller than one of its terms means a carry of 1.
    return Wide{a.high + b.high + (low < a.low ? 1 : 0), low};
}

std::string RoundedDecimal::text() const {
    std::string text = negative && significand != 0 ? "-" : "";
    text += decimalText(significand, exponent);
    return text;
}

double timesPowerOfTen(double value, int exponent) {
    for (; exponent > 0; --exponent) value *= 10;
    for (; exponent < 0; ++exponent) value /= 10;
    return value;
}

double RoundedDecimal::approximate() const {
    const double value = timesPowerOfTen(static_cast<double>(significand), exponent);
    return negative ? -value : value;
}

// The denominator must not be zero and figures must be at least 1.
RoundedDecimal roundedQuotient(UInt128 numerator, UInt128 denominator, int exponent, int figures) {
    RoundedDecimal rounded;
    if (numerator == 0) return rounded;
    // Beyond 19 figures the whole part would not fit the significand: take powers of ten out.
    while (numerator / denominator >= UInt128{10000000000000000000u}) {
        // Raising the denominator loses nothing, so it is preferred; once it has no room left the
        // numerator gives up a digit, and a nonzero one makes the result inexact.
        if (denominator <= ~UInt128{0} / 10) {
            denominator *= 10;
        } else {
            rounded.exact = rounded.exact && numerator % 10 == 0;
            numerator /= 10;
        }
        ++exponent;
    }
    const auto whole = static_cast<std::uint64_t>(numerator / denominator);
    UInt128 rest = numerator % denominator;
    std::uint64_t significand = whole;
    int shown = 0;
    for (std::uint64_t w = whole; w != 0; w /= 10) ++shown;
    // Too many figures already: drop the excess, keeping what is dropped for the rounding.
    int dropped = 0;
    // Remembers whether anything nonzero lies below the last dropped digit. 12345 to 3 figures
    // drops 5, then 4: the 4 decides the rounding, the 5 still makes it inexact, and the result is
    // 123 x 10^2.
    bool beyond = rest != 0;
    std::uint64_t lastDropped = 0;
    while (shown - dropped > figures) {
        beyond = beyond || lastDropped != 0;
        lastDropped = significand % 10;
        significand /= 10;
        ++dropped;
    }
    if (dropped > 0) {
        rounded.exact = rounded.exact && !beyond && lastDropped == 0;
        if (lastDropped >= 5) ++significand;
        rounded.significand = significand;
        rounded.exponent = exponent + dropped;
    } else {
        int fraction = 0;
        // Leading zeros do not count as figures: 1/30 to 3 figures yields 0, 3, 3, 3 and ends as
        // 333 x 10^-4.
        while ((significand == 0 || shown < figures) && rest != 0) {
            rest *= 10;
            significand = significand * 10 + static_cast<std::uint64_t>(rest / denominator);
            rest %= denominator;
            ++fraction;
            if (significand != 0) ++shown;
        }
        rounded.exact = rounded.exact && rest == 0;
        if (rest != 0 && rest * 10 / denominator >= 5) ++significand;
        rounded.significand = significand;
        rounded.exponent = exponent - fraction;
    }
    // Rounding up can carry: 999.6 to 3 figures becomes 1000, stored as 1 x 10^3. The significand
    // is nonzero here, or the loop would not end.
    while (rounded.significand % 10 == 0) {
        rounded.significand /= 10;
        ++rounded.exponent;
    }
    return rounded;
}

RoundedDecimal roundedApproximation(double value, int figures) {
    RoundedDecimal rounded;
    rounded.exact = false;
    // The negated test also catches NaN; infinity must be stopped here, because dividing it by ten
    // would never bring it below top.
    if (!(value > 0) || value > 1e300) return rounded;
    // value = scaled x 10^exponent with scaled in [10^(figures - 1), 10^figures).
    const double top = timesPowerOfTen(1, figures);
    int exponent = 0;
    double scaled = value;
    while (scaled >= top) {
        scaled /= 10;
        ++exponent;
    }
    while (scaled < top / 10) {
        scaled *= 10;
        --exponent;
    }
    auto significand = static_cast<std::uint64_t>(std::llround(scaled));
    // Rounding can reach one figure too many: 9.996 to 3 figures is scaled to 999.6 and rounds to
    // 1000, which becomes 100 with the exponent raised.
    if (static_cast<double>(significand) >= top) {
        significand = (significand + 5) / 10;
        ++exponent;
    }
    rounded.significand = significand;
    rounded.exponent = exponent;
    while (rounded.significand != 0 && rounded.significand % 10 == 0) {
        rounded.significand /= 10;
        ++rounded.exponent;
    }
    return rounded;
}

std::string digitsOf(UInt128 value) {
    if (value == 0) return "0";
    std::string digits;
    for (; value != 0; value /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    return digits;
}

std::strong_ordering compareDecimals(const WideDecimal& x, const WideDecimal& y) {
    // Zero has no leading digit to place, so it is settled before the magnitudes, whatever its
    // exponent.
    if (x.significand == 0 || y.significand == 0) return x.significand <=> y.significand;
    std::string mine = digitsOf(x.significand);
    std::string theirs = digitsOf(y.significand);
    const int myMagnitude = static_cast<int>(mine.size()) + x.exponent;
    const int theirMagnitude = static_cast<int>(theirs.size()) + y.exponent;
    if (myMagnitude != theirMagnitude) return myMagnitude <=> theirMagnitude;
    // With equal magnitudes the digits line up from the left: 47 x 10^2 and 4700 x 10^0 both
    // become "4700" and compare equal.
    const std::size_t width = std::max(mine.size(), theirs.size());
    mine.resize(width, '0');
    theirs.resize(width, '0');
    return mine.compare(theirs) <=> 0;
}

} // namespace ohm::colourcode
