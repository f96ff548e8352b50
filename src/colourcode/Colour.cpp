/*
 * Answers what a colour means in each kind of band, and the reverse, from one constant table
 * indexed by the enum value. The lookups turn the table's zero marks into empty optionals, and the
 * lists of permitted colours are built by asking those same lookups, so a change to the table
 * reaches both. Figures are the exception: they come from the enum's order alone, which the
 * table's rows must match.
 */
#include "colourcode/Colour.h"

#include "colourcode/Resistance.h"
#include "text/List.h"

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

// Zero can mark absence for the last two fields only; the exponent has no such mark, since 0 is
// black's multiplier (x1).
struct ColourFacts {
    int multiplierExponent;
    std::uint32_t tolerance;    // hundredths of a percent, 0: not a tolerance colour
    int temperatureCoefficient; // ppm/K, 0: not a temperature-coefficient colour
};

// Indexed by Colour (black ... pink; the names are in ColourWords.cpp). Figures are the first
// ten colours in order.
constexpr ColourFacts facts[] = {
    {0, 0, 250}, {1, 100, 100}, {2, 200, 50}, {3, 5, 15},   {4, 2, 25},    {5, 50, 20}, {6, 25, 10},
    {7, 10, 5},  {8, 5, 1},     {9, 0, 0},    {-1, 500, 0}, {-2, 1000, 0}, {-3, 0, 0},
};

// The index is not checked, so each enumerator needs its row.
const ColourFacts& factsOf(Colour colour) { return facts[static_cast<std::size_t>(colour)]; }

} // namespace

std::optional<int> figureOf(Colour colour) {
    const auto index = static_cast<int>(colour);
    // Gold, silver and pink follow white (9) and so have no figure.
    if (index > 9) return std::nullopt;
    return index;
}

std::optional<int> multiplierExponentOf(Colour colour) { return factsOf(colour).multiplierExponent; }

std::optional<Tolerance> toleranceOf(Colour colour) {
    const std::uint32_t tolerance = factsOf(colour).tolerance;
    if (tolerance == 0) return std::nullopt;
    return Tolerance{tolerance};
}

std::optional<int> temperatureCoefficientOf(Colour colour) {
    const int coefficient = factsOf(colour).temperatureCoefficient;
    if (coefficient == 0) return std::nullopt;
    return coefficient;
}

namespace {

std::vector<Colour> coloursFor(BandKind kind) {
    const auto canBe = [kind](Colour colour) {
        switch (kind) {
        case BandKind::figure: return figureOf(colour).has_value();
        case BandKind::multiplier: return multiplierExponentOf(colour).has_value();
        case BandKind::tolerance: return toleranceOf(colour).has_value();
        case BandKind::temperatureCoefficient: return temperatureCoefficientOf(colour).has_value();
        }
        // Reached only by a kind outside the enumerators.
        return false;
    };
    std::vector<Colour> colours;
    for (Colour colour : allColours) {
        if (canBe(colour)) colours.push_back(colour);
    }
    return colours;
}

} // namespace

std::string colourNamesFor(BandKind kind, std::string_view last) {
    std::vector<std::string_view> names;
    for (Colour colour : coloursFor(kind)) names.push_back(colourName(colour));
    return text::listOf(names, last);
}

Message colourNamesSaid(BandKind kind, ListEnd end) {
    std::vector<Message> names;
    for (Colour colour : coloursFor(kind)) names.push_back(colourMessage(colourName(colour)));
    return listMessage(std::move(names), end);
}

// An unchecked cast that relies on the caller keeping to 0..9: 10 would come out as gold.
Colour figureColour(int figure) { return static_cast<Colour>(figure); }

// No two rows share an exponent, so the first match is the only one: -2 gives silver, 10 gives
// nothing.
std::optional<Colour> multiplierColour(int exponent) {
    for (Colour colour : allColours) {
        if (factsOf(colour).multiplierExponent == exponent) return colour;
    }
    return std::nullopt;
}

std::string toleranceText(Tolerance tolerance) { return "±" + decimalText(tolerance.hundredthsOfPercent, -2) + " %"; }

// Exponents below 3 are written out (2 gives "x100", -2 gives "x0.01"), larger ones as a power.
std::string multiplierText(int exponent) {
    std::string text = exponent >= 3 ? "x10^" + std::to_string(exponent) : "x";
    if (exponent < 3) text += decimalText(1, exponent);
    return text;
}

} // namespace ohm::colourcode
