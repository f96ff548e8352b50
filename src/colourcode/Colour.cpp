#include "colourcode/Colour.h"

#include "colourcode/Resistance.h"
#include "text/Ascii.h"
#include "text/List.h"

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

struct ColourFacts {
    std::string_view name;
    std::string_view abbreviation;
    int multiplierExponent;
    std::uint32_t tolerance;    // hundredths of a percent, 0: not a tolerance colour
    int temperatureCoefficient; // ppm/K, 0: not a temperature-coefficient colour
};

// Indexed by Colour. Figures are the first ten colours in order.
constexpr ColourFacts facts[] = {
    {"black", "BK", 0, 0, 250}, {"brown", "BN", 1, 100, 100}, {"red", "RD", 2, 200, 50},  {"orange", "OG", 3, 5, 15},
    {"yellow", "YE", 4, 2, 25}, {"green", "GN", 5, 50, 20},   {"blue", "BU", 6, 25, 10},  {"violet", "VT", 7, 10, 5},
    {"grey", "GY", 8, 5, 1},    {"white", "WH", 9, 0, 0},     {"gold", "GD", -1, 500, 0}, {"silver", "SR", -2, 1000, 0},
    {"pink", "PK", -3, 0, 0},
};

const ColourFacts& factsOf(Colour colour) { return facts[static_cast<std::size_t>(colour)]; }

} // namespace

std::string_view colourName(Colour colour) { return factsOf(colour).name; }
std::string_view colourAbbreviation(Colour colour) { return factsOf(colour).abbreviation; }

std::string_view colourAlias(Colour colour) {
    switch (colour) {
    case Colour::violet: return "purple";
    case Colour::grey: return "gray";
    default: return {};
    }
}

std::optional<Colour> colourFromWord(std::string_view word) {
    for (Colour colour : allColours) {
        const std::string_view alias = colourAlias(colour);
        if (text::equalsIgnoringAsciiCase(word, colourName(colour)) ||
            text::equalsIgnoringAsciiCase(word, colourAbbreviation(colour)) ||
            (!alias.empty() && text::equalsIgnoringAsciiCase(word, alias)))
            return colour;
    }
    return std::nullopt;
}

std::optional<int> figureOf(Colour colour) {
    const auto index = static_cast<int>(colour);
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

std::string colourNamesFor(BandKind kind, std::string_view last) {
    const auto canBe = [kind](Colour colour) {
        switch (kind) {
        case BandKind::figure: return figureOf(colour).has_value();
        case BandKind::multiplier: return multiplierExponentOf(colour).has_value();
        case BandKind::tolerance: return toleranceOf(colour).has_value();
        case BandKind::temperatureCoefficient: return temperatureCoefficientOf(colour).has_value();
        }
        return false;
    };
    std::vector<std::string_view> names;
    for (Colour colour : allColours) {
        if (canBe(colour)) names.push_back(colourName(colour));
    }
    return text::listOf(names, last);
}

Colour figureColour(int figure) { return static_cast<Colour>(figure); }

std::optional<Colour> multiplierColour(int exponent) {
    for (Colour colour : allColours) {
        if (factsOf(colour).multiplierExponent == exponent) return colour;
    }
    return std::nullopt;
}

std::string toleranceText(Tolerance tolerance) { return "±" + decimalText(tolerance.hundredthsOfPercent, -2) + " %"; }

std::string multiplierText(int exponent) {
    std::string text = exponent >= 3 ? "x10^" + std::to_string(exponent) : "x";
    if (exponent < 3) text += decimalText(1, exponent);
    return text;
}

} // namespace ohm::colourcode
