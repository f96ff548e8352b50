#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace ohm::colourcode {

// A resistance held exactly: an integer significand times a power of ten, so that 0.47 ohm,
// 4.7 kilohm and 910 megohm carry no binary rounding. Always normalised (no trailing zeros in
// the significand; zero is 0 x 10^0), so equal values have equal fields.
// It does not know prefixes other than m, k, M and G, and it does no arithmetic but scaling.
class Resistance final {
public:
    static constexpr int maxFigures = 15;

    constexpr Resistance() = default;
    // significand x 10^exponent; the significand may carry trailing zeros, they are moved into
    // the exponent.
    static Resistance of(std::uint64_t significand, int exponent);

    std::uint64_t significand() const { return significand_; }
    int exponent() const { return exponent_; }
    bool isZero() const { return significand_ == 0; }
    // Significant figures: 4.7 k has 2, 4.75 k has 3, zero has 0.
    int figureCount() const;
    // The power of ten of the leading figure: 0 for 4.7, 3 for 4.7 k, -1 for 0.47.
    int magnitude() const;

    // Plain decimal ohms without exponent or trailing zeros: "4700", "0.47".
    std::string decimalText() const;
    // With an SI prefix so that one to three figures stand before the point (milli only below
    // 0.1 ohm, giga for everything from 1 G up): "4.7 kΩ", "0.47 Ω", "910 MΩ", "47 mΩ".
    std::string siText() const;

    std::strong_ordering operator<=>(const Resistance& other) const;
    bool operator==(const Resistance& other) const = default;

private:
    std::uint64_t significand_ = 0;
    int exponent_ = 0;
};

// Digits of significand x 10^exponent as plain decimal text ("4700", "0.05", "12.5").
std::string decimalText(std::uint64_t significand, int exponent);

// 10^exponent for an exponent of 0 to 19.
constexpr std::uint64_t powerOfTen(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

} // namespace ohm::colourcode
