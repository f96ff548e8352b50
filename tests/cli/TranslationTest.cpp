#include "cli/Translation.h"
#include "colourcode/BandCode.h"
#include "colourcode/ColourWords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace ohm::cli {
namespace {

using colourcode::Colour;

TEST(Translation, FormatsArgumentsInOrderOrByNumber) {
    EXPECT_EQ(formatted("value: %s", {"4.7 kΩ"}), "value: 4.7 kΩ");
    EXPECT_EQ(formatted("%s to %s", {"1 Ω", "2 Ω"}), "1 Ω to 2 Ω");
    EXPECT_EQ(formatted("%2$s, %1$s", {"a", "b"}), "b, a");
    EXPECT_EQ(formatted("%1$s %2$s %s", {"a", "b", "c"}), "a b c");
    EXPECT_EQ(formatted("100 %% %s", {"x"}), "100 % x");
    // A pattern short of arguments, or with a stray %, stays readable.
    EXPECT_EQ(formatted("%s %s", {"a"}), "a ");
    EXPECT_EQ(formatted("5 % %d %", {}), "5 % %d %");
}

// Outside the executable no catalog is bound: the English, and the point.
TEST(Translation, WithoutACatalogEverythingIsEnglish) {
    EXPECT_STREQ(_("value: %s"), "value: %s");
    EXPECT_EQ(colourWords(std::vector<Colour>{Colour::yellow, Colour::violet, Colour::grey}), "yellow violet grey");
    for (Colour colour : colourcode::allColours) EXPECT_EQ(colourWord(colour), colourcode::colourName(colour));
    EXPECT_EQ(withDecimalSeparator("4.7 kΩ, x0.01, E24."), "4.7 kΩ, x0.01, E24.");
    // English plurals: one, and every other count.
    for (unsigned long count : {0ul, 1ul, 2ul, 21ul})
        EXPECT_STREQ(plural("%s value", "%s values", count), count == 1 ? "%s value" : "%s values") << count;
    EXPECT_EQ(listed(std::vector<std::string>{"a", "b", "c"}), "a, b, c");
    // The quiz's words through the command line's wording are the practice library's English.
    const practice::Wording& words = wording();
    EXPECT_EQ(practice::say(words, "right: %s", {"x"}), "right: x");
    EXPECT_EQ(practice::sayPlural(words, "%s band", "%s bands", 3, {"3"}), "3 bands");
    EXPECT_EQ(practice::nameOf(words, Colour::grey), "grey");
    EXPECT_EQ(words.separator, ", ");
}

// The messages of each catalog with a context, by context and English.
std::map<std::pair<std::string, std::string>, std::string> contextMessages(const std::string& path) {
    std::ifstream file(path);
    std::map<std::pair<std::string, std::string>, std::string> messages;
    std::string line, context, id;
    const auto quotedText = [](const std::string& text) {
        return text.substr(text.find('"') + 1, text.rfind('"') - text.find('"') - 1);
    };
    while (std::getline(file, line)) {
        if (line.starts_with("msgctxt ")) context = quotedText(line);
        if (line.starts_with("msgid ")) id = quotedText(line);
        if (line.starts_with("msgstr ")) {
            if (!context.empty()) messages[{context, id}] = quotedText(line);
            context.clear();
        }
    }
    return messages;
}

// Every catalog names each colour with a word the library reads as that colour in that
// language, and the catalogs are the languages the library reads.
TEST(CatalogTest, ColourNamesReadBackInTheirLanguage) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "the catalogs are the desktop's";
#endif
    const std::string po = std::string(OHM_PO_DIR) + "/";
    std::ifstream linguas(po + "LINGUAS");
    ASSERT_TRUE(linguas) << po;
    std::set<std::string> catalogs, languages;
    for (std::string code; std::getline(linguas, code);) {
        if (!code.empty() && code[0] != '#') catalogs.insert(code);
    }
    for (const auto& language : colourcode::colourLanguages().subspan(1)) languages.insert(std::string(language.code));
    EXPECT_EQ(catalogs, languages);
    for (const std::string& code : catalogs) {
        const auto messages = contextMessages(po + code + ".po");
        const auto* language = colourcode::colourLanguage(code);
        ASSERT_NE(language, nullptr) << code;
        for (Colour colour : colourcode::allColours) {
            const auto found = messages.find({"colour", std::string(colourcode::colourName(colour))});
            ASSERT_NE(found, messages.end()) << code << ": " << colourcode::colourName(colour);
            EXPECT_EQ(colourcode::colourFromWordIn(*language, found->second), colour) << code << ": " << found->second;
        }
        // The roles a band has, each translated.
        for (int count = 3; count <= 6; ++count) {
            for (int position = 0; position < count; ++position) {
                const std::string role(colourcode::bandRole(count, position));
                EXPECT_TRUE(messages.contains({"band", role})) << code << ": " << role;
            }
        }
    }
}

} // namespace
} // namespace ohm::cli
