/*
 * Translates tolerance letters to tolerances and back by searching one table, which also supplies
 * the list of letters, so an entry added there reaches all three functions. Anything without an
 * exact match gives no value.
 */
#include "colourcode/ToleranceLetter.h"

#include <iterator>

namespace ohm::colourcode {
namespace {

struct LetterTolerance {
    char letter;
    std::uint32_t hundredthsOfPercent;
};

// Keep the tolerances ascending: toleranceLetterList walks the table backwards to put the widest
// first. 25 stands for 0.25 %.
constexpr LetterTolerance letters[] = {
    {'B', 10}, {'C', 25}, {'D', 50}, {'F', 100}, {'G', 200}, {'J', 500}, {'K', 1000}, {'M', 2000},
};

} // namespace

std::optional<Tolerance> toleranceFromLetter(char letter) {
    for (const LetterTolerance& entry : letters) {
        if (entry.letter == letter) return Tolerance{entry.hundredthsOfPercent};
    }
    return std::nullopt;
}

std::string toleranceLetterList() {
    std::string list;
    for (auto entry = std::rbegin(letters); entry != std::rend(letters); ++entry) {
        if (!list.empty()) list += ' ';
        list += entry->letter;
    }
    return list;
}

std::optional<char> toleranceLetter(Tolerance tolerance) {
    for (const LetterTolerance& entry : letters) {
        if (entry.hundredthsOfPercent == tolerance.hundredthsOfPercent) return entry.letter;
    }
    return std::nullopt;
}

} // namespace ohm::colourcode
