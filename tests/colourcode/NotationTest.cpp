/*
 * Table-driven checks of the text parsers: parseResistance takes a value alone, parseValue also a
 * tolerance letter after a letter code. Accepted text is compared through decimalText, so exact
 * decimal digits are checked and no floating-point tolerance is involved. Refused text is mostly
 * matched on a fragment of the reason, enough to show which rule turned it away. The last test
 * closes the loop by parsing what siText and decimalText print.
 */
#include "colourcode/Notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

// One row: the text as typed and the digits decimalText must give for it.
struct Accepted {
    std::string text;
    std::string ohms; // exact decimal
};

TEST(Notation, ReadsTheUsualNotations) {
    // A comma counts as decimal when the digits around it cannot form thousands: 4,70 has two
    // digits behind it and ,470 none in front. Two commas, or a comma with a point after the
    // group, settle it the other way, so 1,000.5 is 1000.5. A lower-case m is milli only with the
    // ohm unit behind it: 4.7mohm is 0.0047. One blank may stand between number and unit.
    const std::vector<Accepted> cases{
        // Letter code.
        {"4K7", "4700"},
        {"4k7", "4700"},
        {"0R47", "0.47"},
        {"R47", "0.47"},
        {"r47", "0.47"},
        {"2M2", "2200000"},
        {"470R", "470"},
        {"1G0", "1000000000"},
        {"1g5", "1500000000"},
        {"4K", "4000"},
        {"K47", "470"},
        {"10R", "10"},
        {"R001", "0.001"},
        {"4K75", "4750"},
        {"0R0", "0"},
        // Plain numbers, prefixes and units.
        {"4700", "4700"},
        {"4.7k", "4700"},
        {"4.7K", "4700"},
        {"4.7 kΩ", "4700"},
        {"4.7kΩ", "4700"},
        {"4.7kohm", "4700"},
        {"4.7 kohms", "4700"},
        {"4.7 KOhm", "4700"},
        {"470 Ω", "470"},
        {"470ohm", "470"},
        {"470 OHMS", "470"},
        {"2.2M", "2200000"},
        {"2.2 MΩ", "2200000"},
        {"1G", "1000000000"},
        {"4.7 mΩ", "0.0047"},
        {"4.7mohm", "0.0047"},
        {".47", "0.47"},
        {"0.47", "0.47"},
        {"00470", "470"},
        {"4.70000", "4.7"},
        {"0", "0"},
        {"0.0", "0"},
        // The ohm sign U+2126 and blanks other than the space.
        {"4.7 k\u2126", "4700"},
        {"4.7\u00A0kΩ", "4700"},
        {"4.7\u202FkΩ", "4700"},
        // Decimal commas where they cannot separate thousands.
        {"4,7k", "4700"},
        {"4,7", "4.7"},
        {"4,70", "4.7"},
        {"4,7000", "4.7"},
        {"4,7 kΩ", "4700"},
        {",47", "0.47"},
        {",470", "0.47"},
        // Thousands separators where they cannot be decimal commas.
        {"1,000,000", "1000000"},
        {"1,000.5", "1000.5"},
        {"12,345,678.9", "12345678.9"},
        {"1,000,000 Ω", "1000000"},
        // The limits.
        {"123456789012345", "123456789012345"},
        {"0.000000001", "0.000000001"},
        {"999999999999999", "999999999999999"},
        {"0.0001 mΩ", "0.0000001"},
        // R as the unit, and a unit after a letter code.
        {"4.7R", "4.7"},
        {"4,7r", "4.7"},
        {"470 R", "470"},
        {"4K7Ω", "4700"},
        {"4k7ohm", "4700"},
        {"4k7\u2126", "4700"},
        {"R47ohms", "0.47"},
    };
    for (const Accepted& c : cases) {
        const auto parsed = parseResistance(c.text);
        // ASSERT ends the test before value() is asked of a refusal; the streamed text tells which
        // row failed.
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.refusal().reason;
        EXPECT_EQ(parsed.value().decimalText(), c.ohms) << c.text;
    }
}

// A fragment is enough for a row, so the rest of the message can be reworded without touching the
// table.
struct Refused {
    std::string text;
    std::string reason; // a part of the reason
};

TEST(Notation, RefusesWhatItWouldHaveToGuess) {
    // Text with two plausible readings is refused with both spelled out: 4,700 may be 4700 or
    // 4.700. The limits are separate checks. 1000000000000000 has one significant figure yet is
    // too large, as is 1000000G, the same 10^15, while 999999999999999 is accepted above. At the
    // small end 10^-9 is accepted and 10^-10 refused. Forty-one ones break the figure limit as
    // well as the length limit, and the length is what gets reported.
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
        {"R", "no digits"},
        {"4K7K", "a tolerance letter (K, ±10 %) is not taken here"},
        {"4.7kR", "not a resistance"},
        {"4K7 Ω", "not a resistance"},
        {"4K7Ωx", "not a resistance"},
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
        // A row that parses after all shows the value it was given, which points to the reading
        // that slipped through.
        ASSERT_FALSE(parsed.ok()) << c.text << " read as " << parsed.value().decimalText();
        EXPECT_NE(parsed.refusal().reason.find(c.reason), std::string::npos)
            << c.text << ": " << parsed.refusal().reason;
    }
}

struct Lettered {
    std::string text;
    std::string ohms;
    // 500 is 5 % and 25 is 0.25 %; 0 marks a row that must yield no tolerance at all.
    std::uint32_t hundredthsOfPercent;
};

// A tolerance letter after a complete letter code; K, M and G after the code are tolerances,
// inside it the point.
TEST(Notation, ReadsAToleranceLetterAfterALetterCode) {
    // Position decides what a letter means. In 47K the K is the multiplier and no tolerance
    // follows; in 4K7K the first K marks the point and the second is ±10 %. In 470RG the code is
    // complete at R, so G is ±2 % and not giga. A lower-case m is accepted at the end of 4K7m
    // because milli cannot be meant there.
    const std::vector<Lettered> cases{
        {"4K7J", "4700", 500},     {"1K00F", "1000", 100}, {"4k7j", "4700", 500}, {"4K7K", "4700", 1000},
        {"4M7M", "4700000", 2000}, {"47KJ", "47000", 500}, {"47K", "47000", 0},   {"470RG", "470", 200},
        {"R47B", "0.47", 10},      {"0R1C", "0.1", 25},    {"10RD", "10", 50},    {"1G0K", "1000000000", 1000},
        {"4K7m", "4700", 2000},    {"4K7", "4700", 0},     {"4.7k", "4700", 0},
    };
    for (const Lettered& c : cases) {
        const auto parsed = parseValue(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.refusal().reason;
        EXPECT_EQ(parsed.value().value.decimalText(), c.ohms) << c.text;
        // Presence is checked apart from the amount, so a tolerance reported for 4.7k or 47K fails
        // here even though the block below would have nothing to compare it with.
        EXPECT_EQ(parsed.value().tolerance.has_value(), c.hundredthsOfPercent != 0) << c.text;
        if (parsed.value().tolerance) {
            EXPECT_EQ(parsed.value().tolerance->hundredthsOfPercent, c.hundredthsOfPercent) << c.text;
        }
    }
    // The letter must follow a letter code directly and end the text: 4.7kJ is a number with a
    // prefix, 4K7 J has a blank, 4K7J5 goes on. 4m7J fails because 4m7 is itself ambiguous.
    const std::vector<Refused> refused{
        {"4K7X", "after 4K7 comes a tolerance letter: B ±0.1 %"},
        {"4K7R", "after 4K7 comes a tolerance letter"},
        {"4K7JJ", "not a resistance"},
        {"4K7J5", "not a resistance"},
        {"4.7kJ", "not a resistance"},
        {"4K7 J", "not a resistance"},
        {"4m7J", "not a resistance"},
    };
    for (const Refused& c : refused) {
        const auto parsed = parseValue(c.text);
        ASSERT_FALSE(parsed.ok()) << c.text << " read as " << parsed.value().value.decimalText();
        EXPECT_NE(parsed.refusal().reason.find(c.reason), std::string::npos)
            << c.text << ": " << parsed.refusal().reason;
    }
}

// Where only a value is taken, a tolerance letter is refused rather than silently dropped.
TEST(Notation, AValueAloneRefusesAToleranceLetter) {
    // The same text gives 4700 with 5 % through parseValue. The whole reason is compared here, so
    // the letter and its percentage in the message are pinned too.
    const auto parsed = parseResistance("4K7J");
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.refusal().reason, "a tolerance letter (J, ±5 %) is not taken here: write the value alone");
}

// Whatever the library prints, it reads back as the same value.
TEST(Notation, ReadsBackWhatItPrints) {
    // The values reach towards both ends of the range and up to fifteen figures. The smallest one
    // prints as 0.000001 mΩ, so reading it back needs the milli prefix, the blank and the ohm sign
    // to be accepted together.
    for (const std::string text :
         {"4K7", "0R47", "910M", "0.001", "47 mΩ", "999G", "1.23456789012345G", "0.000000001"}) {
        const auto value = parseResistance(text);
        ASSERT_TRUE(value.ok()) << text;
        for (const std::string& printed : {value.value().siText(), value.value().decimalText()}) {
            const auto again = parseResistance(printed);
            ASSERT_TRUE(again.ok()) << printed;
            // Compares the values and not their text, so a digit lost in printing shows up even if
            // both sides would print alike.
            EXPECT_EQ(again.value(), value.value()) << printed;
        }
    }
}

} // namespace
} // namespace ohm::colourcode
