/*
 * Checks the conversions between numbers and text: integers and single-precision numbers to text,
 * text back to a number, and rounding to 16 bits. Written numbers start with a blank or a minus,
 * and the reader skips blanks, so the two directions fit together. For single-precision numbers,
 * fixed examples are backed by a second calculation through the C library at one to nine digits.
 */
#include "model/BasicNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>

namespace ohm {
namespace {

TEST(IntegerToText, PutsABlankBeforeZeroAndPositiveNumbers) {
    EXPECT_EQ(integerToText(2), " 2");
    EXPECT_EQ(integerToText(0), " 0");
    EXPECT_EQ(integerToText(29), " 29");
    EXPECT_EQ(integerToText(-3), "-3");
}

TEST(SingleToText, WritesSevenSignificantDigitsInPlainDigits) {
    // Seven digits are the default. 12345678 is rounded to 1234568 and a zero fills the last
    // place. Negative zero is not below zero, so it gets the blank.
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
    for (const auto& c : cases) EXPECT_EQ(singleToText(c.value), c.text) << c.value;
}

TEST(SingleToText, FewerDigitsRoundAwayTheErrorOfSinglePrecisionFactors) {
    // Here the error does reach the seventh digit, and six digits round it away. Rounding can also
    // carry into a new place, as 999999.5 does on its way to 1000000.
    EXPECT_EQ(singleToText(84.0f * 0.1f), " 8.400001");
    EXPECT_EQ(singleToText(84.0f * 0.1f, 6), " 8.4");
    EXPECT_EQ(singleToText(999999.5f, 6), " 1000000");
    EXPECT_EQ(singleToText(0.0999999940f, 6), " 0.1");
}

// The same text by another road: the C library's correctly rounded scientific form gives the
// digits and the exponent, and the fixed form at that many decimals gives the plain number.
std::string plainTextByTheCLibrary(float value, int significantDigits) {
    // Puts this thread into the "C" locale, so snprintf writes a point whatever locale the process
    // uses.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(c);
    const double magnitude = std::fabs(static_cast<double>(value));
    char text[512];
    // The exponent is read after rounding: 9.96 at two digits prints as 1.0e+01, so the carry is
    // already counted.
    std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, magnitude);
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    std::string plain;
    // No decimals are left in this case: 123 at two digits gives 1.2e+02, whose digits 12 get 2 -
    // 1 = 1 zero and make 120.
    if (exponent >= significantDigits - 1) {
        for (const char* p = text; *p != 'e'; ++p)
            if (*p != '.') plain += *p;
        plain += std::string(static_cast<std::size_t>(exponent - (significantDigits - 1)), '0');
    } else {
        // 2.5 at seven digits has exponent 0, so six decimals give 2.500000, and the zeros at the
        // end are then removed.
        std::snprintf(text, sizeof text, "%.*f", significantDigits - 1 - exponent, magnitude);
        plain = text;
        if (plain.find('.') != std::string::npos) {
            plain.erase(plain.find_last_not_of('0') + 1);
            if (plain.back() == '.') plain.pop_back();
        }
    }
    // The thread must leave the locale before it is freed.
    uselocale(previous);
    freelocale(c);
    return (value < 0 ? "-" : " ") + plain;
}

TEST(SingleToText, EveryDigitCountAgreesWithTheCLibrary) {
    const float values[] = {
        123.0f,      290.0f,       2.9f,          4.7f,        47.0f * 0.1f, 84.0f * 0.1f, 1.0f / 3.0f,
        2.0f / 3.0f, 0.5f,         2.5f,          0.125f,      0.01f,        0.00123f,     1e-7f,
        3.14159265f, 123456789.0f, 12345678.0f,   16777217.0f, 99000000.0f,  3.0e9f,       1.0f,
        10.0f,       100.0f,       1e6f,          1e-3f,       1e9f,                // powers of ten
        9.99f,       99.95f,       0.0999999940f, 999999.5f,   9.9999999e8f, 0.96f, // round up to the next power
        -123.0f,     -4.7f,        -0.001234f,    -987654.3f,  -9.96f,
    };
    // Nine digits are enough to tell any two floats apart.
    for (int digits = 1; digits <= 9; ++digits)
        for (const float value : values)
            EXPECT_EQ(singleToText(value, digits), plainTextByTheCLibrary(value, digits))
                << value << " with " << digits << " digits";
}

TEST(SingleToText, OneSignificantDigit) {
    // 0.25 is exactly halfway and goes to the even digit, 0.2, while 96 and -987 carry into a new
    // place.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {123.0f, " 100"},   {5.0f, " 5"},    {96.0f, " 100"},     {0.00123f, " 0.001"},
        {-987.0f, "-1000"}, {0.25f, " 0.2"}, {1e-5f, " 0.00001"}, {4.7f, " 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(singleToText(c.value, 1), c.text) << c.value;
}

TEST(TextToNumber, SkipsBlanksAnywhere) {
    // integerToText puts a blank before each figure, so 2 and 9 joined read " 2 9" and must give
    // 29.
    EXPECT_EQ(textToNumber(" 2 9"), 29);
    EXPECT_EQ(textToNumber(" 0 7"), 7);
    EXPECT_EQ(textToNumber(" 290"), 290);
    EXPECT_EQ(textToNumber("   .0   "), 0);
    EXPECT_EQ(textToNumber("1\t2\n3"), 123);
}

TEST(TextToNumber, ReadsSignPointAndExponentAndStopsAtAnythingElse) {
    // An exponent letter, E or D, counts only with digits after it, so "1E" is 1. Reading stops at
    // the second point of "1.2.3", and text that does not start with a number gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 4.7", 4.7}, {"-4.7", -4.7},          {"+12", 12},    {"0.01", 0.01}, {".5", 0.5},
        {"5.", 5},     {"1.5E+3", 1500},        {"2D2", 200},   {"25e-1", 2.5}, {"1E", 1},
        {"1E+", 1},    {"12abc", 12},           {"+/- 20%", 0}, {"", 0},        {"x.1", 0},
        {"-", 0},      {" 99000000", 99000000}, {"1.2.3", 1.2},
    };
    for (const auto& c : cases) EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, OutOfRangeExponents) {
    EXPECT_EQ(textToNumber("1E999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber("1E-999"), 0);
}

TEST(RoundToInt16, RoundsHalfToEvenAndClamps) {
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up. NaN has no side to be
    // clamped to and gives 0.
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
