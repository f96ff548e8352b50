/*
 * Checks the resistor colour code in both directions: readBands and decodeBands turn bands into a
 * value, encodeBands turns a value into bands. A sweep puts one colour at a time into a valid
 * filler code and compares the outcome with a table kept here. Fixed cases then pin down reading
 * from the other end, the likelier of two readings, the zero-ohm link, the refusal texts and the
 * tolerance limits. Round trips join both directions: series members are encoded, compared with
 * bands built here digit by digit, and decoded again. The tests share only constant tables, so
 * their order does not matter.
 */
#include "colourcode/BandCode.h"
#include "colourcode/PreferredSeries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

using C = Colour;

// The marking code written out once more, independently of the library's table: what each
// colour stands for as figure, multiplier (power of ten), tolerance (hundredths of a percent)
// and temperature coefficient (ppm/K); empty where it cannot be that band.
struct ColourMeaning {
    Colour colour;
    std::optional<int> figure;
    // An exponent, not a factor: gold's -1 means x0.1, so brown, black, gold reads 10 x 0.1 = 1 Ω.
    std::optional<int> multiplier;
    // Hundredths keep the finest tolerances whole: yellow's 0.02 % is 2, gold's 5 % is 500.
    std::optional<std::uint32_t> tolerance;
    std::optional<int> coefficient;
};

// Each colour has one row, and the sweep tries them all, so a colour left out here would go
// untested. Orange and grey share the tolerance 5, so a tolerance does not lead back to a single
// colour.
const std::vector<ColourMeaning> codeTable{
    {C::black, 0, 0, std::nullopt, 250},
    {C::brown, 1, 1, 100, 100},
    {C::red, 2, 2, 200, 50},
    {C::orange, 3, 3, 5, 15},
    {C::yellow, 4, 4, 2, 25},
    {C::green, 5, 5, 50, 20},
    {C::blue, 6, 6, 25, 10},
    {C::violet, 7, 7, 10, 5},
    {C::grey, 8, 8, 5, 1},
    {C::white, 9, 9, std::nullopt, std::nullopt},
    {C::gold, std::nullopt, -1, 500, std::nullopt},
    {C::silver, std::nullopt, -2, 1000, std::nullopt},
    {C::pink, std::nullopt, -3, std::nullopt, std::nullopt},
};

enum class Role { figure, multiplier, tolerance, coefficient };

// Positions count from 0. With six bands 0 to 2 are figures, 3 is the multiplier, 4 the tolerance
// and 5 the coefficient. With three bands the last position, 2, is already the multiplier, so the
// two later roles are not reached. The position must be below bandCount: anything past the
// tolerance is reported as a coefficient.
Role roleAt(int bandCount, int position) {
    const int figures = bandCount <= 4 ? 2 : 3;
    if (position < figures) return Role::figure;
    if (position == figures) return Role::multiplier;
    if (position == figures + 1) return Role::tolerance;
    return Role::coefficient;
}

// A valid code of the given length: brown, black, (black,) red, (gold / brown,) (red).
std::vector<Colour> fillerCode(int bandCount) {
    // The value is 10 x 10^2 = 1 kΩ for three and four bands and 100 x 10^2 = 10 kΩ for five and
    // six. fillerWithFigure and expectReadWith repeat these figures and the exponent 2 of red, so
    // a change here has to be made there too. The default stands for six bands; the sweep passes 3
    // to 6.
    switch (bandCount) {
    case 3: return {C::brown, C::black, C::red};
    case 4: return {C::brown, C::black, C::red, C::gold};
    case 5: return {C::brown, C::black, C::black, C::red, C::brown};
    default: return {C::brown, C::black, C::black, C::red, C::brown, C::red};
    }
}

// Must hold before expectReadWith is called with the same meaning and role, because that function
// dereferences the matching optional.
bool meaningfulAt(const ColourMeaning& meaning, Role role) {
    switch (role) {
    case Role::figure: return meaning.figure.has_value();
    case Role::multiplier: return meaning.multiplier.has_value();
    case Role::tolerance: return meaning.tolerance.has_value();
    case Role::coefficient: return meaning.coefficient.has_value();
    }
    // Not reached for the four enumerators; it gives the function a result on the path past the
    // switch.
    return false;
}

// The filler code's value with figure `figure` at `position`: the filler figures are 1, 0 (, 0).
Resistance fillerWithFigure(int bandCount, int position, int figure) {
    // The filler's figures before the swap, 10 or 100: a leading 1 followed by zeros.
    std::uint64_t figures = bandCount <= 4 ? 10 : 100;
    // Weight of the digit at this position: 10 or 1 with two figures, 100, 10 or 1 with three.
    const std::uint64_t place = bandCount <= 4 ? (position == 0 ? 10 : 1)
                                               : (position == 0   ? 100
                                                  : position == 1 ? 10
                                                                  : 1);
    // Only the first filler figure is non-zero, so only there must the old digit be taken out
    // before the new one goes in. Figure 7 at position 1 of five bands gives 100 - 0 + 10 x 7 =
    // 170, which is 17 kΩ; figure 4 at position 0 of four bands gives 10 - 10 + 10 x 4 = 40, which
    // is 4 kΩ. Subtracting first cannot wrap the unsigned number, as the place taken off equals
    // the filler figures.
    figures = figures - (position == 0 ? place : 0) + place * static_cast<std::uint64_t>(figure);
    return Resistance::of(figures, 2);
}

// The filler code read with `meaning` in the band at `position`, which has `role`.
void expectReadWith(const BandReading& read, const ColourMeaning& meaning, Role role, int bandCount, int position,
                    const std::string& where) {
    // Compares just the property that the swapped band decides. The first three cases dereference
    // the table entry, so the caller must have seen meaningfulAt return true for this role.
    switch (role) {
    case Role::figure: EXPECT_EQ(read.value, fillerWithFigure(bandCount, position, *meaning.figure)) << where; break;
    case Role::multiplier:
        // The filler figures stay and the exponent changes: gold in a 4-band code gives 10 x 10^-1
        // = 1 Ω.
        EXPECT_EQ(read.value, Resistance::of(bandCount <= 4 ? 10 : 100, *meaning.multiplier)) << where;
        break;
    case Role::tolerance: EXPECT_EQ(read.tolerance.hundredthsOfPercent, *meaning.tolerance) << where; break;
    // Both sides are optionals here, so a reading without a coefficient shows up as a mismatch
    // instead of an empty dereference.
    case Role::coefficient: EXPECT_EQ(read.temperatureCoefficient, meaning.coefficient) << where; break;
    }
}

// Every colour in every position of every band count: accepted exactly where the code table
// gives it a meaning there, and then read with that meaning.
TEST(BandCode, EveryColourInEveryPosition) {
    // 3 + 4 + 5 + 6 = 18 positions times 13 colours makes 234 codes.
    for (int bandCount = 3; bandCount <= 6; ++bandCount) {
        for (int position = 0; position < bandCount; ++position) {
            for (const ColourMeaning& meaning : codeTable) {
                std::vector<Colour> bands = fillerCode(bandCount);
                // The other bands stay valid, so a refusal can only be due to this one, and the
                // fault position is known in advance.
                bands[static_cast<std::size_t>(position)] = meaning.colour;
                const std::string where = std::to_string(bandCount) + " bands, position " + std::to_string(position) +
                                          ", " + std::string(colourName(meaning.colour));
                // -1 is no band position, so a refusal that leaves the fault unset fails the
                // comparison below.
                int fault = -1;
                const auto reading = readBands(bands, &fault);
                const Role role = roleAt(bandCount, position);
                const bool possible = meaningfulAt(meaning, role);
                // Fatal on purpose: below this line either the value or the refusal is used, and
                // the choice rests on possible agreeing with the reading.
                ASSERT_EQ(reading.ok(), possible) << where;
                if (!possible) {
                    EXPECT_EQ(fault, position) << where;
                    EXPECT_NE(reading.refusal().reason.find(std::string(colourName(meaning.colour)) + " cannot be"),
                              std::string::npos)
                        << where << ": " << reading.refusal().reason;
                    continue;
                }
                expectReadWith(reading.value(), meaning, role, bandCount, position, where);
            }
        }
    }
}

TEST(BandCode, ThreeBandsAreTwentyPercentWithoutCoefficient) {
    const auto reading = readBands(std::vector{C::brown, C::black, C::red});
    ASSERT_TRUE(reading.ok());
    // The missing band is reported as a tolerance of its own, while the missing coefficient stays
    // empty.
    EXPECT_EQ(reading.value().tolerance, noBandTolerance);
    EXPECT_FALSE(reading.value().temperatureCoefficient);
}

TEST(BandCode, TooFewOrTooManyBands) {
    for (std::size_t count : {0u, 1u, 2u, 7u, 8u}) {
        // Brown has a meaning in every role, so the number of bands is the only thing left to
        // refuse.
        const std::vector<Colour> bands(count, C::brown);
        int fault = -1;
        const auto reading = readBands(bands, &fault);
        ASSERT_FALSE(reading.ok()) << count;
        // With a wrong count the fault is the count itself: 0 for no bands, and 7 for seven bands,
        // one past the last index.
        EXPECT_EQ(fault, static_cast<int>(count));
        EXPECT_NE(reading.refusal().reason.find("3 to 6 bands"), std::string::npos);
    }
}

// One code as handed to decodeBands, with the reading expected from it. Bands are listed in the
// order given, even where the code is read from the other end.
struct DecodeCase {
    std::vector<Colour> bands;
    // Compared by value, whatever figures and exponent it was built from: brown, black, pink is 10
    // x 10^-3 and is expected to equal of(1, -2).
    Resistance value;
    // In hundredths of a percent; 2000 is the ±20 % of a code without a tolerance band.
    std::uint32_t tolerance;
    std::optional<int> coefficient;
    bool backwards;
};

TEST(BandCode, Decodes) {
    // A leading black is accepted in the direction given: black, violet, white, red is 07 x 10^9 =
    // 7 GΩ. For a backwards case, gold, red, violet, yellow fails at once because gold is no
    // figure; from the other end it is yellow, violet, red, gold, 47 x 10^2 = 4.7 kΩ ±5 %.
    const std::vector<DecodeCase> cases{
        {{C::yellow, C::violet, C::red, C::gold}, Resistance::of(47, 2), 500, std::nullopt, false},
        {{C::yellow, C::violet, C::silver, C::gold}, Resistance::of(47, -2), 500, std::nullopt, false},
        {{C::white, C::brown, C::violet, C::gold}, Resistance::of(91, 7), 500, std::nullopt, false},
        {{C::brown, C::black, C::pink}, Resistance::of(1, -2), 2000, std::nullopt, false},
        {{C::black, C::black, C::black}, Resistance{}, 2000, std::nullopt, false},
        {{C::black, C::violet, C::white, C::red}, Resistance::of(7, 9), 200, std::nullopt, false},
        {{C::yellow, C::violet, C::green, C::brown, C::brown}, Resistance::of(475, 1), 100, std::nullopt, false},
        {{C::white, C::white, C::white, C::white, C::grey}, Resistance::of(999, 9), 5, std::nullopt, false},
        {{C::brown, C::black, C::black, C::brown, C::brown, C::red}, Resistance::of(1, 3), 100, 50, false},
        {{C::orange, C::orange, C::orange, C::pink, C::violet, C::grey}, Resistance::of(333, -3), 10, 1, false},
        // Held the other way round: the tolerance band first.
        {{C::gold, C::red, C::violet, C::yellow}, Resistance::of(47, 2), 500, std::nullopt, true},
        {{C::silver, C::black, C::black, C::brown}, Resistance::of(1, 1), 1000, std::nullopt, true},
        {{C::red, C::brown, C::brown, C::black, C::black, C::brown}, Resistance::of(1, 3), 100, 50, true},
        {{C::gold, C::violet, C::yellow}, Resistance::of(47, -1), 2000, std::nullopt, true},
        // Readable both ways: the way given wins.
        {{C::brown, C::black, C::red, C::brown}, Resistance::of(1, 3), 100, std::nullopt, false},
    };
    for (const DecodeCase& c : cases) {
        const auto decoded = decodeBands(c.bands);
        ASSERT_TRUE(decoded.ok()) << decoded.refusal().reason;
        EXPECT_EQ(decoded.value().reading.value, c.value) << c.value.decimalText();
        EXPECT_EQ(decoded.value().reading.tolerance.hundredthsOfPercent, c.tolerance) << c.value.decimalText();
        EXPECT_EQ(decoded.value().reading.temperatureCoefficient, c.coefficient) << c.value.decimalText();
        EXPECT_EQ(decoded.value().readBackwards, c.backwards) << c.value.decimalText();
        // The decoded bands come back in the order they were read, not as given: gold, red,
        // violet, yellow returns as yellow, violet, red, gold.
        std::vector<Colour> expectedOrder = c.bands;
        if (c.backwards) expectedOrder.assign(c.bands.rbegin(), c.bands.rend());
        EXPECT_EQ(decoded.value().bands, expectedOrder);
    }
}

TEST(BandCode, NeitherWayReadsGivesTheFaultOfTheWayGiven) {
    // Gold cannot be a figure either way round.
    int fault = -1;
    // The fault counts from 0 while the text counts from 1, so fault 0 goes with "1st band".
    const auto decoded = decodeBands(std::vector{C::gold, C::red, C::red, C::gold}, &fault);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(fault, 0);
    EXPECT_EQ(decoded.refusal().reason,
              "gold cannot be the 1st band (first figure) of a 4-band code: that band is black, brown, red, orange, "
              "yellow, green, blue, violet, grey or white");
    // From the other end pink would come first and fail at position 0, so fault 3 shows that the
    // direction given is the one reported. The variable still holds 0 from the call above, so 3
    // also proves that it was written again.
    const auto pink = decodeBands(std::vector{C::brown, C::black, C::red, C::pink}, &fault);
    ASSERT_FALSE(pink.ok());
    EXPECT_EQ(fault, 3);
    EXPECT_NE(pink.refusal().reason.find("pink cannot be the 4th band (tolerance)"), std::string::npos);
}

// A code that reads from both ends has its other reading, and the series of each reading's
// tolerance says which is likelier where only one of them is a member.
TEST(BandCode, BothEnds) {
    struct Case {
        std::vector<Colour> bands;
        // Value expected from the far end. Only the value is compared; the tolerance may differ
        // too, as with 1.21 kΩ ±1 % against 2.11 kΩ ±2 %.
        std::optional<Resistance> other; // none: no other reading
        // Undecided covers two situations in these cases: both readings are series members, or
        // there is no second reading to weigh.
        Likelier likelier;
    };
    // To trace a case, reverse the bands: brown, red, black, black, brown is 120 x 1 = 120 Ω, and
    // brown, black, black, red, brown is 100 x 10^2 = 10 kΩ. The leading-black case shows the
    // order of the rules: a black first figure counts against a reading even if its value is in
    // the series and the other one's is not.
    const std::vector<Case> cases{
        // 1 kΩ ±1 % and 110 Ω ±1 %: both in E96.
        {{C::brown, C::black, C::black, C::brown, C::brown}, Resistance::of(11, 1), Likelier::undecided},
        // 120 Ω ±1 % is not in E96, 10 kΩ ±1 % is.
        {{C::brown, C::red, C::black, C::black, C::brown}, Resistance::of(1, 4), Likelier::otherReading},
        // 1.21 kΩ ±1 % is in E96; 2.11 kΩ ±2 % is not in E48.
        {{C::brown, C::red, C::brown, C::brown, C::brown, C::red}, Resistance::of(211, 1), Likelier::reading},
        // Gold is no figure: one reading only.
        {{C::yellow, C::violet, C::red, C::gold}, std::nullopt, Likelier::undecided},
        // Three bands read both ways: 10 kΩ is in E6, 300 Ω is not.
        {{C::brown, C::black, C::orange}, Resistance::of(3, 2), Likelier::reading},
        // As given it starts black, which no part does, though 1.1 kΩ is in E96 and 2.12 kΩ not.
        {{C::black, C::brown, C::brown, C::red, C::brown, C::red}, Resistance::of(212, 1), Likelier::otherReading},
        // The same bands either way: one reading.
        {{C::red, C::violet, C::violet, C::red}, std::nullopt, Likelier::undecided},
        // The other end would start with a black figure: no part does.
        {{C::brown, C::black, C::black, C::red, C::brown, C::black}, std::nullopt, Likelier::undecided},
    };
    for (const Case& c : cases) {
        const auto decoded = decodeBands(c.bands);
        ASSERT_TRUE(decoded.ok()) << decoded.refusal().reason;
        EXPECT_FALSE(decoded.value().readBackwards);
        // Fatal, because the value of the other reading is dereferenced next.
        ASSERT_EQ(decoded.value().otherReading.has_value(), c.other.has_value())
            << decoded.value().reading.value.siText();
        if (c.other) {
            EXPECT_EQ(decoded.value().otherReading->value, *c.other);
        }
        EXPECT_EQ(decoded.value().likelier, c.likelier) << decoded.value().reading.value.siText();
    }
}

// A leading black counts differently by direction. As given it is accepted, but a reading from the
// other end that starts black does not rescue a code that fails as given. Red, red, red, black
// would read backwards as 02 x 10^2 = 200 Ω ±2 %, and is still refused.
TEST(BandCode, NoReadingFromTheOtherEndStartsBlack) {
    struct Case {
        std::vector<Colour> bands;
        int fault;
        std::string start; // of the reason, which then says why the other end does not count
    };
    const std::vector<Case> cases{
        {{C::red, C::red, C::red, C::black}, 3, "black cannot be the 4th band (tolerance)"},
        {{C::gold, C::black, C::black}, 0, "gold cannot be the 1st band (first figure)"},
        {{C::brown, C::brown, C::black, C::red, C::white, C::black}, 4, "white cannot be the 5th band (tolerance)"},
    };
    for (const Case& c : cases) {
        int fault = -1;
        const auto decoded = decodeBands(c.bands, &fault);
        ASSERT_FALSE(decoded.ok()) << decoded.value().reading.value.siText();
        EXPECT_EQ(fault, c.fault);
        // Searching backwards from index 0 can match only at the very start, so this tests the
        // beginning of the text. The fault and this part of the reason belong to the direction
        // given.
        EXPECT_EQ(decoded.refusal().reason.rfind(c.start, 0), 0u) << decoded.refusal().reason;
        EXPECT_TRUE(decoded.refusal().reason.ends_with(
            "; from the other end it would start with a black figure, which no part does"))
            << decoded.refusal().reason;
    }
}

TEST(BandCode, ASingleBlackBandIsAZeroOhmLink) {
    // One band is accepted by decodeBands only as black; the other single colours tried here and a
    // pair of blacks are refused.
    const auto link = decodeBands(std::vector{C::black});
    ASSERT_TRUE(link.ok());
    EXPECT_TRUE(link.value().zeroOhmLink);
    EXPECT_TRUE(link.value().reading.value.isZero());
    EXPECT_EQ(link.value().bands, std::vector{C::black});
    for (Colour other : {C::brown, C::gold, C::white}) EXPECT_FALSE(decodeBands(std::vector{other}).ok());
    EXPECT_FALSE(decodeBands(std::vector{C::black, C::black}).ok());
    // Three blacks also have the value zero, but as an ordinary code 00 x 1. The link flag follows
    // from the single band, not from the value.
    const auto three = decodeBands(std::vector{C::black, C::black, C::black});
    ASSERT_TRUE(three.ok());
    EXPECT_FALSE(three.value().zeroOhmLink);
}

// Builds a marking without checking it, so the refusal cases can ask for impossible ones such as
// seven bands. An empty tolerance stands for ±20 %, marked by having no band.
Marking marking(int bands, std::optional<Colour> tolerance, std::optional<Colour> coefficient = std::nullopt) {
    return Marking{bands, tolerance, coefficient};
}

TEST(BandCode, Encodes) {
    struct Case {
        Resistance value;
        Marking marking;
        std::vector<Colour> bands;
    };
    // The encoder has to fill all figures and lower the exponent to match. 4.7 kΩ on five bands
    // becomes 470 x 10^1, hence the black third figure and brown multiplier; 1 Ω on four bands
    // becomes 10 x 10^-1, hence the gold multiplier. 0.1 Ω on five bands is 100 x 10^-3, the
    // lowest value that still starts with a non-zero figure.
    const std::vector<Case> cases{
        {Resistance::of(47, 2), marking(4, C::gold), {C::yellow, C::violet, C::red, C::gold}},
        {Resistance::of(47, 2), marking(3, std::nullopt), {C::yellow, C::violet, C::red}},
        {Resistance::of(47, 2), marking(5, C::brown), {C::yellow, C::violet, C::black, C::brown, C::brown}},
        {Resistance::of(47, 2),
         marking(6, C::violet, C::yellow),
         {C::yellow, C::violet, C::black, C::brown, C::violet, C::yellow}},
        {Resistance::of(47, -2), marking(4, C::gold), {C::yellow, C::violet, C::silver, C::gold}},
        {Resistance::of(91, 7), marking(4, C::silver), {C::white, C::brown, C::violet, C::silver}},
        {Resistance::of(1, 0), marking(4, C::gold), {C::brown, C::black, C::gold, C::gold}},
        {Resistance::of(22, 8), marking(4, C::red), {C::red, C::red, C::grey, C::red}},
        {Resistance::of(22, 9), marking(4, C::red), {C::red, C::red, C::white, C::red}},
        // The smallest codes: pink with a non-zero first figure.
        {Resistance::of(1, -2), marking(4, C::gold), {C::brown, C::black, C::pink, C::gold}},
        {Resistance::of(1, -2), marking(3, std::nullopt), {C::brown, C::black, C::pink}},
        {Resistance::of(1, -1), marking(5, C::brown), {C::brown, C::black, C::black, C::pink, C::brown}},
        {Resistance::of(47, -3), marking(4, C::gold), {C::yellow, C::violet, C::pink, C::gold}},
        // Three figures; the largest values.
        {Resistance::of(475, 1), marking(5, C::brown), {C::yellow, C::violet, C::green, C::brown, C::brown}},
        {Resistance::of(999, 9), marking(5, C::grey), {C::white, C::white, C::white, C::white, C::grey}},
        {Resistance::of(99, 9), marking(4, C::gold), {C::white, C::white, C::white, C::gold}},
    };
    for (const Case& c : cases) {
        const auto encoded = encodeBands(c.value, c.marking);
        ASSERT_TRUE(encoded.ok()) << c.value.decimalText() << ": " << encoded.refusal().reason;
        EXPECT_EQ(encoded.value(), c.bands) << c.value.decimalText();
    }
}

TEST(BandCode, RefusesWhatTheCodeCannotCarry) {
    struct Case {
        Resistance value;
        Marking marking;
        // Compared in full, so any change to the library's wording or number format has to be
        // repeated here.
        std::string reason;
    };
    // The limits follow from full figures at the end multipliers: 10 x 10^-3 = 10 mΩ and 99 x 10^9
    // = 99 GΩ with two figures, 100 x 10^-3 = 0.1 Ω and 999 x 10^9 = 999 GΩ with three. 100 GΩ on
    // four bands would need 10 x 10^10. The marking cases use 4.7 kΩ, which fits every band count,
    // so the marking alone causes the refusal.
    const std::vector<Case> cases{
        {Resistance::of(475, 1), marking(4, C::gold),
         "4.75 kΩ has 3 significant figures; a 4-band code carries 2 (5 and 6 bands carry 3)"},
        {Resistance::of(475, 1), marking(3, std::nullopt),
         "4.75 kΩ has 3 significant figures; a 3-band code carries 2 (5 and 6 bands carry 3)"},
        {Resistance::of(4751, 0), marking(6, C::brown, C::red),
         "4.751 kΩ has 4 significant figures; a 6-band code carries 3 (no colour code carries more than 3)"},
        {Resistance::of(1, -4), marking(4, C::gold),
         "0.1 mΩ is below the smallest 4-band value, 10 mΩ: the multiplier ends at x0.001 (pink) and no code starts "
         "with a black figure"},
        {Resistance::of(47, -4), marking(5, C::brown),
         "4.7 mΩ is below the smallest 5-band value, 0.1 Ω: the multiplier ends at x0.001 (pink) and no code starts "
         "with a black figure"},
        // Small enough to need a leading black figure: refused the same way.
        {Resistance::of(1, -3), marking(4, C::gold),
         "1 mΩ is below the smallest 4-band value, 10 mΩ: the multiplier ends at x0.001 (pink) and no code starts "
         "with a black figure"},
        {Resistance::of(2, -3), marking(5, C::brown),
         "2 mΩ is below the smallest 5-band value, 0.1 Ω: the multiplier ends at x0.001 (pink) and no code starts "
         "with a black figure"},
        {Resistance::of(47, -3), marking(6, C::brown, C::red),
         "47 mΩ is below the smallest 6-band value, 0.1 Ω: the multiplier ends at x0.001 (pink) and no code starts "
         "with a black figure"},
        {Resistance::of(99, -4), marking(3, std::nullopt),
         "9.9 mΩ is below the smallest 3-band value, 10 mΩ: the multiplier ends at x0.001 (pink) and no code starts "
         "with a black figure"},
        {Resistance::of(1, 11), marking(4, C::gold),
         "100 GΩ needs a multiplier above x10^9 (white); the largest 4-band value is 99 GΩ"},
        {Resistance::of(1, 12), marking(5, C::brown),
         "1000 GΩ needs a multiplier above x10^9 (white); the largest 5-band value is 999 GΩ"},
        {Resistance{}, marking(4, C::gold), "zero has no figures to mark (a zero-ohm link carries one black band)"},
        {Resistance::of(47, 2), marking(4, C::white),
         "white is no tolerance colour: a tolerance band is brown, red, orange, yellow, green, blue, violet, grey, "
         "gold or silver"},
        {Resistance::of(47, 2), marking(4, std::nullopt),
         "±20 % is marked by leaving the tolerance band off: that is the 3-band code"},
        {Resistance::of(47, 2), marking(3, C::gold),
         "a 3-band code has no tolerance band (it is ±20 %); a tolerance band needs 4 to 6 bands"},
        {Resistance::of(47, 2), marking(6, C::brown), "a 6-band code needs a temperature coefficient"},
        {Resistance::of(47, 2), marking(5, C::brown, C::red), "only a 6-band code carries a temperature coefficient"},
        {Resistance::of(47, 2), marking(6, C::brown, C::white),
         "white is no temperature-coefficient colour: that band is black, brown, red, orange, yellow, green, blue, "
         "violet or grey"},
        {Resistance::of(47, 2), marking(7, C::brown), "7 bands: a colour code has 3, 4, 5 or 6 bands"},
    };
    for (const Case& c : cases) {
        const auto encoded = encodeBands(c.value, c.marking);
        ASSERT_FALSE(encoded.ok()) << c.reason;
        EXPECT_EQ(encoded.refusal().reason, c.reason);
    }
}

const std::vector<std::uint16_t> e24Figures{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                            33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// Works from the highest digit down: 475 with count 3 gives 475 / 100 % 10 = 4, then 7, then 5, so
// yellow, violet, green. Digits above the count are dropped without notice, so the count must
// match the length of the number.
std::vector<Colour> figureColours(std::uint64_t figures, int count) {
    std::vector<Colour> colours;
    for (int i = count - 1; i >= 0; --i) {
        std::uint64_t place = 1;
        for (int j = 0; j < i; ++j) place *= 10;
        // Relies on the enumerators black to white having the values 0 to 9 in that order;
        // reordering Colour would break this cast.
        colours.push_back(static_cast<Colour>(figures / place % 10));
    }
    return colours;
}

// Every member of a series times every multiplier from x0.01 to x10^9 encodes to its own
// figures and that multiplier, and decodes back to itself.
void expectRoundTrips(const std::vector<std::uint16_t>& figures, const Marking& how) {
    const int figureCount = how.bandCount <= 4 ? 2 : 3;
    int checked = 0;
    for (std::uint16_t member : figures) {
        // Twelve exponents, which is the 12 in the final count. Pink's x0.001 is left to the fixed
        // cases of the Encodes test.
        for (int exponent = -2; exponent <= 9; ++exponent) {
            const Resistance value = Resistance::of(member, exponent);
            const auto encoded = encodeBands(value, how);
            ASSERT_TRUE(encoded.ok()) << value.decimalText() << ": " << encoded.refusal().reason;
            std::vector<Colour> expected = figureColours(member, figureCount);
            expected.push_back(*multiplierColour(exponent));
            // Appended in band order: figures, multiplier, tolerance, coefficient. An absent band
            // adds nothing, which gives the 3-band code its length.
            if (how.tolerance) expected.push_back(*how.tolerance);
            if (how.temperatureCoefficient) expected.push_back(*how.temperatureCoefficient);
            EXPECT_EQ(encoded.value(), expected) << value.decimalText();
            const auto decoded = decodeBands(encoded.value());
            ASSERT_TRUE(decoded.ok()) << value.decimalText();
            // Many codes can also be read from the far end; the direction they were encoded in
            // must still win.
            EXPECT_FALSE(decoded.value().readBackwards);
            EXPECT_EQ(decoded.value().reading.value, value);
            ++checked;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(figures.size()) * 12);
}

// Copies the library's members into the vector type that the round trip takes. E192 members have
// three digits, so they suit five and six bands only.
std::vector<std::uint16_t> e192Figures() {
    const auto members = seriesMembers(Series::e192);
    return {members.begin(), members.end()};
}

TEST(BandCodeRoundTrip, E192OnFiveBands) { expectRoundTrips(e192Figures(), marking(5, C::green)); }
TEST(BandCodeRoundTrip, E192OnSixBands) { expectRoundTrips(e192Figures(), marking(6, C::violet, C::black)); }
TEST(BandCodeRoundTrip, E24OnThreeBands) { expectRoundTrips(e24Figures, marking(3, std::nullopt)); }
TEST(BandCodeRoundTrip, E24OnFourBands) { expectRoundTrips(e24Figures, marking(4, C::gold)); }

TEST(BandCode, ToleranceRanges) {
    struct Case {
        Resistance value;
        // In hundredths of a percent, so 2 is ±0.02 %: 910 MΩ x 0.0002 = 0.182 MΩ either side.
        std::uint32_t tolerance;
        std::string low;
        std::string high;
    };
    // The limits are exact, not rounded to what bands can carry: 999 GΩ plus 1 % is 1008.99 GΩ,
    // above the largest code, and 1 mΩ less 0.05 % is 0.9995 mΩ.
    const std::vector<Case> cases{
        {Resistance::of(47, 2), 500, "4.465 kΩ", "4.935 kΩ"}, {Resistance::of(1, 3), 2000, "800 Ω", "1.2 kΩ"},
        {Resistance::of(47, -2), 1000, "0.423 Ω", "0.517 Ω"}, {Resistance::of(91, 7), 2, "909.818 MΩ", "910.182 MΩ"},
        {Resistance::of(1, -3), 5, "0.9995 mΩ", "1.0005 mΩ"}, {Resistance::of(999, 9), 100, "989.01 GΩ", "1008.99 GΩ"},
    };
    for (const Case& c : cases) {
        const ToleranceRange range = toleranceRange(c.value, Tolerance{c.tolerance});
        EXPECT_EQ(range.low.siText(), c.low);
        EXPECT_EQ(range.high.siText(), c.high);
    }
}

TEST(BandCode, BandRoles) {
    // Takes the band count, then the position from 0. Position 2 is the multiplier of three bands
    // but the third figure of five.
    EXPECT_EQ(bandRole(3, 2), "multiplier");
    EXPECT_EQ(bandRole(4, 3), "tolerance");
    EXPECT_EQ(bandRole(5, 2), "third figure");
    EXPECT_EQ(bandRole(6, 5), "temperature coefficient");
}

} // namespace
} // namespace ohm::colourcode
