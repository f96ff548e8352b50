#pragma once

#include "colourcode/Colour.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohm::colourcode {

// The colour words of one language: the names its electrotechnical teaching gives the thirteen
// colours, and the other spellings people type. Input only: which language an answer is printed
// in is the command line's affair, not this library's.
struct ColourLanguage final {
    std::string_view code; // as the message catalogs name it: "de", "pt_BR", "zh_CN"
    // Thirteen fields in the order of Colour, separated by blanks; a field is the name, then
    // its variants, separated by '/': "... violett/lila grau weiß/weiss ...". Lower case.
    std::string_view words;
};

// The languages shipped, English first.
std::span<const ColourLanguage> colourLanguages();
// The language of a code, or null.
const ColourLanguage* colourLanguage(std::string_view code);

// A colour's name in a language (the first word of its field).
std::string_view colourNameIn(const ColourLanguage& language, Colour colour);
// A colour word of that language (a name or a variant), in any case; not the abbreviations.
std::optional<Colour> colourFromWordIn(const ColourLanguage& language, std::string_view word);

// What a word names in each language that has it, once a language. More than one colour
// among them is a word two languages use differently: the caller refuses it, naming both.
struct ColourMeaning final {
    std::string_view language;
    Colour colour;
    bool operator==(const ColourMeaning&) const = default;
};
std::vector<ColourMeaning> colourMeanings(std::string_view word,
                                          std::span<const ColourLanguage> languages = colourLanguages());

// A word in lower case, for comparing: A-Z, Latin-1 and Latin Extended-A (ÄÖÜ, ĄĆĘŁŃŚŹŻ ...),
// Cyrillic, with ё read as е and ẞ as ß: the letters the tables use, so the library needs no
// locale. Other characters, and bytes that are no UTF-8, stay as they are.
std::string foldedCase(std::string_view word);

} // namespace ohm::colourcode
