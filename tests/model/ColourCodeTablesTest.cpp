/*
 * Checks the texts that fillColourCodeTables writes for the two figures, the multiplier and the
 * tolerance. An entry joins a value text, a colour name and an attribute text. The attributes are
 * compared through the trimmed name with a map kept here, while other tests compare names and
 * values with their exact blanks. Each test of the fixture starts with freshly filled tables.
 */
#include "model/ColourCodeTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace ohm {
namespace {

// The palette attribute each colour is painted with; an independent check of attributeText.
const std::map<std::string, std::string> paletteOfColour{
    {"BLACK", "0"},   {"BROWN", "5"}, {"RED", "2"},   {"ORANGE", "6"}, {"YELLOW", "7"}, {"GREEN", "3"}, {"BLUE", "4"},
    {"VIOLET", "15"}, {"GREY", "8"},  {"WHITE", "1"}, {"SILVER", "9"}, {"GOLD", "10"},  {"NONE", "0"},
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Text of blanks alone has no first character, and substr from npos would throw.
    if (first == std::string::npos) return "";
    // "  BLUE  " starts at 2 and ends at 5, so 5 - 2 + 1 = 4 characters are taken.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The array's size is deduced from the argument, so one function serves tables of different
// lengths and can also reach the entries after the filled ones.
template <std::size_t Size>
void expectAttributesMatchNames(const std::array<BandEntry, Size>& table, std::size_t filled) {
    for (std::size_t i = 0; i < filled; ++i) {
        const std::string name = trimmed(table[i].colourName);
        // Stops at an unknown name, for which at() in the next check would throw.
        ASSERT_TRUE(paletteOfColour.contains(name)) << '"' << table[i].colourName << '"';
        EXPECT_EQ(table[i].attributeText, paletteOfColour.at(name)) << name;
    }
    for (std::size_t i = filled; i < Size; ++i) {
        EXPECT_TRUE(table[i].valueText.empty()) << i;
        EXPECT_TRUE(table[i].colourName.empty()) << i;
        EXPECT_TRUE(table[i].attributeText.empty()) << i;
    }
}

class ColourCodeTablesTest : public ::testing::Test {
protected:
    void SetUp() override { fillColourCodeTables(tables_); }
    ColourCodeTables tables_;
};

TEST_F(ColourCodeTablesTest, EveryBandIsPaintedInItsColoursAttributeAndUnusedEntriesStayEmpty) {
    // The numbers are the filled entries: ten for each figure, nine multipliers and four
    // tolerances.
    expectAttributesMatchNames(tables_.firstFigureTable, 10);
    expectAttributesMatchNames(tables_.secondFigureTable, 10);
    expectAttributesMatchNames(tables_.multiplierTable, 9);
    expectAttributesMatchNames(tables_.toleranceTable, 4);
}

TEST_F(ColourCodeTablesTest, FiguresAreTheirIndexAndKeepTheirBlanks) {
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(tables_.firstFigureTable[i].valueText, std::to_string(i));
        EXPECT_EQ(tables_.secondFigureTable[i].valueText, std::to_string(i));
    }
    // The figure tables are not copies of each other: blue has a leading blank in the first and
    // none in the second.
    EXPECT_EQ(tables_.firstFigureTable[2].colourName, " RED");
    EXPECT_EQ(tables_.firstFigureTable[6].colourName, " BLUE");
    EXPECT_EQ(tables_.firstFigureTable[8].colourName, " GREY");
    EXPECT_EQ(tables_.secondFigureTable[2].colourName, " RED");
    EXPECT_EQ(tables_.secondFigureTable[6].colourName, "BLUE");
    EXPECT_EQ(tables_.secondFigureTable[8].colourName, " GREY");
}

TEST_F(ColourCodeTablesTest, MultiplierAndToleranceTextsAreExactWithBlanks) {
    // The blanks matter beyond the look, because computeOhms recognises a multiplier by this text.
    // Entries 1 to 3 are seven characters long and the others eight.
    const char* multipliers[] = {"   .0   ", "   0   ",  "  00   ",  "  000  ", " 0000   ",
                                 " 00000  ", "000000  ", "  x.01  ", "  x.1   "};
    const char* multiplierNames[] = {" BLACK ",  " BROWN ",  "  RED  ",  " ORANGE ", " YELLOW ",
                                     " GREEN  ", "  BLUE  ", " SILVER ", "  GOLD  "};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(tables_.multiplierTable[i].valueText, multipliers[i]) << i;
        EXPECT_EQ(tables_.multiplierTable[i].colourName, multiplierNames[i]) << i;
    }
    // Values and names are all seven characters long here, padded where the words are shorter.
    const char* tolerances[] = {"+/- 20%", "+/- 10%", "+/- 5% ", "+/- 2% "};
    const char* toleranceNames[] = {" NONE  ", "SILVER ", " GOLD  ", " RED   "};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tables_.toleranceTable[i].valueText, tolerances[i]) << i;
        EXPECT_EQ(tables_.toleranceTable[i].colourName, toleranceNames[i]) << i;
    }
}

TEST_F(ColourCodeTablesTest, RefillingOverwritesAndTheMultiplierTextsAreDistinct) {
    ColourCodeTables again;
    // Old content shows whether the fill replaces an entry or relies on an empty table.
    again.multiplierTable[0].valueText = "stale";
    fillColourCodeTables(again);
    // Runs past the nine filled entries, so unused ones are compared as well.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(again.multiplierTable[i].valueText, tables_.multiplierTable[i].valueText);
    // Two equal texts could not be told apart when the value is computed.
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < 9; ++i) distinct.insert(tables_.multiplierTable[i].valueText);
    EXPECT_EQ(distinct.size(), 9u);
}

} // namespace
} // namespace ohm
