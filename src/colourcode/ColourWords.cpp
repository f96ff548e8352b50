#include "colourcode/ColourWords.h"

#include "text/Ascii.h"

#include <algorithm>

namespace ohm::colourcode {
namespace {

// Each language's names, as its teaching of the colour code has them: black, brown, red,
// orange, yellow, green, blue, violet, grey, white, gold, silver, pink. Where a language has no
// settled word, the one closest to the IEC term.
constexpr ColourLanguage languages[] = {
    {"en", "black brown red orange yellow green blue violet/purple grey/gray white gold silver pink"},
    {"de", "schwarz braun rot orange gelb grün/gruen blau violett/lila grau weiß/weiss gold silber rosa"},
    {"fr", "noir marron/brun rouge orange jaune vert bleu violet gris blanc or argent rose"},
    {"es", "negro marrón/marron/café rojo naranja/anaranjado amarillo verde azul violeta/morado gris blanco "
           "oro/dorado plata/plateado rosa"},
    {"it", "nero marrone rosso arancione/arancio giallo verde blu viola grigio bianco oro argento rosa"},
    {"pt_BR", "preto marrom vermelho laranja amarelo verde azul violeta/roxo cinza branco ouro/dourado "
              "prata/prateado rosa"},
    {"pl", "czarny brązowy/brazowy czerwony pomarańczowy/pomaranczowy żółty/zolty zielony niebieski fioletowy "
           "szary biały/bialy złoty/zloty srebrny różowy/rozowy"},
    {"ru", "чёрный коричневый красный оранжевый жёлтый зелёный синий/голубой фиолетовый серый белый "
           "золотой/золотистый серебряный/серебристый розовый"},
    {"ja", "黒 茶/茶色 赤 橙/オレンジ 黄/黄色 緑 青 紫 灰/灰色/グレー 白 金 銀 ピンク/桃色"},
    {"zh_CN", "黑/黑色 棕/棕色 红/红色 橙/橙色 黄/黄色 绿/绿色 蓝/蓝色 紫/紫色 灰/灰色 白/白色 金/金色 银/银色 "
              "粉红/粉红色"},
};

constexpr std::string_view abbreviations[] = {"BK", "BN", "RD", "OG", "YE", "GN", "BU",
                                              "VT", "GY", "WH", "GD", "SR", "PK"};

// The field of a colour: "violett/lila".
std::string_view fieldOf(const ColourLanguage& language, Colour colour) {
    std::string_view words = language.words;
    for (auto index = static_cast<int>(colour); index > 0; --index) words.remove_prefix(words.find(' ') + 1);
    return words.substr(0, words.find(' '));
}

char32_t foldedCodePoint(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) { // Latin Extended-A: capital and small letter side by side
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c % 2 == (oddCapitals ? 1U : 0U)) ? c + 1 : c;
    }
    if (c >= 0x400 && c <= 0x40F) c += 0x50; // Ѐ ... Џ, Ё among them
    if (c == 0x451) return 0x435;            // ё as е
    if (c == 0x1E9E) return 0xDF;            // ẞ
    return c;
}

// The UTF-8 of a character below U+10000 into `bytes`; its length.
std::size_t encodeUtf8(char32_t c, char* bytes) {
    if (c < 0x80) {
        bytes[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
}

// Hands `emit` the folding of `word` piece by piece (a character's bytes, or a byte that is no
// UTF-8 of up to three bytes), until it returns false; whether it never did.
template <class Emit>
bool forEachFolded(std::string_view word, Emit emit) {
    for (std::size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                 : 0;
        bool valid = length != 0 && i + length <= word.size();
        char32_t c = length == 1 ? lead : lead & (length == 2 ? 0x1FU : 0x0FU);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(word[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3FU);
        }
        if (!valid || (length == 3 && c < 0x800)) { // four-byte and broken sequences, byte for byte
            if (!emit(word.substr(i++, 1))) return false;
            continue;
        }
        char bytes[3];
        if (!emit(std::string_view(bytes, encodeUtf8(foldedCodePoint(c), bytes)))) return false;
        i += length;
    }
    return true;
}

// Whether `word` folds to `folded`, without making its folding: the lookups run for every
// colour word of every command.
bool foldsTo(std::string_view word, std::string_view folded) {
    return forEachFolded(word,
                         [&](std::string_view bytes) {
                             if (!folded.starts_with(bytes)) return false;
                             folded.remove_prefix(bytes.size());
                             return true;
                         }) &&
           folded.empty();
}

// One pass over the language's words. They are in lower case, so a word folds to as many bytes
// as it has (ё and е are two each): one of another length is passed over at once.
std::optional<Colour> colourOfFolded(const ColourLanguage& language, std::string_view folded) {
    const std::string_view words = language.words;
    std::size_t field = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= words.size(); ++i) {
        if (i < words.size() && words[i] != ' ' && words[i] != '/') continue;
        const std::string_view word = words.substr(start, i - start);
        if (word.size() == folded.size() && foldsTo(word, folded) && field < allColours.size())
            return allColours[field];
        if (i < words.size() && words[i] == ' ') ++field;
        start = i + 1;
    }
    return std::nullopt;
}

} // namespace

std::span<const ColourLanguage> colourLanguages() { return languages; }

const ColourLanguage* colourLanguage(std::string_view code) {
    for (const ColourLanguage& language : languages) {
        if (language.code == code) return &language;
    }
    return nullptr;
}

std::string_view colourNameIn(const ColourLanguage& language, Colour colour) {
    const std::string_view field = fieldOf(language, colour);
    return field.substr(0, field.find('/'));
}

std::optional<Colour> colourFromWordIn(const ColourLanguage& language, std::string_view word) {
    return colourOfFolded(language, foldedCase(word));
}

std::vector<ColourMeaning> colourMeanings(std::string_view word, std::span<const ColourLanguage> languages) {
    const std::string folded = foldedCase(word);
    std::vector<ColourMeaning> meanings;
    for (const ColourLanguage& language : languages) {
        if (const auto colour = colourOfFolded(language, folded)) meanings.push_back({language.code, *colour});
    }
    return meanings;
}

std::string foldedCase(std::string_view word) {
    std::string folded;
    folded.reserve(word.size());
    forEachFolded(word, [&](std::string_view bytes) {
        folded += bytes;
        return true;
    });
    return folded;
}

std::string_view colourName(Colour colour) { return colourNameIn(languages[0], colour); }
std::string_view colourAbbreviation(Colour colour) { return abbreviations[static_cast<std::size_t>(colour)]; }

std::string_view colourAlias(Colour colour) {
    const std::string_view field = fieldOf(languages[0], colour);
    const std::size_t slash = field.find('/');
    return slash == std::string_view::npos ? std::string_view() : field.substr(slash + 1);
}

// An abbreviation, or a word of any language; a word two languages use for different colours
// is none (colourMeanings tells which).
std::optional<Colour> colourFromWord(std::string_view word) {
    for (Colour colour : allColours) {
        if (text::equalsIgnoringAsciiCase(word, colourAbbreviation(colour))) return colour;
    }
    const std::vector<ColourMeaning> meanings = colourMeanings(word);
    if (meanings.empty()) return std::nullopt;
    const bool agree = std::all_of(meanings.begin(), meanings.end(),
                                   [&](const ColourMeaning& meaning) { return meaning.colour == meanings[0].colour; });
    if (!agree) return std::nullopt;
    return meanings[0].colour;
}

} // namespace ohm::colourcode
