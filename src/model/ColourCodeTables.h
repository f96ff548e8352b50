#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ohm {

// One entry of a colour-code table. Even the numbers are texts, blanks included: the value
// computation recognises a multiplier by its exact text.
struct BandEntry final {
    std::string valueText;
    std::string colourName;
    std::string attributeText; // the palette attribute that paints the band, "0" .. "15"
};

// The four tables of the colour code. Entries past the filled ones stay empty.
struct ColourCodeTables final {
    std::array<BandEntry, 12> firstFigureTable;  // 0..9 filled
    std::array<BandEntry, 12> secondFigureTable; // 0..9 filled
    std::array<BandEntry, 12> multiplierTable;   // 0..8 filled
    std::array<BandEntry, 6> toleranceTable;     // 0..3 filled
};

// The user's choice: the index of the current entry in each table.
struct BandState final {
    std::int16_t firstIndex = 0;      // 0..9
    std::int16_t secondIndex = 0;     // 0..9
    std::int16_t multiplierIndex = 0; // 0..8
    std::int16_t toleranceIndex = 0;  // 0..3
};

void fillColourCodeTables(ColourCodeTables& tables);

} // namespace ohm
