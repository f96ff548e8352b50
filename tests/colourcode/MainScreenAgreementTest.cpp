// The main screen and the colour-code library read the same colours to the same value: every
// one of the main screen's 900 codes (first figure, second figure, the nine multipliers it
// offers), as the screen shows it on row 21, against readBands for the colours the screen
// names; and its four tolerances against the library's. The two are written apart (the screen
// as the original program computes, the library exactly), so this is what keeps them together.
#include "colourcode/BandCode.h"
#include "model/ColourCodeTables.h"
#include "model/ValueReadout.h"
#include "support/HeadlessMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm {
namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The colour a screen table names ("  RED  ", " GREY").
colourcode::Colour colourNamed(const BandEntry& entry) {
    const auto colour = colourcode::colourFromWord(trimmed(entry.colourName));
    EXPECT_TRUE(colour) << "'" << entry.colourName << "'";
    return colour.value_or(colourcode::Colour::black);
}

// The library's value the way the screen writes it: thousands grouped by commas, two decimals.
std::string screenForm(const colourcode::Resistance& value) {
    const std::string plain = value.decimalText();
    const auto point = plain.find('.');
    const std::string whole = plain.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : plain.substr(point + 1);
    EXPECT_LE(decimals.size(), 2u) << plain;
    decimals.resize(2, '0');
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return grouped + "." + decimals;
}

TEST(MainScreenAgreement, EveryCodeOfTheMainScreenHasTheLibrarysValue) {
    test::HeadlessMachine host;
    Display& display = host.display();
    display.setGraphicsMode();
    ColourCodeTables tables;
    fillColourCodeTables(tables);
    BandState bands;
    std::string ohmsText;
    ValueReadout readout{display, tables, bands, ohmsText};
    int compared = 0;
    for (std::int16_t first = 0; first < 10; ++first) {
        for (std::int16_t second = 0; second < 10; ++second) {
            for (std::int16_t multiplier = 0; multiplier < 9; ++multiplier) {
                bands = {first, second, multiplier, 0};
                readout.computeOhms();
                readout.showValueAndTable();
                const std::vector<colourcode::Colour> colours{
                    colourNamed(tables.firstFigureTable[static_cast<std::size_t>(first)]),
                    colourNamed(tables.secondFigureTable[static_cast<std::size_t>(second)]),
                    colourNamed(tables.multiplierTable[static_cast<std::size_t>(multiplier)])};
                const auto reading = colourcode::readBands(colours);
                ASSERT_TRUE(reading.ok()) << reading.refusal().reason;
                const std::string shown = trimmed(test::readRow(display, 21, 27, 45));
                ASSERT_EQ(shown, screenForm(reading.value().value))
                    << colourcode::colourName(colours[0]) << " " << colourcode::colourName(colours[1]) << " "
                    << colourcode::colourName(colours[2]);
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 900);
}

TEST(MainScreenAgreement, TheMainScreensTolerancesAreTheLibrarys) {
    ColourCodeTables tables;
    fillColourCodeTables(tables);
    for (std::size_t i = 0; i < 4; ++i) {
        const BandEntry& entry = tables.toleranceTable[i];
        // "+/- 5% " is five percent.
        const std::string percent = trimmed(entry.valueText.substr(entry.valueText.find(' ') + 1));
        const auto hundredths = static_cast<std::uint32_t>(std::stoi(percent) * 100);
        const std::string name = trimmed(entry.colourName);
        if (name == "NONE") {
            EXPECT_EQ(colourcode::noBandTolerance.hundredthsOfPercent, hundredths);
            continue;
        }
        const auto colour = colourcode::colourFromWord(name);
        ASSERT_TRUE(colour) << name;
        EXPECT_EQ(colourcode::toleranceOf(*colour), colourcode::Tolerance{hundredths}) << name;
    }
}

} // namespace
} // namespace ohm
