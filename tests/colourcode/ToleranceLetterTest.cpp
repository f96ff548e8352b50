#include "colourcode/ToleranceLetter.h"

#include <gtest/gtest.h>

namespace ohm::colourcode {
namespace {

TEST(ToleranceLetter, TheIecLettersBothWays) {
    const std::pair<char, std::uint32_t> letters[] = {{'B', 10},  {'C', 25},  {'D', 50},   {'F', 100},
                                                      {'G', 200}, {'J', 500}, {'K', 1000}, {'M', 2000}};
    for (const auto& [letter, hundredths] : letters) {
        EXPECT_EQ(toleranceFromLetter(letter), Tolerance{hundredths}) << letter;
        EXPECT_EQ(toleranceLetter(Tolerance{hundredths}), letter) << letter;
    }
    // Lower case is a prefix after a value (4k7, 4m7), never a tolerance; other letters are none.
    for (char letter : {'j', 'k', 'm', 'f', 'A', 'E', 'H', 'R', 'Z', '5', ' '})
        EXPECT_FALSE(toleranceFromLetter(letter)) << letter;
    EXPECT_FALSE(toleranceLetter(Tolerance{5}));
    EXPECT_FALSE(toleranceLetter(Tolerance{2}));
}

} // namespace
} // namespace ohm::colourcode
