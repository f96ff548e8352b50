/*
 * Checks bestWays by comparing its list with one made the slow way. BruteForce turns the target
 * and the parts into whole numbers of one common unit, works out each circuit of up to four parts
 * as an exact fraction and ranks them with ranksBefore; expectSameAsBruteForce then compares both
 * lists as text. The other tests hold hand-worked answers for exact ways, rounding and refusals,
 * and check the values that seriesValues lists.
 */
#include "colourcode/Combine.h"

#include "colourcode/BruteForceNumbers.h"
#include "colourcode/Notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace ohm::colourcode {
namespace {

// The error |x - t| as a ratio.
BigRatio errorOf(const BigRatio& x, const Big& target) {
    // With x = n/d the error is |n - target x d| / d, so nothing is rounded. The smaller is taken
    // from the larger, which drops the sign: 2/3 against 1 gives (3 - 2)/3 = 1/3.
    const Big scaled = target * x.denominator;
    return {x.numerator < scaled ? scaled - x.numerator : x.numerator - scaled, x.denominator};
}

// One circuit met in the search; its parts stand in the order of the letters in the arrangement's
// formula.
struct Listed {
    Arrangement arrangement;
    std::vector<std::size_t> parts; // indices into the sorted values
    BigRatio error;
};

// Ranked by error, then fewer parts, then the arrangements' order, then the parts' values.
bool ranksBefore(const Listed& x, const Listed& y) {
    // Cross-multiplied instead of divided, so equal errors tie exactly even in different terms:
    // 1/3 and 2/6 give 6 and 6, and the part count decides.
    const Big left = x.error.numerator * y.error.denominator;
    const Big right = y.error.numerator * x.error.denominator;
    if (left != right) return left < right;
    if (x.parts.size() != y.parts.size()) return x.parts.size() < y.parts.size();
    if (x.arrangement != y.arrangement) return x.arrangement < y.arrangement;
    // The indices point into sorted, distinct values, so comparing them compares the values, from
    // the first part on.
    return x.parts < y.parts;
}

// Every way there is, each computed from its circuit, in integers of the smallest figure.
class BruteForce {
public:
    // Sorting has to come before unique, which drops only neighbouring duplicates, and both before
    // units_ is filled, so that units_[i] stands for values_[i].
    BruteForce(const Resistance& target, std::vector<Resistance> values) : values_(std::move(values)) {
        std::sort(values_.begin(), values_.end());
        values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
        // The unit is the smallest power of ten used by the target or a part, so that each becomes
        // a whole number: 47 x 10^2 in a unit of 10^-1 takes three steps to 47000. The scaling is
        // done in 64 bits, so the sizes must not lie too far apart.
        int unit = target.exponent();
        for (const Resistance& value : values_) unit = std::min(unit, value.exponent());
        const auto units = [unit](const Resistance& value) {
            std::uint64_t scaled = value.significand();
            for (int i = unit; i < value.exponent(); ++i) scaled *= 10;
            return Big::of(scaled);
        };
        target_ = units(target);
        for (const Resistance& value : values_) units_.push_back(BigRatio{units(value), Big::of(1)});
    }

    // The first `count` of every way of up to `maxParts` parts.
    std::vector<Listed> ranked(int maxParts, std::size_t count) const {
        std::vector<Listed> all;
        const std::size_t n = units_.size();
        for (std::size_t a = 0; a < n; ++a) {
            const BigRatio& x = units_[a];
            add(all, Arrangement::single, {a}, x);
            if (maxParts < 2) continue;
            // b starts at a because swapping the two parts changes neither circuit, while the same
            // value may be used twice. Two values give 2 single parts and 3 pairs, each pair in
            // series and in parallel: 8 ways.
            for (std::size_t b = a; b < n; ++b) {
                const BigRatio& y = units_[b];
                add(all, Arrangement::series, {a, b}, inSeries(x, y));
                add(all, Arrangement::parallel, {a, b}, inParallel(x, y));
                if (maxParts >= 3) addThreeAndFour(all, a, b, maxParts);
            }
        }
        // partial_sort needs its middle inside the list, and a stock of one value gives fewer ways
        // than a count of 5. The sort is not stable, but each way is added once, so ranksBefore
        // finds no two equal.
        count = std::min(count, all.size());
        std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count), all.end(), ranksBefore);
        all.resize(count);
        return all;
    }

    const std::vector<Resistance>& values() const { return values_; }

private:
    void add(std::vector<Listed>& all, Arrangement arrangement, std::vector<std::size_t> parts,
             const BigRatio& value) const {
        all.push_back({arrangement, std::move(parts), errorOf(value, target_)});
    }

    // Every way of three parts starting with the pair a, b, and of four with maxParts 4.
    void addThreeAndFour(std::vector<Listed>& all, std::size_t a, std::size_t b, int maxParts) const {
        const BigRatio &x = units_[a], &y = units_[b];
        for (std::size_t c = 0; c < units_.size(); ++c) {
            const BigRatio& z = units_[c];
            // In series3 and parallel3 all three parts are interchangeable, so only a <= b <= c is
            // added. In the two below, c has a place of its own and takes each value: (1 + 2) ‖ 3
            // and (1 + 3) ‖ 2 are different circuits.
            if (c >= b) {
                add(all, Arrangement::series3, {a, b, c}, inSeries(inSeries(x, y), z));
                add(all, Arrangement::parallel3, {a, b, c}, inParallel(inParallel(x, y), z));
            }
            add(all, Arrangement::seriesInParallel, {a, b, c}, inParallel(inSeries(x, y), z));
            add(all, Arrangement::parallelInSeries, {a, b, c}, inSeries(inParallel(x, y), z));
            if (maxParts < 4) continue;
            for (std::size_t d = 0; d < units_.size(); ++d) addFour(all, a, b, c, d);
        }
    }

    // Every way of four parts a, b, c, d, each once.
    void addFour(std::vector<Listed>& all, std::size_t a, std::size_t b, std::size_t c, std::size_t d) const {
        const BigRatio &x = units_[a], &y = units_[b], &z = units_[c], &w = units_[d];
        const BigRatio sum = inSeries(x, y), both = inParallel(x, y);
        if (c >= b && d >= c) {
            add(all, Arrangement::series4, {a, b, c, d}, inSeries(inSeries(sum, z), w));
            add(all, Arrangement::parallel4, {a, b, c, d}, inParallel(inParallel(both, z), w));
        }
        // Here c and d can be swapped with each other, as a and b can, but not across the two
        // pairs.
        if (d >= c) {
            add(all, Arrangement::parallelPlusTwo, {a, b, c, d}, inSeries(both, inSeries(z, w)));
            add(all, Arrangement::seriesByTwo, {a, b, c, d}, inParallel(sum, inParallel(z, w)));
            // These two pairs can also change places as wholes, so the lesser comes first: (0, 1)
            // with (0, 2) is added, (0, 2) with (0, 1) is not.
            if (std::pair{a, b} <= std::pair{c, d}) {
                add(all, Arrangement::parallelPairs, {a, b, c, d}, inSeries(both, inParallel(z, w)));
                add(all, Arrangement::seriesPairs, {a, b, c, d}, inParallel(sum, inSeries(z, w)));
            }
        }
        // c and d have different places in these circuits, so both orders count.
        add(all, Arrangement::seriesParallelPlus, {a, b, c, d}, inSeries(inParallel(sum, z), w));
        add(all, Arrangement::parallelSeriesBy, {a, b, c, d}, inParallel(inSeries(both, z), w));
        // a, b and c are interchangeable here and d stands apart.
        if (c >= b) {
            add(all, Arrangement::parallel3Plus, {a, b, c, d}, inSeries(inParallel(both, z), w));
            add(all, Arrangement::series3By, {a, b, c, d}, inParallel(inSeries(sum, z), w));
        }
    }

    std::vector<Resistance> values_;
    std::vector<BigRatio> units_;
    Big target_;
};

// A text that cannot be read fails the test but gives a default value, and the test runs on;
// ASSERT cannot be used in a function that returns a value.
Resistance ohms(std::string_view text) {
    const auto value = parseResistance(text);
    EXPECT_TRUE(value.ok()) << text;
    return value.ok() ? value.value() : Resistance{};
}

std::string describedWay(Arrangement arrangement, const std::vector<Resistance>& parts) {
    std::string text(arrangementFormula(arrangement));
    for (const Resistance& part : parts) {
        text += ' ';
        text += part.decimalText();
    }
    return text;
}

// For 1 to `most` parts, the list is the head of the complete ranking.
void expectSameAsBruteForce(const Resistance& target, const std::vector<Resistance>& stock, std::size_t count,
                            int most = 3) {
    const BruteForce brute(target, stock);
    for (int parts = 1; parts <= most; ++parts) {
        std::vector<std::string> expected;
        for (const Listed& listed : brute.ranked(parts, count)) {
            std::vector<Resistance> values;
            // The indices refer to the sorted copy inside brute, not to stock, which may be
            // unsorted and hold duplicates.
            for (std::size_t part : listed.parts) values.push_back(brute.values()[part]);
            expected.push_back(describedWay(listed.arrangement, values));
        }
        const auto ways = bestWays(target, stock, parts, count);
        ASSERT_TRUE(ways.ok()) << ways.refusal().reason;
        std::vector<std::string> got;
        for (const Way& way : ways.value()) got.push_back(describedWay(way.arrangement, way.parts));
        EXPECT_EQ(got, expected) << "target " << target.decimalText() << ", " << parts << " parts";
    }
}

struct Searched {
    std::string name;
    std::vector<Resistance> stock;
};

// The list is the head of the complete ranking, on series and random stocks, for targets on
// members, between them, beyond the ends and where many ways tie.
TEST(Combine, ListsTheBestOfEveryWayThereIs) {
    std::vector<Searched> stocks{
        {"E6 1 Ω..10 MΩ", seriesValues(Series::e6)},
        {"E12 10 Ω..100 kΩ", seriesValues(Series::e12, ohms("10"), ohms("100k"))},
    };
    std::mt19937 random(20261224);
    for (std::size_t size : {1u, 2u, 7u, 25u, 40u}) {
        std::vector<Resistance> stock;
        for (std::size_t i = 0; i < size; ++i) {
            // Two or three figures anywhere from 0.1 Ω to 10 MΩ.
            const std::uint64_t figures = 10 + random() % 990;
            stock.push_back(Resistance::of(figures, static_cast<int>(random() % 8) - 3));
        }
        stocks.push_back({"random " + std::to_string(size), stock});
    }
    for (const Searched& searched : stocks) {
        SCOPED_TRACE(searched.name);
        // On the E6 set, 20M lies above the highest part, yet 10M + 10M makes it exactly; 0.1 lies
        // below the lowest, and three 1 Ω parts in parallel come nearest, at a third of an ohm.
        for (const std::string target : {"4K8", "1K", "0.1", "20M", "7.77"}) {
            expectSameAsBruteForce(ohms(target), searched.stock, 5);
        }
        expectSameAsBruteForce(ohms("1234"), searched.stock, 40);
    }
}

// Four parts: the same on small sets, where every way there is can be listed, with a count that
// reaches far down the ranking and targets where many ways tie.
TEST(Combine, ListsTheBestOfEveryWayOfFourParts) {
    std::vector<Searched> stocks{
        {"E3 10 Ω..1 kΩ", seriesValues(Series::e3, ohms("10"), ohms("1k"))},
        {"E6 100 Ω..1 kΩ", seriesValues(Series::e6, ohms("100"), ohms("1k"))},
    };
    std::mt19937 random(20270102);
    for (std::size_t size : {1u, 3u, 6u}) {
        std::vector<Resistance> stock;
        for (std::size_t i = 0; i < size; ++i) {
            // The target 7.77 brings the unit down to 10^-2 and no part exceeds 9.99 MΩ, or
            // 999,000,000 units: nine figures, within the ten allowed for four parts.
            stock.push_back(Resistance::of(10 + random() % 990, static_cast<int>(random() % 6) - 1));
        }
        stocks.push_back({"random " + std::to_string(size), stock});
    }
    for (const Searched& searched : stocks) {
        SCOPED_TRACE(searched.name);
        for (const std::string target : {"4K8", "1K", "33", "7.77"}) {
            expectSameAsBruteForce(ohms(target), searched.stock, 5, 4);
        }
        expectSameAsBruteForce(ohms("470"), searched.stock, 60, 4);
    }
}

// 0.1 + 0.2 is 0.30000000000000004 in floating point: the exact ways stay exact and first.
TEST(Combine, ExactWaysAreNotLostToRounding) {
    const std::vector<Resistance> stock{ohms("0.1"), ohms("0.2"), ohms("0.3"), ohms("0.6")};
    // Seven ways are exact and eight are asked for, so an inexact one must follow and the exact
    // ones cannot have been cut short. The last two expected share an arrangement and are ordered
    // by their parts, 0.2 before 0.3.
    const auto ways = bestWays(ohms("0.3"), stock, 3, 8);
    ASSERT_TRUE(ways.ok());
    std::vector<std::string> exact;
    for (const Way& way : ways.value()) {
        if (way.errorPercent.significand == 0) exact.push_back(describedWay(way.arrangement, way.parts));
    }
    EXPECT_EQ(exact, (std::vector<std::string>{"a 0.3", "a + b 0.1 0.2", "a ‖ b 0.6 0.6", "a + b + c 0.1 0.1 0.1",
                                               "(a + b) ‖ c 0.3 0.3 0.6", "(a ‖ b) + c 0.2 0.2 0.2",
                                               "(a ‖ b) + c 0.3 0.6 0.1"}));
}

struct Made {
    std::string target;
    std::vector<std::string> stock;
    int parts;
    std::string formula;
    std::string ohms;
    bool ohmsExact;
    std::string errorPercent;
    bool errorExact;
};

// What a way says about itself: the value made and its error, rounded half up, and whether
// exactly.
TEST(Combine, TellsTheValueMadeAndItsError) {
    // 1K ‖ 2K is 2000/3, shown as 666.667 to six figures, and its error against 666 is 0.1001 %,
    // shown as 0.1 to three. 1000.005 goes up to 1000.01 while 1000.0045 goes down to 1000; both
    // values are marked inexact although their errors are exact.
    const std::vector<Made> cases{
        {"666", {"1K", "2K"}, 2, "a ‖ b", "666.667", false, "0.1", false},
        {"687.5", {"1K", "2K2"}, 2, "a ‖ b", "687.5", true, "0", true},
        {"4K8", {"4K7", "100"}, 2, "a + b", "4800", true, "0", true},
        {"4K8", {"4K7"}, 1, "a", "4700", true, "-2.08", false},
        {"1", {"3"}, 1, "a", "3", true, "200", true},
        {"333.334", {"1K"}, 3, "a ‖ b ‖ c", "333.333", false, "-0.0002", false},
        {"1", {"999999.999"}, 1, "a", "1000000", false, "100000000", false},
        {"1000", {"1000.0045"}, 1, "a", "1000", false, "0.00045", true},
        {"1000", {"1000.005"}, 1, "a", "1000.01", false, "0.0005", true},
    };
    for (const Made& c : cases) {
        std::vector<Resistance> stock;
        for (const std::string& part : c.stock) stock.push_back(ohms(part));
        const auto ways = bestWays(ohms(c.target), stock, c.parts, 1);
        ASSERT_TRUE(ways.ok()) << c.target << ": " << ways.refusal().reason;
        const Way& way = ways.value().front();
        EXPECT_EQ(arrangementFormula(way.arrangement), c.formula) << c.target;
        EXPECT_EQ(way.ohms.text(), c.ohms) << c.target;
        EXPECT_EQ(way.ohms.exact, c.ohmsExact) << c.target;
        EXPECT_EQ(way.errorPercent.text(), c.errorPercent) << c.target;
        EXPECT_EQ(way.errorPercent.exact, c.errorExact) << c.target;
    }
}

// reason is a fragment looked for in the message, so the words around it may change.
struct Refused {
    std::string target;
    std::vector<std::string> stock;
    int parts;
    std::size_t count;
    std::string reason;
};

TEST(Combine, RefusesWhatItCannotSearch) {
    // The span runs from the finest decimal place to the highest figure. 1.234 with 10M takes
    // 10^10 units of 0.001, eleven figures, one too many for four parts; 0.001 with 1G takes
    // 10^12, thirteen figures against twelve.
    const std::vector<Refused> cases{
        {"0", {"1K"}, 2, 5, "a target of zero ohms"},
        {"1K", {"1K"}, 5, 5, "1, 2, 3 or 4 parts"},
        {"1K", {"1K"}, 0, 5, "1, 2, 3 or 4 parts"},
        {"1.234", {"1K", "10M"}, 4, 5, "with four parts, the target and the parts span more than 10 figures"},
        {"1K", {"1K"}, 2, 0, "1 to 1000 ways"},
        {"1K", {"1K"}, 2, 1001, "1 to 1000 ways"},
        {"1K", {}, 2, 5, "no parts"},
        {"1K", {"1K", "0"}, 2, 5, "a zero-ohm part"},
        {"1K", {"0.001", "1G"}, 2, 5, "span more than 12 figures"},
        {"1.0000000001", {"100"}, 2, 5, "span more than 12 figures"},
    };
    for (const Refused& c : cases) {
        std::vector<Resistance> stock;
        for (const std::string& part : c.stock) stock.push_back(ohms(part));
        const auto ways = bestWays(ohms(c.target), stock, c.parts, c.count);
        ASSERT_FALSE(ways.ok()) << c.target;
        EXPECT_NE(ways.refusal().reason.find(c.reason), std::string::npos) << c.target << ": " << ways.refusal().reason;
    }
    // The entries are all the same 1 kΩ, so the limit is on the length of the list, not on the
    // number of different values.
    EXPECT_FALSE(bestWays(ohms("1K"), std::vector<Resistance>(maxStock + 1, ohms("1K")), 2, 5).ok());
    EXPECT_TRUE(bestWays(ohms("1K"), seriesValues(Series::e192), 4, 1).ok());
    std::vector<Resistance> many;
    // Distinct values from 10.00 Ω up in steps of 0.01, until there is one more than allowed: at a
    // limit of 1400 the last is 24.00 Ω.
    for (std::uint64_t figures = 1000; many.size() <= maxStockForFour; ++figures)
        many.push_back(Resistance::of(figures, -2));
    const auto tooMany = bestWays(ohms("1K"), many, 4, 5);
    ASSERT_FALSE(tooMany.ok());
    EXPECT_EQ(tooMany.refusal().reason,
              "four parts are searched among at most 1400 values (any series, or a list of up "
              "to as many), not 1401; give 3 parts or fewer values");
    // Just inside the span: 10^11 milliohms.
    EXPECT_TRUE(bestWays(ohms("0.001"), std::vector<Resistance>{ohms("100M")}, 3, 5).ok());
}

TEST(Combine, SeriesValuesAcrossTheirRange) {
    const auto e24 = seriesValues(Series::e24);
    // Seven decades of 24 values and the closing 10 MΩ: 7 x 24 + 1 = 169. In the same way E192
    // gives 7 x 192 + 1 = 1345.
    ASSERT_EQ(e24.size(), 169u);
    EXPECT_EQ(e24.front(), ohms("1"));
    EXPECT_EQ(e24.back(), ohms("10M"));
    EXPECT_EQ(seriesValues(Series::e192).size(), 1345u);
    EXPECT_EQ(seriesValues(Series::e12, ohms("4K7"), ohms("10K")).size(), 5u); // 4k7 5k6 6k8 8k2 10k
    // Ends given the wrong way round are not swapped; the list is empty.
    EXPECT_TRUE(seriesValues(Series::e12, ohms("10K"), ohms("4K7")).empty());
    EXPECT_TRUE(std::is_sorted(e24.begin(), e24.end()));
}

} // namespace
} // namespace ohm::colourcode
