/*
 * Checks how the selected bands become an ohms text and then a picture. The bands are indexes into
 * the tables; computeOhms turns them into ohmsText, and showValueAndTable puts the value on row
 * 21, the table's values on row 26 and its colour names on row 28, and fills the screen's facts.
 * The readout works on the fixture's own bands, tables and text, so a test changes those and calls
 * it again. Where the value must follow a new selection, computeOhms runs before
 * showValueAndTable.
 */
#include "model/ValueReadout.h"

#include "model/BasicNumbers.h"
#include "support/HeadlessMachine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

namespace ohm {
namespace {

using test::HeadlessMachine;
using test::readRow;

// The power of ten of each multiplier entry, in table order.
constexpr int multiplierExponent[] = {0, 1, 2, 3, 4, 5, 6, -2, -1};

// The exact value of a combination, read from its decimal literal ("47e-1").
double exactOhms(int first, int second, int multiplier) {
    // Figures 4 and 7 with entry 8 make "47e-1". Multiplying 47 by 0.1 could bring in a rounding
    // error, whereas strtod gives the double nearest to 4.7.
    const std::string literal =
        std::to_string(first * 10 + second) + "e" + std::to_string(multiplierExponent[multiplier]);
    return std::strtod(literal.c_str(), nullptr);
}

// Row 21 from column 27 to 45 as the readout must show it: a blank, then the value with
// commas and two decimals right-aligned in 18 columns.
std::string expectedValueRow(double value) {
    // Whole cents keep the split exact: 4.7 becomes 470, which gives 4 and 70.
    const long long cents = std::llround(value * 100);
    std::string digits = std::to_string(cents / 100);
    // Works from the right, so a new comma does not shift the places still to come: 99000000 gets
    // one at 5 and then one at 2.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    // Adding 100 keeps a leading zero: 1 cent gives "101", and without its first digit "01".
    const std::string decimals = std::to_string(100 + cents % 100).substr(1);
    const std::string field = digits + "." + decimals;
    return " " + std::string(18 - field.size(), ' ') + field;
}

class ValueReadoutTest : public ::testing::Test {
protected:
    ValueReadoutTest() {
        display.setGraphicsMode();
        fillColourCodeTables(tables);
        // Figures 2 and 9 with multiplier entry 1 are 29 times ten, which agrees with the preset
        // text " 290".
        bands = {2, 9, 1, 0};
    }

    // Changes the bands alone; ohmsText keeps its value until computeOhms runs.
    void select(int first, int second, int multiplier, int tolerance = 0) {
        bands.firstIndex = static_cast<std::int16_t>(first);
        bands.secondIndex = static_cast<std::int16_t>(second);
        bands.multiplierIndex = static_cast<std::int16_t>(multiplier);
        bands.toleranceIndex = static_cast<std::int16_t>(tolerance);
    }

    void expectCellColours(int row, int first, int last, int attribute) {
        for (int column = first; column <= last; ++column) {
            const CellContents cell = display.readCell({row, column});
            // Blanks are passed over, so a range may include the gaps between texts.
            if (cell.code != ' ') {
                EXPECT_EQ(cell.attribute, attribute) << "row " << row << " column " << column;
            }
        }
    }

    HeadlessMachine host;
    Display& display = host.display();
    ColourCodeTables tables;
    BandState bands;
    std::string ohmsText = " 290";
    // Declared last because it is given the members above, which are built in the order of their
    // declaration.
    ValueReadout readout{display, tables, bands, ohmsText};
};

TEST_F(ValueReadoutTest, StartBandsGiveThePresetText) {
    readout.computeOhms();
    EXPECT_EQ(ohmsText, " 290");
}

TEST_F(ValueReadoutTest, EveryCombinationReadsBackExactlyAndShowsOnRow21) {
    // A leading blank, plain digits, and a fraction that does not end in zero: " 4.7" fits, while
    // " 4.70" and a form with an exponent do not.
    const std::regex plainDigits(R"( [0-9]+(\.[0-9]*[1-9])?)");
    // Runs 10 * 10 * 9 = 900 combinations, with the tolerance left at 0.
    for (int first = 0; first < 10; ++first) {
        for (int second = 0; second < 10; ++second) {
            for (int multiplier = 0; multiplier < 9; ++multiplier) {
                SCOPED_TRACE(testing::Message() << first << second << " x" << multiplier);
                select(first, second, multiplier);
                readout.computeOhms();
                const double exact = exactOhms(first, second, multiplier);
                EXPECT_TRUE(std::regex_match(ohmsText, plainDigits)) << '"' << ohmsText << '"';
                // Read back by two separate readers, the C library's and the program's own, and
                // compared without any margin.
                EXPECT_EQ(std::strtod(ohmsText.c_str(), nullptr), exact) << ohmsText;
                EXPECT_EQ(textToNumber(ohmsText), exact) << ohmsText;

                readout.showValueAndTable();
                ASSERT_EQ(readRow(display, 21, 27, 45), expectedValueRow(exact));
                // Index 15 counted from column 27 is column 42, just before the point at 43 and
                // the decimals at 44 and 45.
                EXPECT_EQ(display.readCell({21, 42}).code, expectedValueRow(exact)[15]) << "units digit";
            }
        }
    }
}

TEST_F(ValueReadoutTest, ShowsTheValueInVioletWithTheOhmSign) {
    readout.showValueAndTable();
    // The value ends at column 45, followed by a blank and the sign at 47: 13 blanks and 8
    // characters fill the 21 columns.
    EXPECT_EQ(readRow(display, 21, 27, 47), std::string(13, ' ') + "290.00 \xEA");
    expectCellColours(21, 27, 47, 15);
    EXPECT_EQ(display.readCell({21, 47}), (CellContents{234, 15}));
}

// The reading that the page announces, in the screen's facts: the table's figure and multiplier
// values, the tolerance colour and the value, as the screen shows them.
TEST_F(ValueReadoutTest, TheFactsSayTheReadingAsTheScreenShowsIt) {
    EXPECT_EQ(display.facts().value, "") << "none before the readout is shown";
    // The facts carry the texts without their padding, so multiplier entry 1, "   0   " in the
    // table, is "0" here. The value has the same commas and decimals as row 21.
    const struct {
        int first, second, multiplier, tolerance;
        const char *values[3], *toleranceColour, *value;
    } cases[] = {
        {2, 9, 1, 0, {"2", "9", "0"}, "NONE", "290.00"},
        {3, 9, 1, 0, {"3", "9", "0"}, "NONE", "390.00"},
        {9, 9, 6, 3, {"9", "9", "000000"}, "RED", "99,000,000.00"},
        {4, 7, 8, 1, {"4", "7", "x.1"}, "SILVER", "4.70"},
        {0, 1, 7, 2, {"0", "1", "x.01"}, "GOLD", "0.01"},
    };
    for (const auto& c : cases) {
        select(c.first, c.second, c.multiplier, c.tolerance);
        readout.computeOhms();
        readout.showValueAndTable();
        const ScreenFacts& facts = display.facts();
        for (std::size_t band = 0; band < 3; ++band) EXPECT_EQ(facts.bands[band].value, c.values[band]) << c.value;
        EXPECT_EQ(facts.bands[3].colour, c.toleranceColour);
        EXPECT_EQ(facts.value, c.value);
    }
}

TEST_F(ValueReadoutTest, SmallValuesShowAZeroBeforeThePoint) {
    // Columns 41..45 hold a blank and four characters, so the check also sees that nothing stands
    // directly before the first digit.
    const struct {
        int first, second, multiplier;
        const char* shown;
    } cases[] = {
        {0, 0, 6, "0.00"}, {0, 1, 7, "0.01"}, {1, 0, 7, "0.10"},
        {9, 9, 8, "9.90"}, {4, 7, 8, "4.70"}, {0, 7, 0, "7.00"},
    };
    for (const auto& c : cases) {
        select(c.first, c.second, c.multiplier);
        readout.computeOhms();
        readout.showValueAndTable();
        EXPECT_EQ(readRow(display, 21, 41, 45), std::string(" ") + c.shown);
    }
}

TEST_F(ValueReadoutTest, AShorterValueAndAShorterNameLeaveNothingBehind) {
    // The widest value, 13 characters, comes first, so a shorter one that did not blank the rest
    // of its field would leave digits behind.
    select(9, 9, 6);
    readout.computeOhms();
    readout.showValueAndTable();
    EXPECT_EQ(readRow(display, 21, 27, 45), std::string(6, ' ') + "99,000,000.00");

    select(9, 9, 7);
    readout.computeOhms();
    readout.showValueAndTable();
    EXPECT_EQ(readRow(display, 21, 27, 45), std::string(15, ' ') + "0.99");

    select(3, 9, 1);
    readout.showValueAndTable();
    EXPECT_EQ(readRow(display, 28, 17, 24), "ORANGE  ");
    // " RED" covers four of the six columns of ORANGE; without padding, GE would stay on the
    // screen.
    select(2, 9, 1);
    readout.showValueAndTable();
    EXPECT_EQ(readRow(display, 28, 17, 24), " RED    ");
}

TEST_F(ValueReadoutTest, FillsTheValueAndColorRowsOfTheTable) {
    readout.showValueAndTable();
    EXPECT_EQ(readRow(display, 26, 19, 19), "2");
    EXPECT_EQ(readRow(display, 26, 39, 39), "9");
    EXPECT_EQ(readRow(display, 26, 54, 60), "   0   ");
    EXPECT_EQ(readRow(display, 26, 70, 76), "+/- 20%");
    EXPECT_EQ(readRow(display, 28, 17, 22), " RED  ");
    EXPECT_EQ(readRow(display, 28, 37, 44), "WHITE   ");
    EXPECT_EQ(readRow(display, 28, 54, 63), " BROWN    ");
    EXPECT_EQ(readRow(display, 28, 70, 79), " NONE     ");
    // Takes in the full width, so any other text on the row must have this attribute too.
    expectCellColours(26, 1, 80, 1);
    expectCellColours(28, 1, 80, 6);
    EXPECT_EQ(display.readCell({28, 80}).code, ' ') << "no print reaches column 80";

    // Picks the same colour from both figure tables, whose names differ by the leading blank.
    select(6, 6, 1);
    readout.showValueAndTable();
    EXPECT_EQ(readRow(display, 28, 17, 22), " BLUE ") << "the first figure's blue starts with a blank";
    EXPECT_EQ(readRow(display, 28, 37, 43), "BLUE   ");
}

TEST_F(ValueReadoutTest, TheToleranceDoesNotEnterTheValue) {
    readout.computeOhms();
    const std::string before = ohmsText;
    select(2, 9, 1, 3);
    readout.computeOhms();
    EXPECT_EQ(ohmsText, before);
    readout.showValueAndTable();
    EXPECT_EQ(readRow(display, 26, 70, 76), "+/- 2% ");
    EXPECT_EQ(readRow(display, 28, 70, 79), " RED      ");
}

TEST_F(ValueReadoutTest, AnUnknownMultiplierTextKeepsThePreviousValue) {
    readout.computeOhms();
    // One blank fewer than the real text, so it matches no known multiplier. ohmsText then keeps
    // its old value, where 47 times ten would have given 470.
    tables.multiplierTable[1].valueText = "   0  ";
    select(4, 7, 1);
    readout.computeOhms();
    EXPECT_EQ(ohmsText, " 290");
}

} // namespace
} // namespace ohm
