/*
 * Pins down how SMD resistor codes turn into values and back. Tables of codes go through
 * readSmdCode, and a reading is flattened to one line of text so that scheme, value, tolerance and
 * link mark are compared together; another table holds codes that must be refused, with part of
 * the reason. The opposite direction runs smdMarkings on parsed values and compares the codes
 * scheme by scheme. The last test joins the two, feeding written codes back to the reader over a
 * sweep of E192 values.
 */
#include "colourcode/Smd.h"

#include "colourcode/Notation.h"
#include "colourcode/PreferredSeries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

// One reading as "scheme ohms [tolerance]", e.g. "EIA-96 1.24 ±1 %".
std::string described(const SmdReading& reading) {
    std::string text = std::string(smdSchemeName(reading.scheme)) + " " + reading.value.decimalText();
    // The tolerance is optional. The tables expect it after EIA-96 values and nowhere else, so a
    // tolerance attached to a digit or R code changes the text and fails the case.
    if (reading.tolerance) {
        text += ' ';
        text += toleranceText(*reading.tolerance);
    }
    if (reading.zeroOhmLink) text += " link";
    return text;
}

struct Read {
    std::string code;
    std::vector<std::string> readings;
};

// Compares whole lists, so a missing, extra or reordered reading fails. A refused code ends the
// helper at once, because a fatal assertion returns from the function it stands in, and the later
// cases of that table are not run; a wrong reading is reported and the loop goes on.
void expectReadings(const std::vector<Read>& cases) {
    for (const Read& c : cases) {
        const auto read = readSmdCode(c.code);
        ASSERT_TRUE(read.ok()) << c.code << ": " << read.refusal().reason;
        std::vector<std::string> got;
        for (const SmdReading& reading : read.value()) got.push_back(described(reading));
        EXPECT_EQ(got, c.readings) << c.code;
    }
}

TEST(Smd, ReadsEachScheme) {
    // 472 is 47 x 10^2 = 4700, while 4702 is 470 x 10^2 = 47000. In EIA-96 the two digits are a
    // number in a list, not figures: 01 stands for 100 and C for x100, so 01C is 10000, and 68X is
    // 499 x 0.1 = 49.9. Two letters can share a multiplier, as B and H do in 30B and 30H.
    const std::vector<Read> cases{
        // Three digits: two figures and a power of ten.
        {"472", {"3-digit 4700"}},
        {"100", {"3-digit 10"}},
        {"101", {"3-digit 100"}},
        {"010", {"3-digit 1"}},
        {"999", {"3-digit 99000000000"}},
        // Zero-ohm links.
        {"0", {"3-digit 0 link"}},
        {"000", {"3-digit 0 link"}},
        {"0000", {"4-digit 0 link"}},
        // Four digits: three figures and a power of ten.
        {"4702", {"4-digit 47000"}},
        {"1001", {"4-digit 1000"}},
        {"1000", {"4-digit 100"}},
        {"4990", {"4-digit 499"}},
        // R for the point.
        {"4R7", {"3-digit 4.7"}},
        {"R47", {"3-digit 0.47"}},
        {"1R00", {"4-digit 1"}},
        {"10R0", {"4-digit 10"}},
        {"R047", {"4-digit 0.047"}},
        {"47R5", {"4-digit 47.5"}},
        {"0R0", {"3-digit 0 link"}},
        {"r47", {"3-digit 0.47"}},
        // EIA-96.
        {"01C", {"EIA-96 10000 ±1 %"}},
        {"68X", {"EIA-96 49.9 ±1 %"}},
        {"68S", {"EIA-96 49.9 ±1 %"}},
        {"96F", {"EIA-96 97600000 ±1 %"}},
        {"01Z", {"EIA-96 0.1 ±1 %"}},
        {"02Y", {"EIA-96 1.02 ±1 %"}},
        {"30A", {"EIA-96 200 ±1 %"}},
        {"30B", {"EIA-96 2000 ±1 %"}},
        {"30H", {"EIA-96 2000 ±1 %"}},
        {"44D", {"EIA-96 280000 ±1 %"}},
        {"85E", {"EIA-96 7500000 ±1 %"}},
        {"01c", {"EIA-96 10000 ±1 %"}},
    };
    expectReadings(cases);
}

// Two digits and an R are both an R code and EIA-96 with R for x0.01: both readings, each
// named, the digit one first; never one guessed. Past 96 only the R code reads.
TEST(Smd, AnswersBothReadingsWhereTwoSchemesRead) {
    // With R as the point 10R is 10; as EIA-96, number 10 stands for 124 and R for x0.01, which
    // gives 1.24. 00R has one reading because EIA-96 numbers start at 01.
    const std::vector<Read> cases{
        {"10R", {"3-digit 10", "EIA-96 1.24 ±1 %"}},
        {"01R", {"3-digit 1", "EIA-96 1 ±1 %"}},
        {"96R", {"3-digit 96", "EIA-96 9.76 ±1 %"}},
        {"47r", {"3-digit 47", "EIA-96 3.01 ±1 %"}},
        {"00R", {"3-digit 0 link"}},
        {"97R", {"3-digit 97"}},
        {"99R", {"3-digit 99"}},
        // S, the other x0.1 letter, is no point: one reading.
        {"10S", {"EIA-96 12.4 ±1 %"}},
    };
    expectReadings(cases);
}

struct Refused {
    std::string code;
    std::string reason; // a part of the reason
};

TEST(Smd, RefusesWhatNoSchemeReads) {
    // Several cases pass one check to reach another: 4R7R has a valid length, so its second R is
    // what refuses it. The last case is a 4 and the two UTF-8 bytes of an ohm sign, as long as a
    // 3-digit code, so the reason must name the characters and not the length.
    const std::vector<Refused> cases{
        {"", "an empty code"},
        {"47021", "more than 4 characters"},
        {"4R7R", "two Rs"},
        {"RR1", "two Rs"},
        {"4K7", "the letter K, which no scheme uses"},
        {"01G", "the letter G, which no scheme uses"},
        {"00C", "EIA-96 numbers its values 01 to 96, not 00"},
        {"97A", "not 97"},
        {"99Z", "not 99"},
        {"4C7", "an EIA-96 letter goes after two digits"},
        {"C47", "an EIA-96 letter goes after two digits"},
        {"01CA", "an EIA-96 letter goes after two digits"},
        {"1R0C", "an EIA-96 letter goes after two digits"},
        {"4R", "an R code has 3 or 4 characters"},
        {"R", "an R code has 3 or 4 characters"},
        {"47", "too few digits"},
        {"4", "too few digits"},
        {"001", "zero figures with a multiplier"},
        {"0003", "zero figures with a multiplier"},
        {"4 7", "neither a digit nor a code letter"},
        {"4.7", "neither a digit nor a code letter"},
        {"4\xCE\xA9", "neither a digit nor a code letter"},
    };
    for (const Refused& c : cases) {
        const auto read = readSmdCode(c.code);
        // The streamed text is evaluated only when the assertion fails, which is when a value
        // exists to describe.
        ASSERT_FALSE(read.ok()) << c.code << " read as " << described(read.value().front());
        EXPECT_NE(read.refusal().reason.find(c.reason), std::string::npos) << c.code << ": " << read.refusal().reason;
        // Every refusal says what a code looks like.
        EXPECT_NE(read.refusal().reason.find("an SMD code is 3 digits (472)"), std::string::npos) << c.code;
    }
}

struct Marked {
    std::string value;
    std::vector<std::string> codes; // "scheme code"
};

TEST(Smd, MarksAValueInEverySchemeThatCarriesIt) {
    // An empty list means no scheme can carry the value: 4.756k needs four figures. The upper
    // limits come from the single multiplier digit: 99G is 99 x 10^9, the last 3-digit code, while
    // 100G would need 10 x 10^10 and fits only four digits, as 100 x 10^9.
    const std::vector<Marked> cases{
        {"4K7", {"3-digit 472", "4-digit 4701"}},
        {"10", {"3-digit 100", "4-digit 10R0", "EIA-96 01X"}},
        {"100", {"3-digit 101", "4-digit 1000", "EIA-96 01A"}},
        {"1", {"3-digit 1R0", "4-digit 1R00", "EIA-96 01Y"}},
        {"4.7", {"3-digit 4R7", "4-digit 4R70"}},
        {"0.47", {"3-digit R47", "4-digit R470"}},
        {"0.05", {"3-digit R05", "4-digit R050"}},
        {"0.047", {"4-digit R047"}},
        {"0.0047", {}},
        {"0.1", {"3-digit R10", "4-digit R100", "EIA-96 01Z"}},
        {"49.9", {"4-digit 49R9", "EIA-96 68X"}},
        {"4.99", {"4-digit 4R99", "EIA-96 68Y"}},
        {"10k", {"3-digit 103", "4-digit 1002", "EIA-96 01C"}},
        {"97.6M", {"4-digit 9765", "EIA-96 96F"}},
        {"100M", {"3-digit 107", "4-digit 1006"}},
        {"4.75k", {"4-digit 4751", "EIA-96 66B"}},
        {"4.72k", {"4-digit 4721"}},
        {"4.756k", {}},
        {"99G", {"3-digit 999", "4-digit 9908"}},
        {"100G", {"4-digit 1009"}},
        {"990G", {"4-digit 9909"}},
        {"9990G", {}},
        {"0", {"3-digit 000", "4-digit 0000"}},
    };
    for (const Marked& c : cases) {
        const auto value = parseResistance(c.value);
        ASSERT_TRUE(value.ok()) << c.value;
        std::vector<std::string> got;
        for (const SmdMarking& marking : smdMarkings(value.value())) {
            got.push_back(std::string(smdSchemeName(marking.scheme)) + " " + marking.code);
        }
        EXPECT_EQ(got, c.codes) << c.value;
    }
}

// Every code written for any E192 value in ten decades reads back as that value alone, in the
// scheme it was written in.
TEST(Smd, EveryCodeWrittenReadsBackOneWay) {
    for (int power = -3; power <= 7; ++power) {
        for (std::uint16_t member : seriesMembers(Series::e192)) {
            // The second value drops the last figure, so that two-figure values, which the 3-digit
            // scheme can carry, are swept as well: 499 at power 0 gives 499 and then 49 x 10 =
            // 490.
            for (const Resistance value : {Resistance::of(member, power), Resistance::of(member / 10, power + 1)}) {
                for (const SmdMarking& marking : smdMarkings(value)) {
                    const auto read = readSmdCode(marking.code);
                    ASSERT_TRUE(read.ok()) << marking.code;
                    // A written code must not be one that two schemes read, such as 10R. This also
                    // makes front() below the sole reading.
                    ASSERT_EQ(read.value().size(), 1u) << marking.code;
                    EXPECT_EQ(read.value().front().scheme, marking.scheme) << marking.code;
                    EXPECT_EQ(read.value().front().value, value) << marking.code << " for " << value.decimalText();
                }
            }
        }
    }
}

} // namespace
} // namespace ohm::colourcode
