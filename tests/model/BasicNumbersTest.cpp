#include "model/BasicNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ohm {
namespace {

TEST(IntegerToText, PutsABlankBeforeZeroAndPositiveNumbers) {
    EXPECT_EQ(integerToText(2), " 2");
    EXPECT_EQ(integerToText(0), " 0");
    EXPECT_EQ(integerToText(29), " 29");
    EXPECT_EQ(integerToText(-3), "-3");
}

TEST(SingleToText, WritesSevenSignificantDigitsInPlainDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {290.0f, " 290"},
        {2.9f, " 2.9"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.01f, " 0.01"},
        {0.1f, " 0.1"},
        {47.0f * 0.1f, " 4.7"}, // the single-precision error stays beyond the seventh digit
        {99000000.0f, " 99000000"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 12345680"},
        {123.456f, " 123.456"},
        {0.00001f, " 0.00001"},
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, " 0.3333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(singleToText(c.value), c.text) << c.value;
}

TEST(SingleToText, FewerDigitsRoundAwayTheErrorOfSinglePrecisionFactors) {
    EXPECT_EQ(singleToText(84.0f * 0.1f), " 8.400001");
    EXPECT_EQ(singleToText(84.0f * 0.1f, 6), " 8.4");
    EXPECT_EQ(singleToText(999999.5f, 6), " 1000000");
    EXPECT_EQ(singleToText(0.0999999940f, 6), " 0.1");
}

TEST(TextToNumber, SkipsBlanksAnywhere) {
    EXPECT_EQ(textToNumber(" 2 9"), 29);
    EXPECT_EQ(textToNumber(" 0 7"), 7);
    EXPECT_EQ(textToNumber(" 290"), 290);
    EXPECT_EQ(textToNumber("   .0   "), 0);
    EXPECT_EQ(textToNumber("1\t2\n3"), 123);
}

TEST(TextToNumber, ReadsSignPointAndExponentAndStopsAtAnythingElse) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 4.7", 4.7},           {"-4.7", -4.7},     {"+12", 12},     {"0.01", 0.01},
        {".5", 0.5},             {"5.", 5},          {"1.5E+3", 1500}, {"2D2", 200},
        {"25e-1", 2.5},          {"1E", 1},          {"1E+", 1},      {"12abc", 12},
        {"+/- 20%", 0},          {"", 0},            {"x.1", 0},      {"-", 0},
        {" 99000000", 99000000}, {"1.2.3", 1.2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, OutOfRangeExponents) {
    EXPECT_EQ(textToNumber("1E999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber("1E-999"), 0);
}

TEST(RoundToInt16, RoundsHalfToEvenAndClamps) {
    EXPECT_EQ(roundToInt16(7), 7);
    EXPECT_EQ(roundToInt16(2.5), 2);
    EXPECT_EQ(roundToInt16(3.5), 4);
    EXPECT_EQ(roundToInt16(-1.5), -2);
    EXPECT_EQ(roundToInt16(1e9), 32767);
    EXPECT_EQ(roundToInt16(-1e9), -32768);
    EXPECT_EQ(roundToInt16(std::nan("")), 0);
}

} // namespace
} // namespace ohm
