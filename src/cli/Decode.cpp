#include "cli/Facts.h"

#include <algorithm>
#include <string>

namespace ohm::cli {
namespace {

using namespace ohm::colourcode;

// "black, brown, ..., violet (purple), grey (gray), ..., pink or BK BN ... PK": every colour word.
std::string colourWords() {
    // Built by appending: g++ 12 with _FORTIFY_SOURCE sees a false overlap in " (" + std::string.
    std::string names, abbreviations;
    for (Colour colour : allColours) {
        if (!names.empty()) names += ", ", abbreviations += ' ';
        names += colourName(colour);
        if (const std::string_view alias = colourAlias(colour); !alias.empty()) {
            names += " (";
            names += alias;
            names += ')';
        }
        abbreviations += colourAbbreviation(colour);
    }
    return names + " or " + abbreviations;
}

// No part starts with a black figure; a code that does still reads, with this said.
std::string blackFigureNote(const std::vector<Colour>& bands) {
    if (bands.size() < 3 || bands[0] != Colour::black) return "";
    const std::size_t figures = bands.size() <= 4 ? 2 : 3;
    const bool allBlack = std::all_of(bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(figures),
                                      [](Colour colour) { return colour == Colour::black; });
    return allBlack ? "no part starts with a black figure; a zero-ohm link is one black band"
                    : "no part starts with a black figure";
}

Refusal countRefusal(std::size_t count) {
    return Refusal{"decode: " + std::to_string(count) + (count == 1 ? " colour" : " colours") +
                   ": a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode "
                   "yellow violet red gold"};
}

} // namespace

ReadingFacts readingFacts(std::vector<Colour> colours, const BandReading& reading) {
    const Series series = seriesForTolerance(reading.tolerance);
    return ReadingFacts{std::move(colours), reading, toleranceRange(reading.value, reading.tolerance), series,
                        inSeries(series, reading.value)};
}

Result<DecodeFacts> decodeFacts(const Request& request) {
    const auto& words = request.operands;
    if (words.size() == 0 || words.size() == 2) return countRefusal(words.size());
    if (words.size() > 6) return Refusal{"decode: " + quoted(words[6]) + ": a 7th band; a code has 3 to 6 bands"};
    std::vector<Colour> bands;
    for (std::string_view word : words) {
        const auto colour = colourFromWord(word);
        if (!colour) return Refusal{"decode: " + quoted(word) + " is not a colour: give " + colourWords()};
        bands.push_back(*colour);
    }
    if (bands.size() == 1 && bands[0] != Colour::black) return countRefusal(1);
    int position = 0;
    const auto decoded = decodeBands(bands, &position);
    if (!decoded.ok()) {
        return Refusal{"decode: " + quoted(words[static_cast<std::size_t>(position)]) + ": " +
                       decoded.refusal().reason};
    }
    const Decoding& decoding = decoded.value();
    DecodeFacts facts;
    facts.zeroOhmLink = decoding.zeroOhmLink;
    facts.readBackwards = decoding.readBackwards;
    facts.reading = readingFacts(decoding.bands, decoding.reading);
    if (!decoding.zeroOhmLink) facts.note = blackFigureNote(decoding.bands);
    if (decoding.otherReading) {
        facts.otherReading = readingFacts({decoding.bands.rbegin(), decoding.bands.rend()}, *decoding.otherReading);
        facts.likelier = decoding.likelier;
        facts.likelierBy = decoding.likelierBy;
    }
    return facts;
}

} // namespace ohm::cli
