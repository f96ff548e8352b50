#include "model/ValueReadout.h"

#include "model/BasicNumbers.h"
#include "text/Ascii.h"

#include <array>

namespace ohm {

namespace {

constexpr int valueColour = 15;
constexpr int tableValueColour = 1;
constexpr int tableNameColour = 6;
constexpr TextCell valueCell{21, 27};
constexpr TextCell ohmSignCell{21, 47};
constexpr char ohmSign = '\xEA'; // code page 437, 234

struct TableColumn final {
    TextCell valueCell;
    TextCell nameCell;
    const char* blanksAfterName;
};

// First figure, second figure, multiplier, tolerance. The blanks after a name wipe what a
// longer previous name left.
constexpr std::array<TableColumn, 4> tableColumns{{
    {{26, 19}, {28, 17}, "  "},
    {{26, 39}, {28, 37}, "   "},
    {{26, 54}, {28, 54}, "   "},
    {{26, 70}, {28, 70}, "   "},
}};

// Seven digits would keep the error of the single-precision factors in six of the 900 values
// (grey, yellow, gold is 8.400001; brown, black, silver is 0.09999999, a tie rounded to even).
// Every value of the colour code has two significant figures, so six digits hold each exactly.
constexpr int ohmsDigits = 6;

// The product at extended precision, stored at single precision.
float scaled(float twoFigures, long double factor) {
    return static_cast<float>(static_cast<long double>(twoFigures) * factor);
}

} // namespace

void ValueReadout::computeOhms() {
    const BandEntry& first = tables_.firstFigureTable.at(static_cast<std::size_t>(bands_.firstIndex));
    const BandEntry& second = tables_.secondFigureTable.at(static_cast<std::size_t>(bands_.secondIndex));
    const std::string& multiplier =
        tables_.multiplierTable.at(static_cast<std::size_t>(bands_.multiplierIndex)).valueText;

    firstDigit_ = roundToInt16(textToNumber(first.valueText));
    secondDigit_ = roundToInt16(textToNumber(second.valueText));
    twoFigures_ = static_cast<float>(textToNumber(integerToText(firstDigit_) + integerToText(secondDigit_)));

    // Every comparison is made, matched or not; a text that matches none keeps the last value.
    if (multiplier == "  x.1   ") ohms_ = scaled(twoFigures_, 0.1f);
    if (multiplier == "  x.01  ") ohms_ = scaled(twoFigures_, 0.01f);
    if (multiplier == "   .0   ") ohms_ = twoFigures_;
    if (multiplier == "   0   ") ohms_ = scaled(twoFigures_, 10.0f);
    if (multiplier == "  00   ") ohms_ = scaled(twoFigures_, 100.0f);
    if (multiplier == "  000  ") ohms_ = scaled(twoFigures_, 1000.0f);
    if (multiplier == " 0000   ") ohms_ = scaled(twoFigures_, 10000.0f);
    if (multiplier == " 00000  ") ohms_ = scaled(twoFigures_, 100000.0);
    if (multiplier == "000000  ") ohms_ = scaled(twoFigures_, 1000000.0);

    ohmsText_ = singleToText(ohms_, ohmsDigits);
}

void ValueReadout::showValueAndTable() {
    const std::string text = ohmsText_;
    const double value = textToNumber(text);

    display_.setColour(valueColour);
    display_.moveCursor(valueCell);
    display_.printFormatted(value);
    display_.setColour(valueColour);
    display_.moveCursor(ohmSignCell);
    display_.printText(std::string(1, ohmSign), true);

    const std::array<const BandEntry*, 4> entries{
        &tables_.firstFigureTable.at(static_cast<std::size_t>(bands_.firstIndex)),
        &tables_.secondFigureTable.at(static_cast<std::size_t>(bands_.secondIndex)),
        &tables_.multiplierTable.at(static_cast<std::size_t>(bands_.multiplierIndex)),
        &tables_.toleranceTable.at(static_cast<std::size_t>(bands_.toleranceIndex)),
    };
    ScreenFacts& facts = display_.describe();
    facts.value = Display::formatted(value);
    for (std::size_t band = 0; band < entries.size(); ++band) {
        facts.bands[band].value = text::trimmedBlanks(entries[band]->valueText);
        facts.bands[band].colour = text::trimmedBlanks(entries[band]->colourName);
        const TableColumn& column = tableColumns[band];
        display_.setColour(tableValueColour);
        display_.moveCursor(column.valueCell);
        display_.printText(entries[band]->valueText, true);
        display_.setColour(tableNameColour);
        display_.moveCursor(column.nameCell);
        display_.printText(entries[band]->colourName + column.blanksAfterName, false);
    }
}

} // namespace ohm
