/*
 * Turns the colour words of a decode request into facts about the resistor code they spell. The
 * words are counted, turned into colours one by one and then read as a whole by decodeBands; the
 * first step that fails ends the command with a refusal. A successful reading is completed with
 * its tolerance range and series. Where the bands can also be read from the other end, the second
 * reading is completed the same way.
 */
#include "cli/Facts.h"
#include "cli/Translation.h"
#include "colourcode/ColourWords.h"

#include <algorithm>
#include <string>

namespace ohm::cli {
namespace {

using namespace ohm::colourcode;

// "black, brown, ..., violet (purple), grey (gray), ..., pink or BK BN ... PK, or their names in
// de, fr, ... or zh_CN": every colour word.
Message colourWords() {
    // Names and abbreviations are gathered in one pass, so both lists run in the order of
    // allColours.
    std::vector<Message> names;
    std::string abbreviations;
    for (Colour colour : allColours) {
        if (!abbreviations.empty()) abbreviations += ' ';
        if (const std::string_view alias = colourAlias(colour); !alias.empty()) {
            names.push_back(saidIn("colour alias", "%s (%s)", colourMessage(colourName(colour)), alias));
        } else {
            names.push_back(colourMessage(colourName(colour)));
        }
        abbreviations += colourAbbreviation(colour);
    }
    std::vector<Message> languages;
    // The first language is left out of the list; subspan(1) needs the table to hold at least one.
    for (const ColourLanguage& language : colourLanguages().subspan(1))
        languages.push_back(word(std::string(language.code)));
    return said("%s or %s, or their names in %s", listMessage(std::move(names), ListEnd::withComma), abbreviations,
                listMessage(std::move(languages)));
}

// Why a word is no colour: "'x' is not a colour: give ...", or for a word two languages use for
// different colours "'x' is pink in aa and red in bb: ...".
Refusal colourRefusal(std::string_view word) {
    // An empty list means that no language knows the word. Otherwise the word is known but
    // ambiguous, and the refusal lists each meaning with its language.
    const std::vector<ColourMeaning> meanings = colourMeanings(word);
    if (meanings.empty()) return Refusal{said("decode: %s is not a colour: give %s", quoted(word), colourWords())};
    std::vector<Message> each;
    each.reserve(meanings.size());
    for (const ColourMeaning& meaning : meanings) {
        each.push_back(said("%s in %s", colourMessage(colourName(meaning.colour)), meaning.language));
    }
    return Refusal{said("decode: %s is %s: give the colour's abbreviation or its name in another language",
                        quoted(word), listMessage(std::move(each), ListEnd::withAnd))};
}

// No part starts with a black figure; a code that does still reads, with this said.
std::string blackFigureNote(const std::vector<Colour>& bands) {
    if (bands.size() < 3 || bands[0] != Colour::black) return "";
    // Codes of 3 or 4 bands have two figures, those of 5 or 6 have three. Black black red gold is
    // therefore all black in its figures and gets the longer note; black brown red gold gets the
    // shorter one.
    const std::size_t figures = bands.size() <= 4 ? 2 : 3;
    const bool allBlack = std::all_of(bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(figures),
                                      [](Colour colour) { return colour == Colour::black; });
    // Translated where they are shown.
    return allBlack ? N_("no part starts with a black figure; a zero-ohm link is one black band")
                    : N_("no part starts with a black figure");
}

Refusal countRefusal(std::size_t count) {
    return Refusal{saidCount("decode: %s colour: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: "
                             "ohmchromatix decode yellow violet red gold",
                             "decode: %s colours: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: "
                             "ohmchromatix decode yellow violet red gold",
                             count, count)};
}

} // namespace

// Shared by both readings of a code. The series is the one the tolerance implies, and membership
// is tested against that series alone.
ReadingFacts readingFacts(std::vector<Colour> colours, const BandReading& reading) {
    const Series series = seriesForTolerance(reading.tolerance);
    return ReadingFacts{std::move(colours), reading, toleranceRange(reading.value, reading.tolerance), series,
                        inSeries(series, reading.value)};
}

Result<DecodeFacts> decodeFacts(const Request& request) {
    const auto& words = request.operands;
    // One word is let through here, since a single black band is a valid code; it is checked again
    // once its colour is known.
    if (words.size() == 0 || words.size() == 2) return countRefusal(words.size());
    if (words.size() > 6) return Refusal{said("decode: %s: a 7th band; a code has 3 to 6 bands", quoted(words[6]))};
    std::vector<Colour> bands;
    for (std::string_view word : words) {
        const auto colour = colourFromWord(word);
        if (!colour) return colourRefusal(word);
        bands.push_back(*colour);
    }
    // Waits until the word has been read, so that a lone unknown word is refused as no colour and
    // only a real colour other than black as a wrong count.
    if (bands.size() == 1 && bands[0] != Colour::black) return countRefusal(1);
    int position = 0;
    // On failure `position` is the index of the band at fault. It can index `words` too because
    // each word gave exactly one band; skipping a word in the loop above would make the refusal
    // quote the wrong one.
    const auto decoded = decodeBands(bands, &position);
    if (!decoded.ok()) {
        return Refusal{
            said("decode: %s: %s", quoted(words[static_cast<std::size_t>(position)]), decoded.refusal().said)};
    }
    const Decoding& decoding = decoded.value();
    DecodeFacts facts;
    facts.zeroOhmLink = decoding.zeroOhmLink;
    facts.readBackwards = decoding.readBackwards;
    // Uses the bands as decodeBands returns them, not `bands` as typed: the two differ in order
    // when the code was read backwards.
    facts.reading = readingFacts(decoding.bands, decoding.reading);
    if (!decoding.zeroOhmLink) facts.note = blackFigureNote(decoding.bands);
    if (decoding.otherReading) {
        // The reverse iterators build a reversed copy, so the colours match the order of this
        // reading. Without another reading, `likelier` and `likelierBy` keep their defaults and
        // say nothing about the code.
        facts.otherReading = readingFacts({decoding.bands.rbegin(), decoding.bands.rend()}, *decoding.otherReading);
        facts.likelier = decoding.likelier;
        facts.likelierBy = decoding.likelierBy;
    }
    return facts;
}

} // namespace ohm::cli
