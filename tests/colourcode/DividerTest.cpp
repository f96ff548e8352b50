/*
 * Checks bestDividers against a ranking of its own. BruteForce makes the legs, pairs them as top
 * and bottom, keeps the pairs whose goal lies in the range and sorts them with ranksBefore; both
 * lists are then compared as texts from described. Further tests work a 12 V divider through by
 * hand, alter a good request to get each refusal, and read voltages, currents, ratios and ranges
 * from text.
 */
#include "colourcode/Divider.h"

#include "colourcode/BruteForceNumbers.h"
#include "colourcode/Notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace ohm::colourcode {
namespace {

Resistance ohms(std::string_view text) {
    const auto value = parseResistance(text);
    EXPECT_TRUE(value.ok()) << text;
    return value.ok() ? value.value() : Resistance{};
}

Ratio ratio(std::string_view text) {
    const auto value = parseRatio(text);
    EXPECT_TRUE(value.ok()) << text;
    return value.ok() ? value.value() : Ratio{};
}

// |x| of x.numerator - y as a Big, with the sign apart.
Big difference(const Big& x, const Big& y) { return x < y ? y - x : x - y; }

// Every divider there is, each computed from its circuit in big fractions, ranked as
// bestDividers promises.
class BruteForce {
public:
    // The range is needed here because its ends are compared with the legs as whole numbers, so
    // the unit has to be fine enough for them as well as for the parts.
    BruteForce(std::vector<Resistance> values, const ResistanceRange& range) : values_(std::move(values)) {
        std::sort(values_.begin(), values_.end());
        values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
        int unit = range.high.exponent();
        for (const Resistance& value : values_) unit = std::min(unit, value.exponent());
        // A low end of zero is 0 in whatever unit, so its exponent need not make the unit finer.
        if (!range.low.isZero()) unit = std::min(unit, range.low.exponent());
        const auto units = [unit](const Resistance& value) {
            std::uint64_t scaled = value.significand();
            for (int i = unit; i < value.exponent(); ++i) scaled *= 10;
            return Big::of(scaled);
        };
        low_ = units(range.low);
        high_ = units(range.high);
        for (const Resistance& value : values_) units_.push_back(BigRatio{units(value), Big::of(1)});
    }

    // One side of the divider. a and b are indices into values_; a single part repeats its index
    // in b, which ranked then leaves out. The name hides the library's Leg inside this class,
    // hence colourcode::Leg below.
    struct Leg {
        Arrangement arrangement;
        std::size_t a, b;
        BigRatio value;
    };

    // error is the distance from the target ratio without its sign, goal twice the distance from
    // the middle of the range, total the two legs in series. The fractions need not be in lowest
    // terms.
    struct Listed {
        Leg top, bottom;
        BigRatio error, goal;
        BigRatio total;
    };

    // Single parts, and with three parts at most every pair in series and in parallel.
    std::vector<Leg> legsOf(int maxParts) const {
        std::vector<Leg> legs;
        for (std::size_t a = 0; a < units_.size(); ++a) legs.push_back({Arrangement::single, a, a, units_[a]});
        if (maxParts == 3) {
            for (std::size_t a = 0; a < units_.size(); ++a) {
                // b starts at a, as the order within a pair makes no difference. Eleven values
                // give 11 single legs and 66 pairs in two arrangements, 143 legs in all.
                for (std::size_t b = a; b < units_.size(); ++b) {
                    legs.push_back({Arrangement::series, a, b, inSeries(units_[a], units_[b])});
                    legs.push_back({Arrangement::parallel, a, b, inParallel(units_[a], units_[b])});
                }
            }
        }
        return legs;
    }

    // Every divider of the legs (one of them a single part) whose goal lies within the range.
    std::vector<Listed> everyDivider(const Ratio& target, const std::vector<Leg>& legs, DividerGoal goal) const {
        const Big p = Big::of(target.numerator), q = Big::of(target.denominator);
        std::vector<Listed> all;
        for (const Leg& top : legs) {
            // Top and bottom are not interchangeable: 1k over 2k gives 2/3 and 2k over 1k gives
            // 1/3, so both orders are tried.
            for (const Leg& bottom : legs) {
                if (top.arrangement != Arrangement::single && bottom.arrangement != Arrangement::single) continue;
                const BigRatio total = inSeries(top.value, bottom.value);
                // bottom / total as one fraction, multiplied crosswise: 1k over 2k gives 2/3.
                // Against a target of 1/2 the error is then |2 x 2 - 1 x 3| / (3 x 2) = 1/6.
                const BigRatio made{bottom.value.numerator * total.denominator,
                                    bottom.value.denominator * total.numerator};
                const BigRatio error{difference(made.numerator * q, p * made.denominator), made.denominator * q};
                // For the output goal the range is held against the legs in parallel, the
                // resistance seen at the output; otherwise against their sum, also when the goal
                // is none.
                const BigRatio g = goal == DividerGoal::output ? inParallel(top.value, bottom.value) : total;
                if (g.numerator < low_ * g.denominator || g.numerator > high_ * g.denominator) continue;
                // Doubling spares halving low + high and leaves the order as it is: in 50k..200k a
                // total of 100k gives |200k - 250k| = 50k, twice its real distance of 25k.
                const BigRatio distance{difference(Big::of(2) * g.numerator, (low_ + high_) * g.denominator),
                                        g.denominator};
                all.push_back({top, bottom, error, distance, total});
            }
        }
        return all;
    }

    // The ranking, written out plainly: error, parts, the goal, the legs' values, then the order met.
    static bool ranksBefore(const Listed& x, const Listed& y, DividerGoal goal) {
        const auto parts = [](const Listed& z) {
            return (z.top.arrangement == Arrangement::single ? 1 : 2) +
                   (z.bottom.arrangement == Arrangement::single ? 1 : 2);
        };
        const auto less = [](const BigRatio& u, const BigRatio& v) {
            return u.numerator * v.denominator < v.numerator * u.denominator;
        };
        // If less holds either way round the two differ; if neither does they are equal, whatever
        // their terms, and the next rule decides.
        if (less(x.error, y.error) || less(y.error, x.error)) return less(x.error, y.error);
        if (parts(x) != parts(y)) return parts(x) < parts(y);
        // Without a goal the larger total goes first, hence x and y change places in the return;
        // with one, the divider nearer to the middle of the range does.
        if (goal == DividerGoal::none) {
            if (less(x.total, y.total) || less(y.total, x.total)) return less(y.total, x.total);
        } else if (less(x.goal, y.goal) || less(y.goal, x.goal)) {
            return less(x.goal, y.goal);
        }
        if (less(x.top.value, y.top.value) || less(y.top.value, x.top.value)) return less(x.top.value, y.top.value);
        if (less(x.bottom.value, y.bottom.value) || less(y.bottom.value, x.bottom.value))
            return less(x.bottom.value, y.bottom.value);
        // Legs of equal value can still be made from different parts, as 1 + 4 and 2 + 3 are;
        // arrangements and indices settle those, so that no two dividers tie.
        return std::tie(x.top.arrangement, x.bottom.arrangement, x.top.a, x.top.b, x.bottom.a, x.bottom.b) <
               std::tie(y.top.arrangement, y.bottom.arrangement, y.top.a, y.top.b, y.bottom.a, y.bottom.b);
    }

    std::vector<std::string> ranked(const Ratio& target, int maxParts, DividerGoal goal, std::size_t count) const {
        std::vector<Listed> all = everyDivider(target, legsOf(maxParts), goal);
        std::stable_sort(all.begin(), all.end(),
                         [goal](const Listed& x, const Listed& y) { return ranksBefore(x, y, goal); });
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < std::min(count, all.size()); ++i) {
            // Turns the indices back into the library's own Leg, so that both lists are written by
            // the same function.
            const auto leg = [&](const Leg& l) {
                colourcode::Leg described{l.arrangement, {values_[l.a]}};
                if (l.arrangement != Arrangement::single) described.parts.push_back(values_[l.b]);
                return described;
            };
            shown.push_back(described(leg(all[i].top), leg(all[i].bottom)));
        }
        return shown;
    }

    // Writes a divider as "a: 240000 / a: 91000". The loop goes over addresses, so the comparison
    // with &top puts the slash after the first leg only.
    static std::string described(const colourcode::Leg& top, const colourcode::Leg& bottom) {
        std::string text;
        for (const colourcode::Leg* leg : {&top, &bottom}) {
            text += arrangementFormula(leg->arrangement);
            text += ':';
            for (const Resistance& part : leg->parts) {
                text += ' ';
                text += part.decimalText();
            }
            text += leg == &top ? " / " : "";
        }
        return text;
    }

private:
    std::vector<Resistance> values_;
    std::vector<BigRatio> units_;
    Big low_, high_;
};

// A goal and the range it is held to; none needs a range too, since the total is still checked
// against it.
struct Goal {
    DividerGoal goal;
    ResistanceRange range;
};

// The list is the head of the complete ranking: series and random sets, targets exact and not,
// each goal, two and three parts.
TEST(Divider, ListsTheBestOfEveryDividerThereIs) {
    std::vector<std::pair<std::string, std::vector<Resistance>>> stocks{
        {"E3 1 Ω..10 MΩ", seriesValues(Series::e3)},
        {"E12 1 kΩ..10 kΩ", seriesValues(Series::e12, ohms("1k"), ohms("10k"))},
    };
    std::mt19937 random(20270102);
    for (std::size_t size : {1u, 4u, 11u}) {
        std::vector<Resistance> stock;
        for (std::size_t i = 0; i < size; ++i) {
            stock.push_back(Resistance::of(10 + random() % 990, static_cast<int>(random() % 5)));
        }
        stocks.push_back({"random " + std::to_string(size), stock});
    }
    const std::vector<Goal> goals{
        {DividerGoal::none, defaultDividerTotal},
        {DividerGoal::total, {ohms("50k"), ohms("200k")}},
        {DividerGoal::output, {ohms("1k"), ohms("5k")}},
        {DividerGoal::total, {ohms("0"), ohms("10M")}},
    };
    for (const auto& [name, stock] : stocks) {
        for (const Goal& goal : goals) {
            // One brute force for each range, as the unit depends on its ends; a target is a bare
            // ratio and needs no new one.
            const BruteForce brute(stock, goal.range);
            for (const std::string target : {"8:33", "0.5", "0.1", "0.9", "11:40"}) {
                for (int parts = 2; parts <= 3; ++parts) {
                    SCOPED_TRACE(testing::Message() << name << ", ratio " << target << ", " << parts << " parts, goal "
                                                    << static_cast<int>(goal.goal));
                    // Any value over itself gives exactly one half, so this target has many ties,
                    // and the longer list tests the rules that break them.
                    const std::size_t count = target == "0.5" ? 40 : 5;
                    DividerRequest request{ratio(target), std::nullopt, stock,          parts,
                                           goal.goal,     goal.range,   Tolerance{500}, count};
                    const auto found = bestDividers(request);
                    ASSERT_TRUE(found.ok()) << found.refusal().reason;
                    std::vector<std::string> got;
                    for (const Divider& divider : found.value())
                        got.push_back(BruteForce::described(divider.top, divider.bottom));
                    EXPECT_EQ(got, brute.ranked(ratio(target), parts, goal.goal, count));
                }
            }
        }
    }
}

// What a divider says of itself: 12 V to 3.3 V from E24 is 240 kΩ over 91 kΩ.
TEST(Divider, TellsItsOutputCurrentPowerAndWorstCase) {
    const auto e24 = seriesValues(Series::e24);
    // 11:40 is 3.3 V out of 12 V, or 0.275, and Tolerance{500} is ±5 %, in hundredths of a
    // percent.
    DividerRequest request{ratio("11:40"),      Quantity::of(12, 0), e24, 2, DividerGoal::none,
                           defaultDividerTotal, Tolerance{500},      1};
    const auto found = bestDividers(request);
    ASSERT_TRUE(found.ok());
    const Divider& divider = found.value().front();
    EXPECT_EQ(BruteForce::described(divider.top, divider.bottom), "a: 240000 / a: 91000");
    // 91/331 is 0.274924 to six figures. Divided by 11/40 it is 3640/3641, so it falls short by
    // 1/3641, the 0.0275 % below.
    EXPECT_EQ(divider.ratio.text(), "0.274924");
    EXPECT_EQ(divider.errorPercent.text(), "-0.0275");
    EXPECT_TRUE(divider.errorPercent.negative);
    EXPECT_EQ(divider.total.text(), "331000");
    EXPECT_TRUE(divider.total.exact);
    EXPECT_EQ(divider.output.text(), "65981.9");
    EXPECT_EQ(divider.volts->text(), "3.29909");
    EXPECT_EQ(divider.current->text(), "0.0000363");
    // 91 x 0.95 / (91 x 0.95 + 240 x 1.05) x 12 V, and the other way round.
    EXPECT_EQ(divider.voltsLow->text(), "3.06515");
    // The highest output has the bottom leg at its highest and the top leg at its lowest: 95.55 /
    // (95.55 + 228) x 12 V.
    EXPECT_EQ(divider.voltsHigh->text(), "3.54381");
    EXPECT_TRUE(divider.targetWithin);
    // The current squared times the top leg, about 0.315 mW; it is compared as floating point, so
    // with a margin.
    EXPECT_NEAR(divider.topWatts, 12.0 * 12.0 * 240e3 / (331e3 * 331e3), 1e-12);
    // At ±0 % the range is the ratio made itself, which misses the target.
    request.tolerance = Tolerance{0};
    // The request is used again, so the zero tolerance also holds for the exact divider below,
    // whose range shrinks to 6 V.
    const auto untoleranced = bestDividers(request);
    EXPECT_FALSE(untoleranced.value().front().targetWithin);
    // An exact divider holds its target at any tolerance, and its range's ends are exact too.
    request.target = ratio("0.5");
    const auto halves = bestDividers(request);
    const Divider& half = halves.value().front();
    EXPECT_EQ(half.errorPercent.text(), "0");
    EXPECT_TRUE(half.targetWithin);
    EXPECT_EQ(half.voltsLow->text(), "6");
}

TEST(Divider, RefusesWhatItCannotSearch) {
    const std::vector<Resistance> some{ohms("1k"), ohms("2k")};
    // Gives the text "accepted" when nothing is refused, so that a lost refusal shows up as a
    // mismatch.
    const auto refused = [&](DividerRequest request) {
        const auto found = bestDividers(request);
        return found.ok() ? std::string("accepted") : found.refusal().reason;
    };
    const DividerRequest good{ratio("0.5"),      std::nullopt,        some,           2,
                              DividerGoal::none, defaultDividerTotal, Tolerance{500}, 5};
    // Each case starts again from good and changes just what it tests, so that no earlier change
    // can cause the refusal.
    DividerRequest request = good;
    request.maxParts = 4;
    EXPECT_EQ(refused(request), "2 or 3 parts");
    request = good;
    request.count = 0;
    EXPECT_EQ(refused(request), "1 to 1000 ways");
    request = good;
    // Built directly, since parseRatio refuses a ratio not below 1; bestDividers has to check for
    // itself.
    request.target = Ratio{3, 2};
    EXPECT_EQ(refused(request), "a ratio between 0 and 1");
    request = good;
    request.stock = {};
    EXPECT_EQ(refused(request), "no parts to make the divider from");
    request = good;
    const std::vector<Resistance> wide{ohms("0.001"), ohms("10G")};
    request.stock = wide;
    EXPECT_NE(refused(request).find("span more than 12 figures"), std::string::npos);
    // A range no divider reaches lists none: the caller says so.
    request = good;
    request.goal = DividerGoal::total;
    // Two parts of at most 2k total 4k, far below 100M, so the search succeeds with an empty list.
    request.range = {ohms("100M"), ohms("200M")};
    EXPECT_TRUE(bestDividers(request).value().empty());
}

// One text for a reader. When it is refused, reason is a fragment to be found in the message; when
// it is read, only value is compared.
struct Read {
    std::string text;
    std::string value; // decimal volts, amperes, "p/q" or "low..high"; empty when refused
    std::string reason = "";
};

// The readers of volts, currents, ratios and ranges.
TEST(Quantity, ReadsVoltsCurrentsRatiosAndRanges) {
    // V can take the place of the decimal point, as in 3V3, yet V3 is refused while .5 is read.
    // 1.234567 has seven figures, one too many.
    for (const Read& c : std::vector<Read>{
             {"3.3", "3.3"},
             {"3V3", "3.3"},
             {"3v3", "3.3"},
             {"12", "12"},
             {"0.8", "0.8"},
             {"800m", "0.8"},
             {"800 mV", "0.8"},
             {"3.3V", "3.3"},
             {"1.5 kV", "1500"},
             {".5", "0.5"},
             {"0", "", "zero volts: give a voltage above zero"},
             {"-3", "", "cannot be negative"},
             {"3V3V", "", "not a voltage"},
             {"3 ", "", "not a voltage"},
             {"1M", "", "not a voltage"},
             {"0.0001", "", "too small"},
             {"20k", "", "too large"},
             {"1.234567", "", "more than 6 significant figures"},
             {"", "", "not a voltage"},
             {"V3", "", "not a voltage"},
         }) {
        const auto read = parseVolts(c.text);
        EXPECT_EQ(read.ok() ? read.value().decimalText() : "", c.value) << c.text;
        if (!read.ok()) {
            EXPECT_NE(read.refusal().reason.find(c.reason), std::string::npos) << c.text;
        }
    }
    // 1 A itself is still allowed, and the limit holds with or without the unit letter. Letter
    // case counts: 20 mA is read, 20 MA is not.
    for (const Read& c : std::vector<Read>{
             {"20mA", "0.02"},
             {"20 mA", "0.02"},
             {"15m", "0.015"},
             {"0.02", "0.02"},
             {"0.02A", "0.02"},
             {"150uA", "0.00015"},
             {"150µA", "0.00015"},
             {"1A", "1"},
             {"0", "", "zero current"},
             {"2A", "", "above 1 A"},
             {"1.5", "", "above 1 A"},
             {"0.1uA", "", "too small"},
             {"20 MA", "", "not a current"},
             {"20kA", "", "not a current"},
         }) {
        const auto read = parseCurrent(c.text);
        EXPECT_EQ(read.ok() ? read.value().decimalText() : "", c.value) << c.text;
        if (!read.ok()) {
            EXPECT_NE(read.refusal().reason.find(c.reason), std::string::npos) << c.text;
        }
    }
    // Ratios come out in lowest terms: 0.2424 is 2424/10000, which divided by 8 gives 303/1250,
    // and 1.5:3.3 is 15/33 or 5/11.
    for (const Read& c : std::vector<Read>{
             {"0.2424", "303/1250"},
             {"8:33", "8/33"},
             {"16:66", "8/33"},
             {"1.5:3.3", "5/11"},
             {"1", "", "not below 1"},
             {"1.2", "", "not below 1"},
             {"33:8", "", "not below 1"},
             {"0", "", "not a ratio"},
             {"0:5", "", "not a ratio"},
             {"-0.5", "", "not a ratio"},
             {":", "", "not a ratio"},
             {"8:", "", "not a ratio"},
             {"0.5x", "", "not a ratio"},
         }) {
        const auto read = parseRatio(c.text);
        EXPECT_EQ(read.ok() ? std::to_string(read.value().numerator) + "/" + std::to_string(read.value().denominator)
                            : "",
                  c.value)
            << c.text;
        if (!read.ok()) {
            EXPECT_NE(read.refusal().reason.find(c.reason), std::string::npos) << c.text;
        }
    }
    // Equal ends make a range, and the low one may be zero, but not both. 1k..2k..3k splits at the
    // first dots, so the high end is the unreadable 2k..3k.
    for (const Read& c : std::vector<Read>{
             {"50k..200k", "50000..200000"},
             {"10k..10k", "10000..10000"},
             {"0..1M", "0..1000000"},
             {"20k..10k", "", "an empty range"},
             {"0..0", "", "a range of zero ohms"},
             {"50k", "", "not a range"},
             {"50k..", "", "the high end"},
             {"..50k", "", "the low end"},
             {"1k..2k..3k", "", "the high end"},
         }) {
        const auto read = parseRange(c.text);
        EXPECT_EQ(read.ok() ? read.value().low.decimalText() + ".." + read.value().high.decimalText() : "", c.value)
            << c.text;
        if (!read.ok()) {
            EXPECT_NE(read.refusal().reason.find(c.reason), std::string::npos) << c.text;
        }
    }
    // The prefix keeps the number in these cases between 1 and 1000: 8 x 10^-1 V is shown as 800
    // mV and 15 x 10^-5 A as 150 µA.
    EXPECT_EQ(quantityText(Quantity::of(33, -1), "V"), "3.3 V");
    EXPECT_EQ(quantityText(Quantity::of(8, -1), "V"), "800 mV");
    EXPECT_EQ(quantityText(Quantity::of(15, -5), "A"), "150 µA");
    EXPECT_EQ(quantityText(Quantity::of(15, 2), "V"), "1.5 kV");
}

} // namespace
} // namespace ohm::colourcode
