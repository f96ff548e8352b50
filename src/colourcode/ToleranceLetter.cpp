/*
 * Searches one table in both directions, so reading and writing a letter cannot disagree.
 */
#include "colourcode/ToleranceLetter.h"

#include "text/Ascii.h"

#include <array>
#include <utility>

namespace ohm::colourcode {
namespace {

// In hundredths of a percent, which keeps 0.25 % a whole number, 25.
constexpr std::array<std::pair<char, std::uint32_t>, 8> letters{
    {{'B', 10}, {'C', 25}, {'D', 50}, {'F', 100}, {'G', 200}, {'J', 500}, {'K', 1000}, {'M', 2000}}};

} // namespace

std::optional<Tolerance> toleranceFromLetter(char letter) {
    letter = text::asciiUpper(letter);
    for (const auto& [name, hundredths] : letters) {
        if (name == letter) return Tolerance{hundredths};
    }
    return std::nullopt;
}

std::optional<char> letterOfTolerance(Tolerance tolerance) {
    for (const auto& [name, hundredths] : letters) {
        // Only an exact match counts; a tolerance between two entries has no letter.
        if (hundredths == tolerance.hundredthsOfPercent) return name;
    }
    return std::nullopt;
}

} // namespace ohm::colourcode
