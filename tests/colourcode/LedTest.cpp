/*
 * Exercises ledResistor end to end: requests are built from text through the notation parsers, and
 * most answers are compared as printed text, so parsing and rounding are covered along with the
 * arithmetic. A request carries the supply, the voltage of one LED, the current, the number of
 * LEDs in the string, the parts to choose from and how many neighbours to list on each side.
 * Results for the exact resistance sit beside results for listed parts, whose current and power
 * are worked out anew for each part.
 */
#include "colourcode/Led.h"

#include "colourcode/Notation.h"
#include "colourcode/PreferredSeries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

// Only for text known to parse: the result is unwrapped without asking ok().
Quantity volts(std::string_view text) { return parseVolts(text).value(); }
Quantity amperes(std::string_view text) { return parseCurrent(text).value(); }

std::string rating(const std::optional<PowerRating>& rating) { return rating ? powerRatingText(*rating) : "none"; }

std::string partText(const LedPart& part) {
    return part.value.siText() + " " + part.current.text() + " A " + part.watts.text() + " W " + rating(part.rating);
}

TEST(Led, TheExactResistanceAndTheNearestMembers) {
    const auto e24 = seriesValues(Series::e24);
    const auto found = ledResistor(LedRequest{volts("5"), volts("2.0"), amperes("20mA"), 1, e24, 2});
    ASSERT_TRUE(found.ok()) << found.refusal().reason;
    const LedResistor& led = found.value();
    EXPECT_EQ(led.drop.decimalText(), "3");
    EXPECT_EQ(led.ohms.text(), "150");
    EXPECT_TRUE(led.ohms.exact);
    EXPECT_EQ(led.watts.text(), "0.06");
    EXPECT_EQ(rating(led.rating), "1/8 W"); // 60 mW is at most half of 1/8 W
    ASSERT_TRUE(led.member);
    EXPECT_EQ(partText(*led.member), "150 Ω 0.02 A 0.06 W 1/8 W");
    ASSERT_EQ(led.below.size(), 2u);
    // The lists run outward, nearest part first. At 130 Ω the 3 V drop gives 3/130 = 0.0231 A and
    // 9/130 = 0.0692 W; twice that is over 1/8 W, so this part needs 1/4 W although the exact
    // resistance does not.
    EXPECT_EQ(partText(led.below[0]), "130 Ω 0.0231 A 0.0692 W 1/4 W");
    EXPECT_EQ(partText(led.below[1]), "120 Ω 0.025 A 0.075 W 1/4 W");
    ASSERT_EQ(led.above.size(), 2u);
    // Both figures are ties at three figures and round up: 3/160 is 0.01875 A and 9/160 is 0.05625
    // W.
    EXPECT_EQ(partText(led.above[0]), "160 Ω 0.0188 A 0.0563 W 1/8 W");
    // 3/130 has no finite decimal form, so the printed current is marked as rounded.
    EXPECT_FALSE(led.below[0].current.exact);

    // Three LEDs of 3.1 V on 12 V at 15 mA: 2.7 V across 180 Ω.
    const auto string = ledResistor(LedRequest{volts("12"), volts("3.1"), amperes("15m"), 3, e24, 1});
    ASSERT_TRUE(string.ok());
    EXPECT_EQ(string.value().drop.decimalText(), "2.7");
    EXPECT_EQ(string.value().ohms.text(), "180");
}

// The margin is exact: 62.5 mW is exactly half of 1/8 W, a hair more is not.
TEST(Led, RatingsKeepTheirMarginExactly) {
    const std::vector<Resistance> hundred{Resistance::of(100, 0)};
    const auto exact = ledResistor(LedRequest{volts("5"), volts("2.5"), amperes("25mA"), 1, hundred, 1});
    ASSERT_TRUE(exact.ok());
    EXPECT_EQ(rating(exact.value().rating), "1/8 W");
    EXPECT_EQ(rating(exact.value().member->rating), "1/8 W");
    // The drop is now 2.50001 V, so the exact resistance is 100.0004 Ω: 100 Ω is no longer the
    // member but the neighbour below, and both powers lie just over 62.5 mW.
    const auto more = ledResistor(LedRequest{volts("5"), volts("2.49999"), amperes("25mA"), 1, hundred, 1});
    EXPECT_EQ(rating(more.value().rating), "1/4 W");
    EXPECT_EQ(rating(more.value().below.front().rating), "1/4 W");
    // 998 W needs more than any rating.
    const auto hot = ledResistor(LedRequest{volts("1000"), volts("2"), amperes("1"), 1, hundred, 1});
    EXPECT_EQ(rating(hot.value().rating), "none");
    // The list is used as it stands and not repeated in other decades, or 1 kΩ would appear above
    // 998 Ω.
    EXPECT_TRUE(hot.value().above.empty());
}

TEST(Led, RefusesWhatNoResistorCanDo) {
    const auto e12 = seriesValues(Series::e12);
    const auto reason = [&](LedRequest request) {
        const auto found = ledResistor(request);
        // An accepted request yields a word that matches no expected reason, so it fails readably
        // without a refusal being read.
        return found.ok() ? std::string("accepted") : found.refusal().reason;
    };
    EXPECT_EQ(reason({volts("5"), volts("5"), amperes("20mA"), 1, e12, 1}), "not below the supply");
    // Four LEDs need 4 × 3.1 = 12.4 V: the sum over the string is what must stay below the supply,
    // and the row before shows that equality is refused too.
    EXPECT_EQ(reason({volts("12"), volts("3.1"), amperes("20mA"), 4, e12, 1}), "not below the supply");
    EXPECT_EQ(reason({volts("5"), volts("2"), Quantity{}, 1, e12, 1}), "a current of zero lights no LED");
    EXPECT_EQ(reason({volts("5"), volts("2"), Quantity::of(2, 0), 1, e12, 1}),
              "a current above 1 A, more than an LED takes");
    EXPECT_EQ(reason({volts("5"), volts("2"), amperes("20mA"), 0, e12, 1}), "1 to 100 LEDs");
    EXPECT_EQ(reason({volts("5"), volts("2"), amperes("20mA"), 1, {}, 1}), "no parts to choose from");
}

} // namespace
} // namespace ohm::colourcode
