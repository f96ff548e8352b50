/*
 * Fills the four colour-code tables with fixed texts, each copied from a local array to the front
 * of its table. An entry's position is the index that BandState holds, so reordering rows changes
 * what a stored choice means.
 */
#include "model/ColourCodeTables.h"

#include <cstddef>

namespace ohm {

namespace {

// Both sizes are deduced, so a list too long for its table fails to compile; entries past the list
// are left as they were.
template <std::size_t Size, std::size_t Filled>
void fill(std::array<BandEntry, Size>& table, const BandEntry (&entries)[Filled]) {
    static_assert(Filled <= Size);
    for (std::size_t i = 0; i < Filled; ++i) table[i] = entries[i];
}

} // namespace

void fillColourCodeTables(ColourCodeTables& tables) {
    // Each figure sits at its own index, and ValueReadout turns the text back into a number.
    const BandEntry firstFigures[] = {
        {"0", "BLACK", "0"}, {"1", "BROWN", "5"}, {"2", " RED", "2"},    {"3", "ORANGE", "6"}, {"4", "YELLOW", "7"},
        {"5", "GREEN", "3"}, {"6", " BLUE", "4"}, {"7", "VIOLET", "15"}, {"8", " GREY", "8"},  {"9", "WHITE", "1"},
    };
    // The second figure's blue is printed without the leading blank; its column is laid out
    // one place further left.
    const BandEntry secondFigures[] = {
        {"0", "BLACK", "0"}, {"1", "BROWN", "5"}, {"2", " RED", "2"},    {"3", "ORANGE", "6"}, {"4", "YELLOW", "7"},
        {"5", "GREEN", "3"}, {"6", "BLUE", "4"},  {"7", "VIOLET", "15"}, {"8", " GREY", "8"},  {"9", "WHITE", "1"},
    };
    // Indexes 0 to 6 multiply by ten to that power, 7 by 0.01 and 8 by 0.1.
    // ValueReadout::computeOhms compares these texts blank for blank, so a changed blank here
    // leaves the previous resistance standing.
    const BandEntry multipliers[] = {
        {"   .0   ", " BLACK ", "0"},  {"   0   ", " BROWN ", "5"},   {"  00   ", "  RED  ", "2"},
        {"  000  ", " ORANGE ", "6"},  {" 0000   ", " YELLOW ", "7"}, {" 00000  ", " GREEN  ", "3"},
        {"000000  ", "  BLUE  ", "4"}, {"  x.01  ", " SILVER ", "9"}, {"  x.1   ", "  GOLD  ", "10"},
    };
    const BandEntry tolerances[] = {
        {"+/- 20%", " NONE  ", "0"},
        {"+/- 10%", "SILVER ", "9"},
        {"+/- 5% ", " GOLD  ", "10"},
        {"+/- 2% ", " RED   ", "2"},
    };
    fill(tables.firstFigureTable, firstFigures);
    fill(tables.secondFigureTable, secondFigures);
    fill(tables.multiplierTable, multipliers);
    fill(tables.toleranceTable, tolerances);
}

} // namespace ohm
