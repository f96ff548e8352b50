/*
 * Checks that tolerance letters and tolerances, held in hundredths of a percent, convert into each
 * other, with lower-case letters accepted on reading and upper case given back.
 */
#include "colourcode/ToleranceLetter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ohm::colourcode {
namespace {

TEST(ToleranceLetter, TheIecLettersBothWays) {
    const std::vector<std::pair<char, std::uint32_t>> letters{{'B', 10},  {'C', 25},  {'D', 50},   {'F', 100},
                                                              {'G', 200}, {'J', 500}, {'K', 1000}, {'M', 2000}};
    for (const auto& [letter, hundredths] : letters) {
        EXPECT_EQ(toleranceFromLetter(letter), Tolerance{hundredths}) << letter;
        // Shifts the letter to lower case by its distance from A: F is 5 further on, giving f.
        EXPECT_EQ(toleranceFromLetter(static_cast<char>(letter - 'A' + 'a')), Tolerance{hundredths}) << letter;
        EXPECT_EQ(letterOfTolerance(Tolerance{hundredths}), letter) << letter;
    }
    for (char other : {'A', 'E', 'H', 'R', 'Z', '5', ' ', '%', '\0'}) EXPECT_FALSE(toleranceFromLetter(other)) << other;
    // Tolerances without a letter, zero included, give an empty result.
    for (std::uint32_t hundredths : {5u, 2u, 1000000u, 0u}) EXPECT_FALSE(letterOfTolerance(Tolerance{hundredths})) << hundredths;
}

} // namespace
} // namespace ohm::colourcode
