/*
 * Pins down which words colourFromWord takes for a colour, and the exact texts that toleranceText
 * and multiplierText produce, by comparing fixed inputs with literal results.
 */
#include "colourcode/Colour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

TEST(ColourWords, NamesAbbreviationsAndAliasesInAnyCase) {
    // Several words may lead to one colour: "grey", "gray" and "GY" all give grey.
    const std::vector<std::pair<std::string, Colour>> cases{
        {"black", Colour::black},   {"brown", Colour::brown},   {"red", Colour::red},       {"orange", Colour::orange},
        {"yellow", Colour::yellow}, {"green", Colour::green},   {"blue", Colour::blue},     {"violet", Colour::violet},
        {"grey", Colour::grey},     {"white", Colour::white},   {"gold", Colour::gold},     {"silver", Colour::silver},
        {"pink", Colour::pink},     {"gray", Colour::grey},     {"purple", Colour::violet}, {"GRAY", Colour::grey},
        {"Purple", Colour::violet}, {"YeLLoW", Colour::yellow}, {"BK", Colour::black},      {"BN", Colour::brown},
        {"RD", Colour::red},        {"OG", Colour::orange},     {"YE", Colour::yellow},     {"GN", Colour::green},
        {"BU", Colour::blue},       {"VT", Colour::violet},     {"GY", Colour::grey},       {"WH", Colour::white},
        {"GD", Colour::gold},       {"SR", Colour::silver},     {"PK", Colour::pink},       {"bk", Colour::black},
        {"Gd", Colour::gold},
    };
    for (const auto& [word, colour] : cases) EXPECT_EQ(colourFromWord(word), colour) << word;
}

TEST(ColourWords, AnythingElseIsNoColour) {
    // The whole word has to match. Blanks are not trimmed, as "grey " and " red" show, and neither
    // a shortened "bl" nor a lengthened "blacks" is accepted.
    for (const char* word : {"", "blauw", "blacks", "bl", "none", "B", "GR", "grey ", " red", "0", "BLK", "re d"}) {
        EXPECT_FALSE(colourFromWord(word)) << word;
    }
}

TEST(Colour, Texts) {
    // The number counts hundredths of a percent and trailing zeros are dropped: 500 gives 5, 25
    // gives 0.25.
    EXPECT_EQ(toleranceText(Tolerance{500}), "±5 %");
    EXPECT_EQ(toleranceText(Tolerance{5}), "±0.05 %");
    EXPECT_EQ(toleranceText(Tolerance{25}), "±0.25 %");
    EXPECT_EQ(toleranceText(noBandTolerance), "±20 %");
    // The argument is the exponent. x100 is still written out, while 3 switches to the power form
    // x10^3.
    EXPECT_EQ(multiplierText(-3), "x0.001");
    EXPECT_EQ(multiplierText(0), "x1");
    EXPECT_EQ(multiplierText(2), "x100");
    EXPECT_EQ(multiplierText(3), "x10^3");
    EXPECT_EQ(multiplierText(9), "x10^9");
}

} // namespace
} // namespace ohm::colourcode
