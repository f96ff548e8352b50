/*
 * Tests that messages read correctly in English and that the catalogs can translate them. The
 * first tests compare patterns, plurals and lists without any catalog. The catalog tests read the
 * .po files directly with two small line readers, since no catalog is bound here. One runs a table
 * of refused commands, rebuilds each message from its JSON parts and gathers the patterns on the
 * way, then looks each of them up in every catalog; the other sends colour names through the
 * library's own reader.
 */
#include "cli/Translation.h"
#include "cli/CommandLine.h"
#include "cli/JsonReader.h"
#include "colourcode/BandCode.h"
#include "colourcode/ColourWords.h"
#include "colourcode/Message.h"
#include "text/Format.h"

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
    // A plain %s behind two numbered ones takes the third argument here, not the first again.
    EXPECT_EQ(formatted("%1$s %2$s %s", {"a", "b", "c"}), "a b c");
    EXPECT_EQ(formatted("100 %% %s", {"x"}), "100 % x");
    // A pattern short of arguments, or with a stray %, stays readable.
    EXPECT_EQ(formatted("%s %s", {"a"}), "a ");
    // Only %s, its numbered form and %% mean something; %d and a lone % are copied as they are.
    EXPECT_EQ(formatted("5 % %d %", {}), "5 % %d %");
}

// Outside the executable no catalog is bound: the English, and the point.
TEST(Translation, WithoutACatalogEverythingIsEnglish) {
    // The text comes back as a C string, so the characters are compared and not the pointers.
    EXPECT_STREQ(_("value: %s"), "value: %s");
    EXPECT_EQ(colourWords(std::vector<Colour>{Colour::yellow, Colour::violet, Colour::grey}), "yellow violet grey");
    for (Colour colour : colourcode::allColours) EXPECT_EQ(colourWord(colour), colourcode::colourName(colour));
    // The input mixes points inside numbers with one that ends the sentence; with the point as
    // separator all of them stay.
    EXPECT_EQ(withDecimalSeparator("4.7 kΩ, x0.01, E24."), "4.7 kΩ, x0.01, E24.");
    // English plurals: one, and every other count.
    for (unsigned long count : {0ul, 1ul, 2ul, 21ul})
        EXPECT_STREQ(plural("%s value", "%s values", count), count == 1 ? "%s value" : "%s values") << count;
    EXPECT_EQ(listed(std::vector<std::string>{"a", "b", "c"}), "a, b, c");
    // The quiz's words through the command line's wording are the practice library's English.
    const practice::Wording& words = wording();
    // The command line hands its translating functions to the practice library in this object, so
    // these calls cover the joint between the two.
    EXPECT_EQ(practice::say(words, "right: %s", {"x"}), "right: x");
    EXPECT_EQ(practice::sayPlural(words, "%s band", "%s bands", 3, {"3"}), "3 bands");
    EXPECT_EQ(practice::nameOf(words, Colour::grey), "grey");
    EXPECT_EQ(words.separator, ", ");
}

// A message's English: the plural form by its count, the arguments in place.
TEST(Translation, MessagesSayTheirEnglish) {
    using colourcode::said;
    // An argument may itself be a message, and english() resolves the inner one before it is put
    // in place.
    EXPECT_EQ(said("%s: %s", "encode", said("zero")).english(), "encode: zero");
    // The first number picks the singular or plural form and the second fills the %s, so the count
    // is given twice.
    EXPECT_EQ(colourcode::saidCount("%s band", "%s bands", 1, 1).english(), "1 band");
    EXPECT_EQ(colourcode::saidCount("%s band", "%s bands", 7, 7).english(), "7 bands");
    EXPECT_EQ(said("100 %% of %s", colourcode::writtenValue("4.7 kΩ")).english(), "100 % of 4.7 kΩ");
    // Wraps each plain word as a message, since listMessage joins messages; the list end decides
    // what stands before the last item.
    const auto words = [](const std::vector<std::string>& items, colourcode::ListEnd end) {
        std::vector<colourcode::Message> messages;
        messages.reserve(items.size());
        for (const std::string& item : items) messages.push_back(colourcode::word(item));
        return colourcode::listMessage(std::move(messages), end).english();
    };
    EXPECT_EQ(words({"a"}, colourcode::ListEnd::withOr), "a");
    EXPECT_EQ(words({"a", "b"}, colourcode::ListEnd::withOr), "a or b");
    // Only the last gap gets the "and"; the others keep their commas, however long the list is.
    EXPECT_EQ(words({"a", "b", "c", "d", "e"}, colourcode::ListEnd::withAnd), "a, b, c, d and e");
    EXPECT_EQ(words({"a", "b", "c"}, colourcode::ListEnd::withComma), "a, b, c");
    // Outside the executable the translation is the English, with the point.
    EXPECT_EQ(translatedText(said("%s is %s", "'4k7'", colourcode::writtenValue("4.7 kΩ"))), "'4k7' is 4.7 kΩ");
}

// Refusals of every kind, as the command line gives them under --json.
const std::vector<std::vector<std::string_view>> refusals{
    {"--json"},
    {"frobnicate", "--json"},
    {"encode", "--frob", "--json"},
    {"encode", "4k7", "--kind", "read", "--json"},
    {"encode", "4k7", "--bands", "--json"},
    {"--lang", "xx", "encode", "4k7", "--json"},
    {"decode", "bluu", "red", "red", "--json"},
    {"decode", "gold", "red", "--json"},
    {"decode", "red", "red", "red", "red", "red", "red", "red", "--json"},
    {"decode", "red", "gold", "red", "gold", "--json"},
    {"decode", "gold", "red", "red", "black", "--json"},
    {"encode", "4k75", "--bands", "4", "--json"},
    {"encode", "4m7", "--json"},
    {"encode", "1,000", "--json"},
    {"encode", "4k7", "--tolerance", "0.05%", "--json"},
    {"encode", "4k7", "--tolerance", "pink", "--json"},
    {"encode", "4k7", "--tempco", "3", "--json"},
    {"encode", "4K7J", "--tolerance", "1%", "--json"},
    {"encode", "4k7", "--bands", "3", "--tolerance", "5%", "--json"},
    {"encode", "0R001", "--json"},
    {"series", "4k7", "--series", "E5", "--json"},
    {"series", "0", "--json"},
    {"smd", "4Z7", "--json"},
    {"smd", "99C", "--json"},
    {"combine", "4k8", "--from", "1k,,2k", "--json"},
    {"combine", "4k8", "--from", "1k,zz", "--json"},
    {"combine", "4k8", "--from", "@stock.txt", "--json"},
    {"combine", "4k8", "--parts", "5", "--json"},
    {"combine", "4k8", "--count", "0", "--json"},
    {"divide", "12", "3.3", "--total", "20k..10k", "--json"},
    {"divide", "12", "3.3", "--series", "E12", "--total", "100M..200M", "--json"},
    {"divide", "--ratio", "3:2", "--json"},
    {"divide", "3.3", "5", "--json"},
    {"led", "5", "2", "2A", "--json"},
    {"led", "5", "2", "20mA", "--leds", "3", "--json"},
    {"quiz", "--kind", "guess", "--json"},
    {"quiz", "--count", "0", "--json"},
    {"quiz", "--answer", "zz", "--seed", "1", "--kind", "read", "--json"},
    {"quiz", "--progress", "{}", "--json"},
};

// The messages of a catalog, by context (empty for none) and English, translated or not.
std::set<std::pair<std::string, std::string>> catalogIds(const std::string& path) {
    std::ifstream file(path);
    std::set<std::pair<std::string, std::string>> ids;
    // field points at the string that a continuation line extends, or is null where such lines are
    // to be ignored.
    std::string line, context, id, *field = nullptr;
    // Takes what stands between the first quote and the last character of the line, which must be
    // the closing quote. A character behind a backslash stands for itself, which turns \" back
    // into a plain quote.
    const auto text = [](std::string_view quoted) {
        std::string shown;
        quoted = quoted.substr(quoted.find('"') + 1);
        quoted.remove_suffix(1);
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
            shown += quoted[i];
        }
        return shown;
    };
    while (std::getline(file, line)) {
        if (line.starts_with("msgctxt ")) {
            // Long entries go on in lines that hold only a quoted string: msgid "led: " followed
            // by "%s" is gathered as led: %s.
            context = text(line), field = &context;
        } else if (line.starts_with("msgid ")) {
            id = text(line), field = &id;
        } else if (line.starts_with("\"") && field) {
            *field += text(line);
        } else if (line.starts_with("msgstr") || line.starts_with("msgid_plural")) {
            // The id is complete once the next keyword comes. With a plural entry that is
            // msgid_plural, which stores the id and clears field, so the msgstr[0] after it does
            // not store again. The catalog's header has an empty id and is left out.
            if (field == &id && !id.empty()) ids.insert({context, id});
            // The context belongs to one entry, so it is dropped at the translation; msgid_plural
            // comes before that and must leave it alone.
            if (line.starts_with("msgstr")) context.clear();
            field = nullptr;
        }
    }
    return ids;
}

// A message of the JSON ("said") in English, as the page's i18n.js said() shows it without a
// catalog; and each pattern it holds, by context and English, into `patterns`.
std::string spoken(const JsonValue& message, std::set<std::pair<std::string, std::string>>& patterns) {
    // Plain strings and {"value": ...} objects are the leaves and end the recursion; they hold
    // text that is shown as it is, so they add no pattern.
    if (message.type == JsonValue::Type::string) return message.text;
    if (const JsonValue* value = message.member("value")) return value->text;
    const JsonValue* id = message.member("id");
    // This text equals no real message, so the caller's comparison fails and shows what was wrong.
    if (!id) return "(no id)";
    const JsonValue* context = message.member("context");
    const JsonValue* plural = message.member("plural");
    const JsonValue* count = message.member("count");
    // A missing context becomes the empty string, the same key that catalogIds uses. The plural is
    // not added, as the catalog is looked up by the singular.
    patterns.insert({context ? context->text : "", id->text});
    std::vector<std::string> arguments;
    if (const JsonValue* given = message.member("arguments")) {
        // Inner messages add their own patterns here, so words that occur only as arguments are
        // looked up as well.
        for (const JsonValue& argument : given->elements) arguments.push_back(spoken(argument, patterns));
    }
    // The English rule: singular for exactly 1, plural for any other count, 0 included. The count
    // is compared as text because the reader keeps numbers as written.
    const bool singular = !plural || (count && count->text == "1");
    // The views point into arguments, which must not change until the text is put together.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return text::formatted(singular ? id->text : plural->text, views);
}

// Every refusal's "said" says its "message", and each of its patterns is a message of every
// catalog (so also those given to said() as a variable, which xgettext cannot see).
TEST(CatalogTest, RefusalsSayTheirMessageInEveryCatalog) {
    // Stands in for the file system: whatever name is asked for, it gives a list whose second line
    // is no value. The @stock.txt case is thus refused for its contents, without a file on disk.
    const FileReader reader = [](std::string_view) { return colourcode::Result<std::string>{"1k\nzz\n"}; };
    std::set<std::pair<std::string, std::string>> patterns;
    for (const auto& words : refusals) {
        const CommandOutcome outcome = runCommand(words, reader);
        // Each entry of the table has to be refused with status 2; if one became valid, there
        // would be no refusal to read from the error text.
        ASSERT_EQ(outcome.status, 2) << words.front() << " " << words[1];
        const auto refusal = readJson(outcome.error);
        ASSERT_TRUE(refusal) << outcome.error;
        const JsonValue* message = refusal->member("message");
        const JsonValue* said = refusal->member("said");
        ASSERT_TRUE(message && said) << outcome.error;
        // Compares the sentence rebuilt from the parts with the one written out, so the two
        // members cannot drift apart.
        EXPECT_EQ(spoken(*said, patterns), message->text) << outcome.error;
    }
    EXPECT_GT(patterns.size(), 60U); // the table reaches messages of every kind
#if defined(__EMSCRIPTEN__)
    // Placed after the loop, so the node build still checks that the refusals agree with their
    // parts and leaves out only the catalogs.
    GTEST_SKIP() << "the catalogs are the desktop's";
#endif
    std::ifstream linguas(std::string(OHM_PO_DIR) + "/LINGUAS");
    for (std::string code; std::getline(linguas, code);) {
        // LINGUAS holds one language code a line; blank lines and # comments name no catalog.
        if (code.empty() || code[0] == '#') continue;
        const auto ids = catalogIds(std::string(OHM_PO_DIR) + "/" + code + ".po");
        // Checks that the message is in the catalog, not that it has a translation, so a pattern
        // missing after a change of wording is reported with its language.
        for (const auto& pattern : patterns)
            EXPECT_TRUE(ids.contains(pattern)) << code << ": " << pattern.first << " " << pattern.second;
    }
}

// The messages of each catalog with a context, by context and English.
std::map<std::pair<std::string, std::string>, std::string> contextMessages(const std::string& path) {
    // A simpler reader than catalogIds, which also keeps the translation. It does not join
    // continuation lines or undo escapes, so it suits short entries that fit on one line.
    std::ifstream file(path);
    std::map<std::pair<std::string, std::string>, std::string> messages;
    std::string line, context, id;
    const auto quotedText = [](const std::string& text) {
        // Takes the text between the first and the last quote: in msgid "red" these are at 6 and
        // 10, and 10 - 6 - 1 gives the 3 letters.
        return text.substr(text.find('"') + 1, text.rfind('"') - text.find('"') - 1);
    };
    while (std::getline(file, line)) {
        if (line.starts_with("msgctxt ")) context = quotedText(line);
        if (line.starts_with("msgid ")) id = quotedText(line);
        // The blank after msgstr matters: plural forms, written msgstr[0], do not match.
        if (line.starts_with("msgstr ")) {
            // Stored under context and English together, since the same English word may need
            // another translation elsewhere.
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
    // Without this an unreadable list would look like an empty one, and the comparison of the sets
    // would hide the real cause.
    ASSERT_TRUE(linguas) << po;
    std::set<std::string> catalogs, languages;
    for (std::string code; std::getline(linguas, code);) {
        if (!code.empty() && code[0] != '#') catalogs.insert(code);
    }
    // The library's first language is left out, as no catalog is expected for it.
    for (const auto& language : colourcode::colourLanguages().subspan(1)) languages.insert(std::string(language.code));
    // Sets are compared, so order does not matter, but a language that only one side knows fails
    // the test in either direction.
    EXPECT_EQ(catalogs, languages);
    for (const std::string& code : catalogs) {
        const auto messages = contextMessages(po + code + ".po");
        const auto* language = colourcode::colourLanguage(code);
        // Must stop the test here, because the loop below dereferences the pointer.
        ASSERT_NE(language, nullptr) << code;
        for (Colour colour : colourcode::allColours) {
            const auto found = messages.find({"colour", std::string(colourcode::colourName(colour))});
            ASSERT_NE(found, messages.end()) << code << ": " << colourcode::colourName(colour);
            // The round trip from colour to translated word and back. It catches a word the
            // library does not know in that language as well as one it takes for another colour.
            EXPECT_EQ(colourcode::colourFromWordIn(*language, found->second), colour) << code << ": " << found->second;
        }
        // The roles a band has, each translated.
        for (int count = 3; count <= 6; ++count) {
            // Goes through 3 + 4 + 5 + 6 = 18 pairs of count and position, because the role of a
            // position depends on how many bands there are.
            for (int position = 0; position < count; ++position) {
                const std::string role(colourcode::bandRole(count, position));
                EXPECT_TRUE(messages.contains({"band", role})) << code << ": " << role;
            }
        }
    }
}

} // namespace
} // namespace ohm::cli
