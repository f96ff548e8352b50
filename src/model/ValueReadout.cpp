#include "model/ValueReadout.h"

#include "model/BasicNumbers.h"

#include <array>
#include <string>
#include <string_view>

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

// The main screen's reading in short, for assistive technology: the band table's values of the
// figures and the multiplier, the tolerance colour and the value, "3, 9, 0, none: 390.00 Ω".
std::string caption(const std::array<const BandEntry*, 4>& entries, double value) {
    const auto trimmed = [](std::string_view text) {
        const auto first = text.find_first_not_of(' ');
        return first == std::string_view::npos
                   ? std::string()
                   : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
    };
    std::string text;
    for (std::size_t band = 0; band < 3; ++band) text += trimmed(entries[band]->valueText) + ", ";
    for (char c : trimmed(entries[3]->colourName)) text += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text + ": " + trimmed(formatValue(value)) + " " + ohmSign;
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
    for (std::size_t band = 0; band < entries.size(); ++band) {
        const TableColumn& column = tableColumns[band];
        display_.setColour(tableValueColour);
        display_.moveCursor(column.valueCell);
        display_.printText(entries[band]->valueText, true);
        display_.setColour(tableNameColour);
        display_.moveCursor(column.nameCell);
        display_.printText(entries[band]->colourName + column.blanksAfterName, false);
    }
    display_.setCaption(caption(entries, value));
}

} // namespace ohm
