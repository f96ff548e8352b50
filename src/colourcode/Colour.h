#pragma once

#include "colourcode/Message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ohm::colourcode {

// The thirteen colours of the marking code.
enum class Colour : std::uint8_t {
    black,
    brown,
    red,
    orange,
    yellow,
    green,
    blue,
    violet,
    grey,
    white,
    gold,
    silver,
    pink
};

inline constexpr std::array<Colour, 13> allColours{
    Colour::black,  Colour::brown, Colour::red,   Colour::orange, Colour::yellow, Colour::green, Colour::blue,
    Colour::violet, Colour::grey,  Colour::white, Colour::gold,   Colour::silver, Colour::pink};

// A tolerance in hundredths of a percent: 500 is ±5 %, 5 is ±0.05 %.
struct Tolerance final {
    std::uint32_t hundredthsOfPercent = 2000;
    bool operator==(const Tolerance&) const = default;
};

inline constexpr Tolerance noBandTolerance{2000};

// The name printed for a colour: "black" ... "pink" (British "grey").
std::string_view colourName(Colour colour);
// The two-letter IEC abbreviation: "BK" ... "PK".
std::string_view colourAbbreviation(Colour colour);
// The other name a colour word may give it: "purple" for violet, "gray" for grey, else empty.
std::string_view colourAlias(Colour colour);
// A colour word, in any case: an abbreviation, or a name or variant in any language shipped
// (ColourWords.h: "gray", "gelb", "jaune", "жёлтый"). Anything else is no colour, and so is a
// word two languages use for different colours (colourMeanings names them).
std::optional<Colour> colourFromWord(std::string_view word);

// What a colour stands for in each kind of band; empty where it cannot be that band.
std::optional<int> figureOf(Colour colour);                 // black 0 ... white 9
std::optional<int> multiplierExponentOf(Colour colour);     // black 0 ... white 9, gold -1, silver -2, pink -3
std::optional<Tolerance> toleranceOf(Colour colour);        // brown ±1 % ... silver ±10 %
std::optional<int> temperatureCoefficientOf(Colour colour); // ppm/K: black 250 ... grey 1

// The kinds of band, and the names of the colours that can be one, in the code's order, as a
// list: "brown, red, ... gold or silver" (`last` between the last two).
enum class BandKind : std::uint8_t { figure, multiplier, tolerance, temperatureCoefficient };
std::string colourNamesFor(BandKind kind, std::string_view last = " or ");
// The same as a message, each name a colour's message ("brown, red, ... gold or silver").
Message colourNamesSaid(BandKind kind, ListEnd end = ListEnd::withOr);

// The inverse lookups for encoding.
Colour figureColour(int figure);                      // 0..9
std::optional<Colour> multiplierColour(int exponent); // -3..9

// "±5 %", "±0.05 %".
std::string toleranceText(Tolerance tolerance);
// "x0.01", "x1", "x100", "x10^3" ... "x10^9".
std::string multiplierText(int exponent);

} // namespace ohm::colourcode
