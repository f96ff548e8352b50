/*
 * Checks the colour words of the language tables in both directions: a colour gives its name in a
 * language, and a word gives back its colour, in one language or among all. The first test takes
 * its words from each table's own text, so a word added there is covered without a change here;
 * the second compares names with a list written out by hand. The others pin down case folding,
 * near misses to refuse and a word that languages use differently.
 */
#include "colourcode/ColourWords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ohm::colourcode {
namespace {

// Every word of every language: its name and each variant, as written and in capitals, reads
// back to its colour in its own language and among all of them.
TEST(ColourLanguages, EveryWordOfEveryLanguageReadsBackToItsColour) {
    for (const ColourLanguage& language : colourLanguages()) {
        // Folded spellings already met in this language, so two that differ only in case count as
        // a repeat. The set starts afresh for each language, since languages may share a word, as
        // several do rosa.
        std::set<std::string> seen;
        for (Colour colour : allColours) {
            std::string_view field = colourNameIn(language, colour);
            ASSERT_FALSE(field.empty()) << language.code;
            EXPECT_EQ(colourFromWordIn(language, field), colour) << language.code << " " << field;
        }
        // The variants too: walk the table's text, field by field.
        std::string_view words = language.words;
        // The n-th field belongs to the n-th of allColours, so the table's text must keep that
        // order, with one space between fields and a slash between variants.
        for (Colour colour : allColours) {
            const std::string_view field = words.substr(0, words.find(' '));
            // No space follows the last field, so its size plus one would run past the end, which
            // remove_prefix does not allow: with "p/mauve" left, min(7, 8) takes off 7 and leaves
            // the view empty.
            words.remove_prefix(std::min(words.size(), field.size() + 1));
            // For "p/mauve" the first pass takes 0 to 1 and the second 2 to 7; start is then 8,
            // past the size of 7, and the loop ends.
            for (std::size_t start = 0; start <= field.size();) {
                const std::size_t end = std::min(field.find('/', start), field.size());
                const std::string word(field.substr(start, end - start));
                start = end + 1;
                EXPECT_TRUE(seen.insert(foldedCase(word)).second) << language.code << ": " << word << " twice";
                EXPECT_EQ(colourFromWordIn(language, word), colour) << language.code << " " << word;
                EXPECT_EQ(colourFromWord(word), colour) << language.code << " " << word;
            }
        }
        EXPECT_TRUE(words.empty()) << language.code << ": more than thirteen fields";
    }
}

TEST(ColourLanguages, NamesTheTeachingUses) {
    const std::vector<std::pair<std::string, std::string>> yellowVioletRedGold{
        {"en", "yellow violet red gold"},
        {"de", "gelb violett rot gold"},
        {"fr", "jaune violet rouge or"},
        {"es", "amarillo violeta rojo oro"},
        {"it", "giallo viola rosso oro"},
        {"pt_BR", "amarelo violeta vermelho ouro"},
        {"pl", "żółty fioletowy czerwony złoty"},
        {"ru", "жёлтый фиолетовый красный золотой"},
        {"ja", "黄 紫 赤 金"},
        {"zh_CN", "黄 紫 红 金"},
    };
    ASSERT_EQ(colourLanguages().size(), yellowVioletRedGold.size());
    for (const auto& [code, names] : yellowVioletRedGold) {
        const ColourLanguage* language = colourLanguage(code);
        ASSERT_NE(language, nullptr) << code;
        std::string shown;
        for (Colour colour : {Colour::yellow, Colour::violet, Colour::red, Colour::gold}) {
            if (!shown.empty()) shown += ' ';
            shown += colourNameIn(*language, colour);
        }
        EXPECT_EQ(shown, names) << code;
    }
    EXPECT_EQ(colourLanguage("xx"), nullptr);
    EXPECT_EQ(colourLanguage("pt"), nullptr);
}

TEST(ColourLanguages, AnyCaseVariantsAndAbbreviations) {
    const std::vector<std::pair<std::string, Colour>> cases{
        {"Grün", Colour::green},    {"GRÜN", Colour::green},   {"gruen", Colour::green},   {"WEISS", Colour::white},
        {"Weiß", Colour::white},    {"WEIẞ", Colour::white},   {"Lila", Colour::violet},   {"ЖЁЛТЫЙ", Colour::yellow},
        {"желтый", Colour::yellow}, {"Чёрный", Colour::black}, {"ЗЕЛЕНЫЙ", Colour::green}, {"Dorado", Colour::gold},
        {"MARRÓN", Colour::brown},  {"ŻÓŁTY", Colour::yellow}, {"Brązowy", Colour::brown}, {"RÓŻOWY", Colour::pink},
        {"BIAŁY", Colour::white},   {"Złoty", Colour::gold},   {"黄色", Colour::yellow},   {"粉红色", Colour::pink},
        {"グレー", Colour::grey},   {"VT", Colour::violet},    {"gd", Colour::gold},       {"JAUNE", Colour::yellow},
    };
    for (const auto& [word, colour] : cases) EXPECT_EQ(colourFromWord(word), colour) << word;
    // Near misses give no colour: an extra or missing letter, a doubled word, a trailing space,
    // and bytes that are not UTF-8, such as a lead byte alone or ü as the single byte FC.
    for (const char* word : {"gelbe", "grn", "жолтый", "rouges", "黄黄", "\xC3", "gr\xFCn", "GRÜN "}) {
        EXPECT_FALSE(colourFromWord(word)) << word;
    }
}

TEST(ColourLanguages, FoldsTheTablesLettersOnly) {
    EXPECT_EQ(foldedCase("ÀÉÎÕÜÇÑ ĄĆĘŁŃŚŹŻ"), "àéîõüçñ ąćęłńśźż");
    // Folding also takes ё to е, so that жёлтый and желтый read as one word.
    EXPECT_EQ(foldedCase("ЁЖИК ёжик"), "ежик ежик");
    // × and ÷ lie 32 code points apart, just like À and à, so a fold by plain offset would turn
    // one into the other.
    EXPECT_EQ(foldedCase("×÷ İı ß 黄 😀"), "×÷ İı ß 黄 😀");
    EXPECT_EQ(foldedCase("a\xFF\xE2\x82"), "a\xFF\xE2\x82");
}

// A word two languages use for different colours is no colour; what it means in each says why.
TEST(ColourLanguages, AWordOfTwoMeaningsIsNamedWithBoth) {
    // Thirteen fields a row, one for each colour: mauve is the third field in bb, which is red,
    // and stands in the thirteenth, pink, in aa and cc.
    const ColourLanguage fixture[] = {
        {"aa", "k n r o y g b v e w d s p/mauve"},
        {"bb", "k2 n2 mauve o2 y2 g2 b2 v2 e2 w2 d2 s2 p2"},
        {"cc", "k3 n3 r3 o3 y3 g3 b3 v3 e3 w3 d3 s3 MAUVE"},
    };
    EXPECT_EQ(colourMeanings("Mauve", fixture),
              (std::vector<ColourMeaning>{{"aa", Colour::pink}, {"bb", Colour::red}, {"cc", Colour::pink}}));
    EXPECT_EQ(colourMeanings("k2", fixture), (std::vector<ColourMeaning>{{"bb", Colour::black}}));
    EXPECT_TRUE(colourMeanings("zz", fixture).empty());
    // The shipped languages share words only where they mean one colour.
    EXPECT_EQ(colourMeanings("rosa"),
              (std::vector<ColourMeaning>{
                  {"de", Colour::pink}, {"es", Colour::pink}, {"it", Colour::pink}, {"pt_BR", Colour::pink}}));
}

} // namespace
} // namespace ohm::colourcode
