/*
 * Checks the preferred-number lists and the lookups built on them. A series is one decade of
 * three-figure integers from 100 to below 1000; the first tests pin these lists by count, by
 * literal members and by formula. Membership, neighbours and offsets are then tried on resistances
 * in many decades, so a wrong list member can also surface there. Offsets are whole hundredths of
 * a percent, so 213 means 2.13 %.
 */
#include "colourcode/PreferredSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

TEST(PreferredSeries, PublishedCounts) {
    const std::vector<std::pair<Series, std::size_t>> counts{{Series::e3, 3},    {Series::e6, 6},   {Series::e12, 12},
                                                             {Series::e24, 24},  {Series::e48, 48}, {Series::e96, 96},
                                                             {Series::e192, 192}};
    for (const auto& [series, count] : counts) {
        const auto members = seriesMembers(series);
        EXPECT_EQ(members.size(), count) << seriesName(series);
        // Strictly rising within one decade.
        EXPECT_EQ(members.front(), 100) << seriesName(series);
        // Together with the checks on the first and last member this rules out duplicates and
        // members that belong to the next decade.
        for (std::size_t i = 1; i < members.size(); ++i) EXPECT_LT(members[i - 1], members[i]) << seriesName(series);
        EXPECT_LT(members.back(), 1000) << seriesName(series);
    }
}

// Copies the members into a vector, so a whole list can be compared with a literal one and printed
// on failure.
std::vector<std::uint16_t> listOf(Series series) {
    const auto members = seriesMembers(series);
    return {members.begin(), members.end()};
}

// These lists are spelled out because the rounded formula does not give them: 10^(10/24) is 2.61,
// but E24 has 270 in that place. E12 is every second member of E24, E6 every second of E12 and E3
// every second of E6.
TEST(PreferredSeries, TheFirstFourAsPublished) {
    EXPECT_EQ(listOf(Series::e24),
              (std::vector<std::uint16_t>{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                          330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910}));
    EXPECT_EQ(listOf(Series::e12),
              (std::vector<std::uint16_t>{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820}));
    EXPECT_EQ(listOf(Series::e6), (std::vector<std::uint16_t>{100, 150, 220, 330, 470, 680}));
    EXPECT_EQ(listOf(Series::e3), (std::vector<std::uint16_t>{100, 220, 470}));
}

// E48, E96 and E192 are 10^(i/n) to three figures, but for E192's 9.20.
TEST(PreferredSeries, TheLastThreeFollowTheFormula) {
    // Only the first element names std::pair; the loop's element type is deduced from it and the
    // other two braces are converted to it.
    for (auto [series, n] : {std::pair{Series::e48, 48}, {Series::e96, 96}, {Series::e192, 192}}) {
        const auto members = seriesMembers(series);
        for (int i = 0; i < n; ++i) {
            // The factor 100 gives the three-figure form: member 1 of E48 is 10^(1/48) × 100 =
            // 104.9, rounded to 105.
            const double exact = std::pow(10.0, i / static_cast<double>(n)) * 100.0;
            int expected = static_cast<int>(std::lround(exact));
            if (series == Series::e192 && i == 185) {
                // Confirms that the formula really gives 919 here before replacing it, so the
                // exception stays tied to this one member.
                EXPECT_EQ(expected, 919);
                expected = 920;
            }
            EXPECT_EQ(members[static_cast<std::size_t>(i)], expected) << seriesName(series) << " member " << i;
        }
    }
}

TEST(PreferredSeries, PublishedMembers) {
    // Begin and end come from separate calls, so seriesMembers has to return a view on the same
    // storage each time; iterators into two containers returned by value would not form a range.
    const std::set<std::uint16_t> e48(seriesMembers(Series::e48).begin(), seriesMembers(Series::e48).end());
    const std::set<std::uint16_t> e96(seriesMembers(Series::e96).begin(), seriesMembers(Series::e96).end());
    const std::set<std::uint16_t> e192(seriesMembers(Series::e192).begin(), seriesMembers(Series::e192).end());
    for (std::uint16_t member : {105, 464, 953}) EXPECT_TRUE(e48.contains(member)) << member;
    for (std::uint16_t member : {102, 475, 976}) EXPECT_TRUE(e96.contains(member)) << member;
    for (std::uint16_t member : {101, 920, 988}) EXPECT_TRUE(e192.contains(member)) << member;
    EXPECT_FALSE(e192.contains(919));
    EXPECT_FALSE(e96.contains(920));
}

// ohms(47, 2) is 47 × 10^2, that is 4.7 kΩ.
Resistance ohms(std::uint64_t significand, int exponent) { return Resistance::of(significand, exponent); }

// Membership depends on the figures and not on the decade: 1 mΩ is in every series, as 1 Ω is.
// Nothing is rounded to fit, so 4701 Ω and 47001 Ω are in none although 4.7 kΩ and 47 kΩ are in
// several. A finer series need not contain a coarser one: 910 is in E24 but not in E192. Zero
// belongs to none.
TEST(PreferredSeries, Membership) {
    struct Case {
        Resistance value;
        std::set<Series> in;
    };
    const std::vector<Case> cases{
        {ohms(47, 2), {Series::e3, Series::e6, Series::e12, Series::e24, Series::e192}},
        {ohms(1, 0), {Series::e3, Series::e6, Series::e12, Series::e24, Series::e48, Series::e96, Series::e192}},
        {ohms(1, -3), {Series::e3, Series::e6, Series::e12, Series::e24, Series::e48, Series::e96, Series::e192}},
        {ohms(91, 7), {Series::e24}},
        {ohms(475, 1), {Series::e96, Series::e192}},
        {ohms(464, -2), {Series::e48, Series::e96, Series::e192}},
        {ohms(92, 2), {Series::e192}},
        {ohms(919, 1), {}},
        {ohms(48, 2), {}},
        {ohms(4701, 0), {}},
        {ohms(47001, 0), {}},
        {Resistance{}, {}},
    };
    for (const Case& c : cases) {
        // Each value is tried against every series, so a membership too many fails just like one
        // missing.
        for (Series series : allSeries) {
            EXPECT_EQ(inSeries(series, c.value), c.in.contains(series))
                << c.value.decimalText() << " " << seriesName(series);
        }
    }
}

// Neighbours are strictly below and above, so a member is not its own neighbour: 4.7 kΩ in E24
// lies between 4.3 kΩ and 5.1 kΩ. The search crosses decades at both ends: above 9.5 kΩ comes 10
// kΩ, and below 1 Ω in E3 comes 0.47 Ω.
TEST(PreferredSeries, Neighbours) {
    struct Case {
        Series series;
        Resistance value;
        std::string below;
        std::string above;
    };
    const std::vector<Case> cases{
        {Series::e24, ohms(48, 2), "4.7 kΩ", "5.1 kΩ"}, {Series::e24, ohms(47, 2), "4.3 kΩ", "5.1 kΩ"},
        {Series::e24, ohms(95, 2), "9.1 kΩ", "10 kΩ"},  {Series::e24, ohms(1, 4), "9.1 kΩ", "11 kΩ"},
        {Series::e24, ohms(1005, 1), "10 kΩ", "11 kΩ"}, {Series::e3, ohms(48, 2), "4.7 kΩ", "10 kΩ"},
        {Series::e3, ohms(1, 0), "0.47 Ω", "2.2 Ω"},    {Series::e192, ohms(919, 1), "9.09 kΩ", "9.2 kΩ"},
        {Series::e192, ohms(99, 1), "988 Ω", "1 kΩ"},   {Series::e96, ohms(48, 2), "4.75 kΩ", "4.87 kΩ"},
        {Series::e6, ohms(1, -3), "0.68 mΩ", "1.5 mΩ"},
    };
    for (const Case& c : cases) {
        const auto neighbours = seriesNeighbours(c.series, c.value);
        ASSERT_TRUE(neighbours) << c.value.decimalText();
        EXPECT_EQ(neighbours->below.siText(), c.below) << seriesName(c.series) << " " << c.value.decimalText();
        EXPECT_EQ(neighbours->above.siText(), c.above) << seriesName(c.series) << " " << c.value.decimalText();
    }
    // Zero lies in no decade, so there is no pair to return.
    EXPECT_FALSE(seriesNeighbours(Series::e24, Resistance{}));
}

// The offset relative to the neighbour, rounded half away from zero, and the nearer neighbour
// by those offsets compared exactly.
TEST(PreferredSeries, OffsetsFromTheNeighbours) {
    struct Case {
        Series series;
        Resistance value;
        // The difference divided by the neighbour, not by the value: 4.8 kΩ against 4.7 kΩ is
        // 100/4700 = 2.13 %, given as 213, and against 5.1 kΩ it is -300/5100, given as -588.
        std::int64_t fromBelow;
        std::int64_t fromAbove;
        Nearer nearer;
    };
    const std::vector<Case> cases{
        {Series::e24, ohms(48, 2), 213, -588, Nearer::below},
        // 200 Ω from each, but 4.26 % above 4.7 kΩ and 3.92 % below 5.1 kΩ.
        {Series::e24, ohms(49, 2), 426, -392, Nearer::above},
        // 1.2 Ω: 20 % above 1 Ω and 20 % below 1.5 Ω exactly.
        {Series::e6, ohms(12, -1), 2000, -2000, Nearer::both},
        // Across a decade: 9.5 Ω between 9.1 Ω and 10 Ω.
        {Series::e24, ohms(95, -1), 440, -500, Nearer::below},
        // A half hundredth rounds away from zero: 1.00005 kΩ against 1 kΩ is +0.005 %.
        {Series::e24, ohms(100005, -2), 1, -909, Nearer::below},
        // Fifteen figures and a tiny value.
        {Series::e12, ohms(123456789012345, -23), 288, -1770, Nearer::below},
        // A member: its own neighbours.
        {Series::e3, ohms(47, -2), 11364, -5300, Nearer::above},
    };
    for (const Case& c : cases) {
        const auto neighbours = seriesNeighbours(c.series, c.value);
        ASSERT_TRUE(neighbours);
        EXPECT_EQ(offsetFrom(c.value, neighbours->below), c.fromBelow) << c.value.decimalText();
        EXPECT_EQ(offsetFrom(c.value, neighbours->above), c.fromAbove) << c.value.decimalText();
        // Nearness cannot be taken from the two rounded offsets, since unequal offsets may round
        // to the same hundredth.
        EXPECT_EQ(nearerNeighbour(c.value, *neighbours), c.nearer) << c.value.decimalText();
    }
    // A reference of zero would mean dividing by zero, so 0 comes back. A result of 0 therefore
    // does not prove that the two values are equal.
    EXPECT_EQ(offsetFrom(ohms(1, 0), Resistance{}), 0);
    EXPECT_EQ(offsetFrom(ohms(1, 0), ohms(1, 30)), 0); // too far apart to compare exactly
}

// Tolerances are in hundredths of a percent. From 20 % to 1 % each one has its own series; 0.5 %
// and the tighter ones share E192, the finest.
TEST(PreferredSeries, SeriesForTolerance) {
    const std::vector<std::pair<std::uint32_t, Series>> cases{
        {2000, Series::e6}, {1000, Series::e12}, {500, Series::e24}, {200, Series::e48}, {100, Series::e96},
        {50, Series::e192}, {25, Series::e192},  {10, Series::e192}, {5, Series::e192},  {2, Series::e192}};
    for (const auto& [tolerance, series] : cases) {
        EXPECT_EQ(seriesForTolerance(Tolerance{tolerance}), series) << tolerance;
    }
}

// Every printed name reads back, and a lower-case e is accepted. Otherwise the match is exact: a
// missing or doubled letter, a leading zero, a trailing blank or a number without a series is
// refused.
TEST(PreferredSeries, Names) {
    for (Series series : allSeries) EXPECT_EQ(seriesFromName(seriesName(series)), series);
    EXPECT_EQ(seriesFromName("e24"), Series::e24);
    for (const char* name : {"", "E", "E25", "24", "E024", "EE24", "E24 "}) EXPECT_FALSE(seriesFromName(name)) << name;
}

} // namespace
} // namespace ohm::colourcode
