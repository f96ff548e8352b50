/*
 * Keeps a resistance as an integer times a power of ten, stripped of trailing zeros so that equal
 * values have one form. The figure count and leading power derived from it drive both the choice
 * of prefix and the ordering, which work on digits and never on floating point.
 */
#include "colourcode/Resistance.h"

#include <algorithm>

namespace ohm::colourcode {

Resistance Resistance::of(std::uint64_t significand, int exponent) {
    Resistance value;
    // Without this exit the loop below would never end, as zero stays divisible by ten.
    if (significand == 0) return value;
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    value.significand_ = significand;
    value.exponent_ = exponent;
    return value;
}

int Resistance::figureCount() const {
    int count = 0;
    for (std::uint64_t rest = significand_; rest != 0; rest /= 10) ++count;
    return count;
}

// 47 × 10^2 gives 2 + 2 - 1 = 3, the power of its first figure.
int Resistance::magnitude() const { return figureCount() + exponent_ - 1; }

std::string decimalText(std::uint64_t significand, int exponent) {
    std::string digits = std::to_string(significand);
    if (significand == 0) return digits;
    if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
    // How many digits stand before the point: 47 with exponent -1 gives 1 and so 4.7, with -3 it
    // gives -1 and so 0.047.
    const int point = static_cast<int>(digits.size()) + exponent;
    std::string text;
    if (point <= 0) {
        text = "0.";
        text.append(static_cast<std::size_t>(-point), '0');
        text += digits;
    } else {
        text = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    }
    // Trailing zeros after the point would only come from an unnormalised significand.
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Resistance::decimalText() const { return colourcode::decimalText(significand_, exponent_); }

std::string Resistance::siText() const {
    struct Prefix {
        int power;
        const char* unit;
    };
    static constexpr Prefix prefixes[] = {{9, "GΩ"}, {6, "MΩ"}, {3, "kΩ"}, {0, "Ω"}};
    if (isZero()) return "0 Ω";
    const int leading = magnitude();
    Prefix chosen{-3, "mΩ"};
    for (const Prefix& prefix : prefixes) {
        // Tenths of an ohm stay in ohms, so 0.47 Ω is not written as 470 mΩ, while 0.047 Ω falls
        // through to 47 mΩ.
        if (leading >= prefix.power || (prefix.power == 0 && leading == -1)) {
            chosen = prefix;
            break;
        }
    }
    return colourcode::decimalText(significand_, exponent_ - chosen.power) + " " + chosen.unit;
}

std::strong_ordering Resistance::operator<=>(const Resistance& other) const {
    if (isZero() || other.isZero()) return significand_ <=> other.significand_;
    if (magnitude() != other.magnitude()) return magnitude() <=> other.magnitude();
    // Same leading power: compare the figures left-aligned.
    std::string mine = std::to_string(significand_);
    std::string theirs = std::to_string(other.significand_);
    const std::size_t width = std::max(mine.size(), theirs.size());
    // At equal width, text order is numeric order: 47 × 10^2 against 475 × 10^1 compares 470 with
    // 475.
    mine.resize(width, '0');
    theirs.resize(width, '0');
    return mine.compare(theirs) <=> 0;
}

} // namespace ohm::colourcode
