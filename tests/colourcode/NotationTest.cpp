#include "colourcode/Notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

struct Accepted {
    std::string text;
    std::string ohms; // exact decimal
};

TEST(Notation, ReadsTheUsualNotations) {
    const std::vector<Accepted> cases{
        // Letter code.
        {"4K7", "4700"}, {"4k7", "4700"}, {"0R47", "0.47"}, {"R47", "0.47"}, {"r47", "0.47"}, {"2M2", "2200000"},
        {"470R", "470"}, {"1G0", "1000000000"}, {"1g5", "1500000000"}, {"4K", "4000"}, {"K47", "470"},
        {"10R", "10"}, {"R001", "0.001"}, {"4K75", "4750"}, {"0R0", "0"},
        // Plain numbers, prefixes and units.
        {"4700", "4700"}, {"4.7k", "4700"}, {"4.7K", "4700"}, {"4.7 kΩ", "4700"}, {"4.7kΩ", "4700"},
        {"4.7kohm", "4700"}, {"4.7 kohms", "4700"}, {"4.7 KOhm", "4700"}, {"470 Ω", "470"}, {"470ohm", "470"},
        {"470 OHMS", "470"}, {"2.2M", "2200000"}, {"2.2 MΩ", "2200000"}, {"1G", "1000000000"},
        {"4.7 mΩ", "0.0047"}, {"4.7mohm", "0.0047"}, {".47", "0.47"}, {"0.47", "0.47"}, {"00470", "470"},
        {"4.70000", "4.7"}, {"0", "0"}, {"0.0", "0"},
        // The ohm sign U+2126 and blanks other than the space.
        {"4.7 k\u2126", "4700"}, {"4.7\u00A0kΩ", "4700"}, {"4.7\u202FkΩ", "4700"},
        // Decimal commas where they cannot separate thousands.
        {"4,7k", "4700"}, {"4,7", "4.7"}, {"4,70", "4.7"}, {"4,7000", "4.7"}, {"4,7 kΩ", "4700"}, {",47", "0.47"},
        {",470", "0.47"},
        // Thousands separators where they cannot be decimal commas.
        {"1,000,000", "1000000"}, {"1,000.5", "1000.5"}, {"12,345,678.9", "12345678.9"}, {"1,000,000 Ω", "1000000"},
        // The limits.
        {"123456789012345", "123456789012345"}, {"0.000000001", "0.000000001"}, {"999999999999999", "999999999999999"},
        {"0.0001 mΩ", "0.0000001"},
    };
    for (const Accepted& c : cases) {
        const auto parsed = parseResistance(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.refusal().reason;
        EXPECT_EQ(parsed.value().decimalText(), c.ohms) << c.text;
    }
}

struct Refused {
    std::string text;
    std::string reason; // a part of the reason
};

TEST(Notation, RefusesWhatItWouldHaveToGuess) {
    const std::vector<Refused> cases{
        {"", "an empty value"},
        {"-4k7", "cannot be negative"},
        {"-1", "cannot be negative"},
        {"+4k7", "without a sign"},
        {"4,700", "the comma could separate thousands or decimals: write 4700 or 4.700"},
        {"4,700k", "write 4700k or 4.700k"},
        {"4m7", "a lower-case m could mean milli or mega: write 4M7 for mega or 4.7 mΩ for milli"},
        {"4.7m", "a lower-case m could mean milli or mega: write 4.7M for mega or 4.7 mΩ for milli"},
        {"m47", "write M47 for mega or 0.47 mΩ for milli"},
        {"1,00,000", "groups of three"},
        {"1,0000,000", "groups of three"},
        {"10,00.5", "must separate thousands"},
        {"1.000,5", "a comma after the decimal point"},
        {"1.2.3", "more than one decimal point"},
        {"4.", "no digits after the decimal separator"},
        {"4,", "no digits after the decimal separator"},
        {".", "no digits after the decimal separator"},
        {"k", "no digits"},
        {"kΩ", "no digits"},
        {"Ω", "no digits"},
        {"R", "not a resistance"},
        {"4K7K", "not a resistance"},
        {"4k7Ω", "not a resistance"},
        {"4.7R", "not a resistance"},
        {"4R7.5", "not a resistance"},
        {"4 k7", "not a resistance"},
        {"4.7e3", "not a resistance"},
        {"4.7 kΩ ", "not a resistance"},
        {" 4.7k", "not a resistance"},
        {"4.7  k", "not a resistance"},
        {"4700 ", "a blank with no prefix or unit"},
        {"4.7 kk", "not a resistance"},
        {"4.7 µΩ", "not a resistance"},
        {"4.7 Ohmx", "not a resistance"},
        {"1234567890123456", "more than 15 significant figures"},
        {"1.000000000000001k", "more than 15 significant figures"},
        {"1000000000000000", "too large"},
        {"1000000G", "too large"},
        {"0.0000000001", "too small"},
        {std::string(41, '1'), "longer than 40 characters"},
    };
    for (const Refused& c : cases) {
        const auto parsed = parseResistance(c.text);
        ASSERT_FALSE(parsed.ok()) << c.text << " read as " << parsed.value().decimalText();
        EXPECT_NE(parsed.refusal().reason.find(c.reason), std::string::npos) << c.text << ": " << parsed.refusal().reason;
    }
}

// Whatever the library prints, it reads back as the same value.
TEST(Notation, ReadsBackWhatItPrints) {
    for (const std::string text : {"4K7", "0R47", "910M", "0.001", "47 mΩ", "999G", "1.23456789012345G", "0.000000001"}) {
        const auto value = parseResistance(text);
        ASSERT_TRUE(value.ok()) << text;
        for (const std::string& printed : {value.value().siText(), value.value().decimalText()}) {
            const auto again = parseResistance(printed);
            ASSERT_TRUE(again.ok()) << printed;
            EXPECT_EQ(again.value(), value.value()) << printed;
        }
    }
}

} // namespace
} // namespace ohm::colourcode
