/*
 * Pins Resistance as an exact decimal, a significand times a power of ten. Trailing zeros move
 * from the significand into the exponent, and this one normal form is what lets equality, printing
 * and the figure count ignore how a value was built. Printing is checked in both forms, with a
 * prefix and as plain digits, and ordering against a list written in rising order.
 */
#include "colourcode/Resistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

struct PrintCase {
    Resistance value;
    std::string si;
    std::string decimal;
};

// The prefix changes to milli below 0.1 Ω: 0.1 stays 0.1 Ω, 0.099 becomes 99 mΩ. There is nothing
// beyond giga or below milli, so 10^14 prints as 100000 GΩ and 10^-9 as 0.000001 mΩ.
TEST(Resistance, PrintsWithPrefixesAndNoTrailingNoise) {
    const std::vector<PrintCase> cases{
        {Resistance::of(47, 2), "4.7 kΩ", "4700"},
        {Resistance::of(47, -2), "0.47 Ω", "0.47"},
        {Resistance::of(91, 7), "910 MΩ", "910000000"},
        {Resistance::of(1, -1), "0.1 Ω", "0.1"},
        {Resistance::of(99, -3), "99 mΩ", "0.099"},
        {Resistance::of(1, -3), "1 mΩ", "0.001"},
        {Resistance::of(5, -4), "0.5 mΩ", "0.0005"},
        {Resistance::of(1, -9), "0.000001 mΩ", "0.000000001"},
        {Resistance::of(1, 0), "1 Ω", "1"},
        {Resistance::of(999, 0), "999 Ω", "999"},
        {Resistance::of(1, 3), "1 kΩ", "1000"},
        {Resistance::of(4751, 0), "4.751 kΩ", "4751"},
        {Resistance::of(22, 5), "2.2 MΩ", "2200000"},
        {Resistance::of(1, 9), "1 GΩ", "1000000000"},
        {Resistance::of(999, 9), "999 GΩ", "999000000000"},
        {Resistance::of(1, 14), "100000 GΩ", "100000000000000"},
        {Resistance::of(123456789012345, -5), "1.23456789012345 GΩ", "1234567890.12345"},
        {Resistance{}, "0 Ω", "0"},
        // Trailing zeros of the significand are moved into the exponent.
        {Resistance::of(4700, 0), "4.7 kΩ", "4700"},
        {Resistance::of(470000, -2), "4.7 kΩ", "4700"},
    };
    for (const PrintCase& c : cases) {
        EXPECT_EQ(c.value.siText(), c.si) << c.decimal;
        EXPECT_EQ(c.value.decimalText(), c.decimal) << c.si;
    }
}

TEST(Resistance, NormalisedSoEqualValuesAreEqual) {
    // Both sides are 470 Ω: 4700 × 10^-1 sheds two zeros and becomes 47 × 10^1.
    EXPECT_EQ(Resistance::of(4700, -1), Resistance::of(47, 1));
    EXPECT_EQ(Resistance::of(4700, -1).significand(), 47u);
    // Zero drops its exponent, otherwise there would be many unequal zeros.
    EXPECT_EQ(Resistance::of(0, 7), Resistance{});
    EXPECT_EQ(Resistance::of(47, 1).figureCount(), 2);
    // The magnitude is the power of ten of the leading figure: 470 is 4.7 × 10^2, and 0.47 is 4.7
    // × 10^-1.
    EXPECT_EQ(Resistance::of(47, 1).magnitude(), 2);
    EXPECT_EQ(Resistance::of(47, -2).magnitude(), -1);
}

TEST(Resistance, OrdersExactly) {
    // Neither part decides the order alone: 101 × 10^-2 is less than 47 × 10^-1 despite the larger
    // significand. Fifteen nines × 10^-15 must still come below 1.
    const std::vector<Resistance> ascending{
        Resistance{},
        Resistance::of(1, -9),
        Resistance::of(9, -2),
        Resistance::of(47, -2),
        Resistance::of(999999999999999, -15),
        Resistance::of(1, 0),
        Resistance::of(101, -2),
        Resistance::of(4699, -3),
        Resistance::of(47, -1),
        Resistance::of(47001, -4),
        Resistance::of(48, -1),
        Resistance::of(1, 1),
    };
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            // Runs over all ordered pairs, so each pair is tried both ways round and no value may
            // be less than itself.
            EXPECT_EQ(ascending[i] < ascending[j], i < j)
                << ascending[i].decimalText() << " vs " << ascending[j].decimalText();
        }
    }
}

} // namespace
} // namespace ohm::colourcode
