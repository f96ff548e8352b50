/*
 * Checks the two readers of stock values: parseStockList, which takes entries separated by commas
 * and blanks, and parseStockLines, which takes one value a line and skips empty lines and #
 * comments. Accepted input is compared as plain ohms in input order, and refused input by a part
 * of the reason, which has to name the right entry or line. The two treat a comma differently, so
 * 4,7k is two values in a list but 4700 on a line of its own.
 */
#include "colourcode/StockList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

struct Listed {
    std::string text;
    std::vector<std::string> ohms;
};

// Turns values into decimal text, so that a failed comparison prints readable ohms and 2k2 and
// 2200 compare equal.
std::vector<std::string> ohmsOf(const std::vector<Resistance>& values) {
    std::vector<std::string> ohms;
    ohms.reserve(values.size());
    for (const Resistance& value : values) ohms.push_back(value.decimalText());
    return ohms;
}

TEST(StockList, ReadsCommaAndBlankSeparatedLists) {
    const std::vector<Listed> cases{
        // Commas separate, with blanks around them or not.
        {"1k,2k2,4k7,10k", {"1000", "2200", "4700", "10000"}},
        {"4.7,10k", {"4.7", "10000"}},
        {"10k,47", {"10000", "47"}},
        {"470R,1K00F", {"470", "1000"}},
        {"4K7", {"4700"}},
        {"1k, 2k2, 4k7", {"1000", "2200", "4700"}},
        {"1k , 2k2", {"1000", "2200"}},
        {"1k ,2k2 ,  4k7", {"1000", "2200", "4700"}},
        // A comma is never a decimal comma in a list: bare numbers are values of their own.
        {"100,220,470", {"100", "220", "470"}},
        {"4,7k", {"4", "7000"}},
        {"1k, 4,7k", {"1000", "4", "7000"}},
        // Blanks separate.
        {"1k 2k2 4k7", {"1000", "2200", "4700"}},
        {"1k,\t2k2\n4k7\r\n", {"1000", "2200", "4700"}},
        {"  1k  ", {"1000"}},
        {"1k,2k2 4k7", {"1000", "2200", "4700"}},
        // A byte-order mark at the start is no part of the first value.
        {"\xEF\xBB\xBF"
         "1k,2k2",
         {"1000", "2200"}},
        // A prefix or unit written apart.
        {"4.7 kΩ, 10 kΩ", {"4700", "10000"}},
        {"470 ohm 1k", {"470", "1000"}},
        {"4.7 k 100", {"4700", "100"}},
    };
    for (const Listed& c : cases) {
        const auto parsed = parseStockList(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.refusal().reason;
        EXPECT_EQ(ohmsOf(parsed.value()), c.ohms) << c.text;
    }
}

struct Refused {
    std::string text;
    std::string reason; // a part of the reason
};

TEST(StockList, RefusesEmptyAndMalformedEntries) {
    // Entries are counted after a unit written apart has joined its number: in "1k 4.7 kΩ, 47q"
    // the bad entry is the third, not the fourth. A unit straight after a comma has no number to
    // join and is refused by itself. Long entries are quoted up to 40 bytes without splitting a
    // character: after 39 sevens the two-byte Ω would end at byte 41, so the quote stops at 39.
    const std::vector<Refused> cases{
        {"", "an empty list"},
        {" \n\t", "an empty list"},
        {"1k,,2k", "entry 2 is empty"},
        {",1k", "entry 1 is empty (a comma at the start)"},
        {"1k,2k,", "entry 3 is empty (a comma at the end)"},
        {"1k, 2k,", "entry 3 is empty (a comma at the end)"},
        {"1k, , 2k", "entry 2 is empty"},
        {"1k 2k, ,4k7", "entry 3 is empty"},
        {"1k,47q,2k", "entry 2, \"47q\": not a resistance"},
        {"1k 4.7 kΩ, 47q", "entry 3, \"47q\": not a resistance"},
        {"1k, kΩ", "entry 2, \"kΩ\""},
        // A mark inside the text is no byte-order mark: refused, not skipped.
        {"1k,\xEF\xBB\xBF"
         "2k2",
         "entry 2"},
        {"1k " + std::string(60, '7') + "Ω", "entry 2, \"" + std::string(40, '7') + "…\": longer than 40 characters"},
        {"1k " + std::string(39, '7') + "ΩΩ", "\"" + std::string(39, '7') + "…\""},
    };
    for (const Refused& c : cases) {
        const auto parsed = parseStockList(c.text);
        ASSERT_FALSE(parsed.ok()) << c.text;
        EXPECT_NE(parsed.refusal().reason.find(c.reason), std::string::npos)
            << c.text << ": " << parsed.refusal().reason;
    }
}

TEST(StockList, RefusesMoreThanItsLimit) {
    std::string list = "1k";
    // The list already holds one value, so counting from 1 ends at exactly maxStockEntries, the
    // largest list accepted; the next line adds one more.
    for (std::size_t i = 1; i < maxStockEntries; ++i) list += ",1k";
    EXPECT_TRUE(parseStockList(list).ok());
    EXPECT_EQ(parseStockList(list + ",1k").refusal().reason, "more than 2000 values");
}

TEST(StockList, ReadsOneValueALine) {
    // The comment follows the byte-order mark directly, so the mark has to be dropped before the #
    // is looked for. The last line has no line end and must still be handled.
    const auto parsed = parseStockLines("\xEF\xBB\xBF# drawer 3\n1k\n\n  4,7k \r\n4.7 kΩ\n470R\n# end");
    ASSERT_TRUE(parsed.ok()) << parsed.refusal().reason;
    EXPECT_EQ(ohmsOf(parsed.value()), (std::vector<std::string>{"1000", "4700", "4700", "470"}));

    const std::vector<Refused> refused{
        {"1k\n2k2\nfoo\n", "line 3, \"foo\": not a resistance"},
        {"\xEF\xBB\xBF"
         "foo\n",
         "line 1, \"foo\": not a resistance"},
        {"1k\n\xEF\xBB\xBF"
         "2k2\n",
         "line 2"},
        {"1k\r\n\r\n1k 2k\r\n", "line 3, \"1k 2k\": not a resistance"},
        {"\n# only a comment\n", "no values"},
        {"", "no values"},
    };
    for (const Refused& c : refused) {
        const auto lines = parseStockLines(c.text);
        ASSERT_FALSE(lines.ok()) << c.text;
        EXPECT_NE(lines.refusal().reason.find(c.reason), std::string::npos) << c.text << ": " << lines.refusal().reason;
    }
}

} // namespace
} // namespace ohm::colourcode
