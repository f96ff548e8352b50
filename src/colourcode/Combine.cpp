#include "colourcode/Combine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ohm::colourcode {
namespace {

// Every value (parts and target) is an integer count of the smallest figure among them, at most
// 10^maxFigures. With a, b, c, t <= V = 10^12:
//   a value's numerator P <= max(abc, ab + bc + ca) <= V^3 = 10^36, its denominator Q <= 3V^2;
//   t Q <= 3V^3 = 3 x 10^36 and |P - t Q| <= 3 x 10^36, below 2^127 (1.7 x 10^38);
//   two errors are compared as |P1 - t Q1| Q2 against |P2 - t Q2| Q1 <= 9 x 10^60, below 2^256;
//   a value P / Q and a relative error |P - t Q| / (t Q) are below 3V + 1, within 64 bits.
constexpr int maxFigures = 12;
// With four parts a value's numerator reaches V^4 (a ‖ b ‖ c ‖ d) and its denominator 4V^3:
// with V <= 10^9, |P - t Q| <= 4 x 10^36 stays within 127 bits and a comparison of errors below
// 2^256.
constexpr std::uint64_t maxFourPartUnits = 1'000'000'000;

struct Fraction final {
    Int128 numerator;
    Int128 denominator;
};

// An arrangement's value from its parts, c being the one searched for.
Fraction exactValue(Arrangement arrangement, Int128 a, Int128 b, Int128 c) {
    switch (arrangement) {
    case Arrangement::single: return {c, 1};
    case Arrangement::series: return {a + c, 1};
    case Arrangement::parallel: return {a * c, a + c};
    case Arrangement::series3: return {a + b + c, 1};
    case Arrangement::parallel3: return {a * b * c, a * b + b * c + c * a};
    case Arrangement::seriesInParallel: return {(a + b) * c, a + b + c};
    case Arrangement::parallelInSeries: return {a * b + (a + b) * c, a + b};
    default: break; // four parts: exactValue4
    }
    return {0, 1};
}

// A four-part arrangement's value from its parts a, b, c, d in formula order.
Fraction exactValue4(Arrangement arrangement, Int128 a, Int128 b, Int128 c, Int128 d) {
    switch (arrangement) {
    case Arrangement::series4: return {a + b + c + d, 1};
    case Arrangement::parallel4: return {a * b * c * d, a * b * c + a * b * d + a * c * d + b * c * d};
    case Arrangement::parallelPlusTwo: return {a * b + (c + d) * (a + b), a + b};
    case Arrangement::seriesByTwo: return {(a + b) * c * d, (a + b) * (c + d) + c * d};
    case Arrangement::parallelPairs: return {a * b * (c + d) + c * d * (a + b), (a + b) * (c + d)};
    case Arrangement::seriesPairs: return {(a + b) * (c + d), a + b + c + d};
    case Arrangement::seriesParallelPlus: return {(a + b) * c + d * (a + b + c), a + b + c};
    case Arrangement::parallelSeriesBy: {
        const Int128 top = a * b + c * (a + b);
        return {top * d, top + d * (a + b)};
    }
    case Arrangement::parallel3Plus: return {a * b * c + d * (a * b + b * c + c * a), a * b + b * c + c * a};
    case Arrangement::series3By: return {(a + b + c) * d, a + b + c + d};
    default: break;
    }
    return {0, 1};
}

double approximateValue(Arrangement arrangement, double a, double b, double c) {
    switch (arrangement) {
    case Arrangement::single: return c;
    case Arrangement::series: return a + c;
    case Arrangement::parallel: return a * c / (a + c);
    case Arrangement::series3: return a + b + c;
    case Arrangement::parallel3: return a * b * c / (a * b + b * c + c * a);
    case Arrangement::seriesInParallel: return (a + b) * c / (a + b + c);
    case Arrangement::parallelInSeries: return a * b / (a + b) + c;
    default: break;
    }
    return 0;
}

// A way found, with its exact error |P - t Q| / Q and the same in floating point for a quick
// first look.
struct Candidate final {
    Arrangement arrangement;
    std::array<std::uint32_t, 4> index; // into the sorted values, formula order; unused ones 0
    Fraction value;
    UInt128 errorNumerator;
    double approximate;
    double approximateError;
};

bool better(const Candidate& x, const Candidate& y) {
    const Wide left = multiplied(x.errorNumerator, static_cast<UInt128>(y.value.denominator));
    const Wide right = multiplied(y.errorNumerator, static_cast<UInt128>(x.value.denominator));
    if (left != right) return left < right;
    // The arrangements are in order of their part counts.
    if (x.arrangement != y.arrangement) return x.arrangement < y.arrangement;
    return x.index < y.index;
}

class Search final {
public:
    Search(std::vector<Int128> units, std::vector<double> approximate, Int128 target, std::size_t count)
        : units_(std::move(units)), approximate_(std::move(approximate)), target_(target),
          approximateTarget_(static_cast<double>(target)), count_(count) {}

    void run(int maxParts) {
        const std::uint32_t n = static_cast<std::uint32_t>(units_.size());
        scan(Arrangement::single, 0, 0, 0, lowerBound(Arrangement::single, 0, 0, 0));
        if (maxParts >= 2) {
            for (std::uint32_t i = 0; i < n; ++i) {
                for (Arrangement arrangement : {Arrangement::series, Arrangement::parallel}) {
                    scan(arrangement, i, 0, i, lowerBound(arrangement, i, 0, i));
                }
            }
        }
        if (maxParts >= 3) {
            for (std::uint32_t i = 0; i < n; ++i) {
                for (Arrangement arrangement : {Arrangement::series3, Arrangement::parallel3,
                                                Arrangement::seriesInParallel, Arrangement::parallelInSeries}) {
                    const bool symmetric = arrangement == Arrangement::series3 || arrangement == Arrangement::parallel3;
                    // The value rises with b and with c, so the first c that reaches the target
                    // only moves down as b rises.
                    std::uint32_t crossing = n;
                    for (std::uint32_t j = i; j < n; ++j) {
                        const std::uint32_t low = symmetric ? j : 0;
                        crossing = std::max(crossing, low);
                        while (crossing > low && reaches(arrangement, i, j, crossing - 1)) --crossing;
                        scan(arrangement, i, j, low, crossing);
                    }
                }
            }
        }
    }

    // Four parts, met in the middle: every four-part arrangement is two halves joined in series
    // or in parallel, a two-part value with another (a pair with a pair), or a pair inside an
    // arrangement with two single parts. The pairs are sorted by value; for each outer half the
    // value rises with the inner pair, so a binary search finds where it crosses the target, and
    // the walk outwards ends where a way is clearly worse than the last listed.
    void runFour() {
        const std::uint32_t n = static_cast<std::uint32_t>(units_.size());
        std::vector<Pair> sums, parallels;
        sums.reserve(static_cast<std::size_t>(n) * (n + 1) / 2);
        parallels.reserve(sums.capacity());
        for (std::uint32_t i = 0; i < n; ++i) {
            for (std::uint32_t j = i; j < n; ++j) {
                const double a = approximate_[i], b = approximate_[j];
                sums.push_back({a + b, i, j});
                parallels.push_back({a * b / (a + b), i, j});
            }
        }
        sortExactly(sums, Arrangement::series);
        sortExactly(parallels, Arrangement::parallel);
        joinPairs(sums, parallels);
        nestPairs(sums, parallels);
    }

    const std::vector<Candidate>& best() const { return best_; }

private:
    struct Pair {
        double approximate;
        std::uint32_t first;
        std::uint32_t second;
    };

    Fraction pairValue(const Pair& pair, Arrangement arrangement) const {
        return exactValue(arrangement, units_[pair.first], 0, units_[pair.second]);
    }

    // A pair with a pair: the four-part arrangements that join two halves.
    void joinPairs(const std::vector<Pair>& sums, const std::vector<Pair>& parallels) {
        struct Join {
            Arrangement arrangement;
            const std::vector<Pair>* outer;
            const std::vector<Pair>* inner;
            bool inSeries;
        };
        const Join joins[] = {
            {Arrangement::series4, &sums, &sums, true},
            {Arrangement::parallel4, &parallels, &parallels, false},
            {Arrangement::parallelPlusTwo, &parallels, &sums, true},
            {Arrangement::seriesByTwo, &sums, &parallels, false},
            {Arrangement::parallelPairs, &parallels, &parallels, true},
            {Arrangement::seriesPairs, &sums, &sums, false},
        };
        for (const Join& join : joins) {
            const bool same = join.outer == join.inner;
            for (std::size_t x = 0; x < join.outer->size(); ++x) {
                const Pair& outer = (*join.outer)[x];
                const double value = outer.approximate;
                // The inner value that would make the target.
                double wanted = join.inSeries ? approximateTarget_ - value
                                              : value * approximateTarget_ / (value - approximateTarget_);
                if (!join.inSeries && value <= approximateTarget_) wanted = std::numeric_limits<double>::infinity();
                const std::size_t begin = same ? x : 0;
                walk(
                    *join.inner, begin, wanted,
                    [&](const Pair& inner) {
                        return std::array<std::uint32_t, 4>{outer.first, outer.second, inner.first, inner.second};
                    },
                    join.arrangement);
            }
        }
    }

    // The value the pair inside a nest must have for the target t, with its single parts c and d.
    static double nestedWanted(Arrangement arrangement, double c, double d, double t) {
        double wanted = std::numeric_limits<double>::infinity();
        switch (arrangement) {
        case Arrangement::seriesParallelPlus: // X ‖ c = t - d
        case Arrangement::parallel3Plus:
            if (t <= d) {
                wanted = 0;
            } else if (t - d < c) {
                wanted = (t - d) * c / (c - (t - d));
            }
            break;
        default: // X + c = t d / (d - t)
            if (d > t) wanted = t * d / (d - t) - c;
            break;
        }
        return wanted < 0 ? 0 : wanted;
    }

    // A pair inside an arrangement with two single parts c and d.
    void nestPairs(const std::vector<Pair>& sums, const std::vector<Pair>& parallels) {
        const std::uint32_t n = static_cast<std::uint32_t>(units_.size());
        struct Nest {
            Arrangement arrangement;
            const std::vector<Pair>* inner;
        };
        const Nest nests[] = {
            {Arrangement::seriesParallelPlus, &sums},
            {Arrangement::parallelSeriesBy, &parallels},
            {Arrangement::parallel3Plus, &parallels},
            {Arrangement::series3By, &sums},
        };
        for (const Nest& nest : nests) {
            for (std::uint32_t k = 0; k < n; ++k) {
                for (std::uint32_t l = 0; l < n; ++l) {
                    const double c = approximate_[k], d = approximate_[l], t = approximateTarget_;
                    const double wanted = nestedWanted(nest.arrangement, c, d, t);
                    walk(
                        *nest.inner, 0, wanted,
                        [&](const Pair& inner) {
                            return std::array<std::uint32_t, 4>{inner.first, inner.second, k, l};
                        },
                        nest.arrangement);
                }
            }
        }
    }

    // Sorted in floating point, then put in exact order: only neighbours nearly equal move.
    void sortExactly(std::vector<Pair>& pairs, Arrangement arrangement) const {
        std::sort(pairs.begin(), pairs.end(),
                  [](const Pair& x, const Pair& y) { return x.approximate < y.approximate; });
        const auto less = [&](const Pair& x, const Pair& y) {
            const Fraction u = pairValue(x, arrangement), v = pairValue(y, arrangement);
            return u.numerator * v.denominator < v.numerator * u.denominator;
        };
        for (std::size_t i = 1; i < pairs.size(); ++i) {
            for (std::size_t k = i; k > 0 && less(pairs[k], pairs[k - 1]); --k) std::swap(pairs[k], pairs[k - 1]);
        }
    }

    // From where `inner` crosses `wanted` outwards, within [begin, end), offering each way the
    // parts make.
    template <typename Parts>
    void walk(const std::vector<Pair>& inner, std::size_t begin, double wanted, Parts&& parts,
              Arrangement arrangement) {
        const auto start = std::lower_bound(inner.begin() + static_cast<std::ptrdiff_t>(begin), inner.end(), wanted,
                                            [](const Pair& pair, double value) { return pair.approximate < value; });
        const std::size_t crossing = static_cast<std::size_t>(start - inner.begin());
        for (std::size_t k = crossing; k < inner.size(); ++k) {
            if (!offerFour(arrangement, parts(inner[k]))) break;
        }
        for (std::size_t k = crossing; k > begin; --k) {
            if (!offerFour(arrangement, parts(inner[k - 1]))) break;
        }
    }

    // The parts in the order the formula's symmetries allow (see Way).
    static std::array<std::uint32_t, 4> canonical(Arrangement arrangement, std::array<std::uint32_t, 4> index) {
        switch (arrangement) {
        case Arrangement::series4:
        case Arrangement::parallel4: std::sort(index.begin(), index.end()); break;
        case Arrangement::parallel3Plus:
        case Arrangement::series3By: std::sort(index.begin(), index.begin() + 3); break;
        case Arrangement::parallelPairs:
        case Arrangement::seriesPairs:
            if (std::pair{index[2], index[3]} < std::pair{index[0], index[1]}) {
                std::swap(index[0], index[2]);
                std::swap(index[1], index[3]);
            }
            break;
        default: break;
        }
        return index;
    }

    // Whether the walk goes on: the way is not clearly worse than the last listed (the exact
    // comparison decides the list; a way found twice is listed once).
    bool offerFour(Arrangement arrangement, const std::array<std::uint32_t, 4>& found) {
        const std::array<std::uint32_t, 4> index = canonical(arrangement, found);
        const Fraction value =
            exactValue4(arrangement, units_[index[0]], units_[index[1]], units_[index[2]], units_[index[3]]);
        const double approximate = static_cast<double>(value.numerator) / static_cast<double>(value.denominator);
        const double error = std::fabs(approximate - approximateTarget_);
        if (clearlyWorse(approximate, error)) return false;
        const Candidate candidate = withExactError({arrangement, index, value, 0, approximate, error});
        if (best_.size() == count_ && !better(candidate, best_.back())) return true;
        for (const Candidate& listed : best_) {
            if (listed.arrangement == arrangement && listed.index == index) return true;
        }
        list(candidate);
        return true;
    }

    // Floating point is within a few units of 10^-16 of the exact errors; only a way clearly
    // worse than the last listed of a full list is turned away without exact arithmetic.
    bool clearlyWorse(double approximate, double error) const {
        if (best_.size() != count_) return false;
        const Candidate& last = best_.back();
        const double margin = 1e-12 * (approximate + last.approximate + 2 * approximateTarget_);
        return error > last.approximateError + margin;
    }

    Candidate withExactError(Candidate candidate) const {
        const Int128 difference = candidate.value.numerator - target_ * candidate.value.denominator;
        candidate.errorNumerator = static_cast<UInt128>(difference < 0 ? -difference : difference);
        return candidate;
    }

    // Into the list in its place, the last of a full list making room.
    void list(const Candidate& candidate) {
        if (best_.size() == count_) best_.pop_back();
        best_.insert(std::upper_bound(best_.begin(), best_.end(), candidate, better), candidate);
    }

    bool reaches(Arrangement arrangement, std::uint32_t i, std::uint32_t j, std::uint32_t k) const {
        const Fraction value = exactValue(arrangement, units_[i], units_[j], units_[k]);
        return value.numerator >= target_ * value.denominator;
    }

    // The first c from `low` whose value reaches the target.
    std::uint32_t lowerBound(Arrangement arrangement, std::uint32_t i, std::uint32_t j, std::uint32_t low) const {
        std::uint32_t high = static_cast<std::uint32_t>(units_.size());
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            if (reaches(arrangement, i, j, middle)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }

    // From the crossing outwards: on each side the error grows with the distance, so each walk
    // ends at the first way that does not make the list.
    void scan(Arrangement arrangement, std::uint32_t i, std::uint32_t j, std::uint32_t low, std::uint32_t crossing) {
        for (std::uint32_t k = crossing; k < units_.size() && offer(arrangement, i, j, k); ++k) {}
        for (std::uint32_t k = crossing; k > low && offer(arrangement, i, j, k - 1); --k) {}
    }

    bool offer(Arrangement arrangement, std::uint32_t i, std::uint32_t j, std::uint32_t k) {
        const double approximate = approximateValue(arrangement, approximate_[i], approximate_[j], approximate_[k]);
        const double error = std::fabs(approximate - approximateTarget_);
        if (clearlyWorse(approximate, error)) return false;
        const Candidate candidate =
            withExactError({arrangement, indices(arrangement, i, j, k),
                            exactValue(arrangement, units_[i], units_[j], units_[k]), 0, approximate, error});
        if (best_.size() == count_ && !better(candidate, best_.back())) return false;
        list(candidate);
        return true;
    }

    static std::array<std::uint32_t, 4> indices(Arrangement arrangement, std::uint32_t i, std::uint32_t j,
                                                std::uint32_t k) {
        switch (partCount(arrangement)) {
        case 1: return {k, 0, 0, 0};
        case 2: return {i, k, 0, 0};
        default: return {i, j, k, 0};
        }
    }

    std::vector<Int128> units_;
    std::vector<double> approximate_;
    Int128 target_;
    double approximateTarget_;
    std::size_t count_;
    std::vector<Candidate> best_;
};

} // namespace

std::string_view arrangementFormula(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::single: return "a";
    case Arrangement::series: return "a + b";
    case Arrangement::parallel: return "a ‖ b";
    case Arrangement::series3: return "a + b + c";
    case Arrangement::parallel3: return "a ‖ b ‖ c";
    case Arrangement::seriesInParallel: return "(a + b) ‖ c";
    case Arrangement::parallelInSeries: return "(a ‖ b) + c";
    case Arrangement::series4: return "a + b + c + d";
    case Arrangement::parallel4: return "a ‖ b ‖ c ‖ d";
    case Arrangement::parallelPlusTwo: return "(a ‖ b) + c + d";
    case Arrangement::seriesByTwo: return "(a + b) ‖ c ‖ d";
    case Arrangement::parallelPairs: return "(a ‖ b) + (c ‖ d)";
    case Arrangement::seriesPairs: return "(a + b) ‖ (c + d)";
    case Arrangement::seriesParallelPlus: return "((a + b) ‖ c) + d";
    case Arrangement::parallelSeriesBy: return "((a ‖ b) + c) ‖ d";
    case Arrangement::parallel3Plus: return "(a ‖ b ‖ c) + d";
    case Arrangement::series3By: return "(a + b + c) ‖ d";
    }
    return "";
}

int partCount(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::single: return 1;
    case Arrangement::series:
    case Arrangement::parallel: return 2;
    case Arrangement::series3:
    case Arrangement::parallel3:
    case Arrangement::seriesInParallel:
    case Arrangement::parallelInSeries: return 3;
    default: return 4;
    }
}

Result<std::vector<Way>> bestWays(const Resistance& target, std::span<const Resistance> stock, int maxParts,
                                  std::size_t count, Tolerance tolerance) {
    if (target.isZero()) return Refusal{said("a target of zero ohms: a zero-ohm link makes it")};
    if (maxParts < 1 || maxParts > 4) return Refusal{said("1, 2, 3 or 4 parts")};
    if (count == 0 || count > maxWays) return Refusal{said("1 to %s ways", maxWays)};
    if (stock.empty()) return Refusal{said("no parts to make the value from")};
    if (stock.size() > maxStock) return Refusal{said("more than %s parts to choose from", maxStock)};
    std::vector<Resistance> values(stock.begin(), stock.end());
    for (const Resistance& value : values) {
        if (value.isZero()) return Refusal{said("a zero-ohm part among the parts")};
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());

    // The common unit: the smallest figure written among the values and the target.
    int unit = target.exponent();
    for (const Resistance& value : values) unit = std::min(unit, value.exponent());
    const auto inUnits = [unit](const Resistance& value) -> std::optional<std::uint64_t> {
        const int shift = value.exponent() - unit;
        if (value.magnitude() - unit >= maxFigures) return std::nullopt;
        return value.significand() * powerOfTen(shift);
    };
    const auto targetUnits = inUnits(target);
    if (!targetUnits || !inUnits(values.back())) {
        return Refusal{said("the target and the parts span more than 12 figures, from the largest value down to the "
                            "smallest figure written; leave out figures or parts")};
    }
    if (maxParts == 4) {
        if (values.size() > maxStockForFour) {
            return Refusal{said("four parts are searched among at most %s values (any series, or a list of up to as "
                                "many), not %s; give 3 parts or fewer values",
                                maxStockForFour, values.size())};
        }
        if (*targetUnits > maxFourPartUnits || *inUnits(values.back()) > maxFourPartUnits) {
            return Refusal{said("with four parts, the target and the parts span more than 10 figures, from the largest "
                                "value down to the smallest figure written; leave out figures or parts")};
        }
    }
    std::vector<Int128> units;
    std::vector<double> approximate;
    for (const Resistance& value : values) {
        const std::uint64_t valueUnits = *inUnits(value);
        units.push_back(static_cast<Int128>(valueUnits));
        approximate.push_back(static_cast<double>(valueUnits));
    }

    Search search(std::move(units), std::move(approximate), static_cast<Int128>(*targetUnits), count);
    search.run(std::min(maxParts, 3));
    if (maxParts == 4) search.runFour();

    std::vector<Way> ways;
    for (const Candidate& candidate : search.best()) {
        Way way;
        way.arrangement = candidate.arrangement;
        for (int part = 0; part < partCount(candidate.arrangement); ++part) {
            way.parts.push_back(values[candidate.index[static_cast<std::size_t>(part)]]);
        }
        const auto numerator = static_cast<UInt128>(candidate.value.numerator);
        const auto denominator = static_cast<UInt128>(candidate.value.denominator);
        way.ohms = roundedQuotient(numerator, denominator, unit, combineValueFigures);
        way.errorPercent = roundedQuotient(candidate.errorNumerator, static_cast<UInt128>(*targetUnits) * denominator,
                                           2, combineErrorFigures);
        way.errorPercent.negative = numerator < static_cast<UInt128>(*targetUnits) * denominator;
        // The range: the value to 18 figures, times 1 -+ the tolerance, rounded to 6.
        const std::uint32_t h = std::min<std::uint32_t>(tolerance.hundredthsOfPercent, 10000);
        const RoundedDecimal fine = roundedQuotient(numerator, denominator, unit, 18);
        for (const auto& [end, factor] : {std::pair{&way.low, 10000 - h}, std::pair{&way.high, 10000 + h}}) {
            *end = roundedQuotient(static_cast<UInt128>(fine.significand) * factor, 10000, fine.exponent,
                                   combineValueFigures);
            end->exact = end->exact && fine.exact;
        }
        way.withinTolerance = multiplied(candidate.errorNumerator, 10000) <=
                              multiplied(static_cast<UInt128>(h) * static_cast<UInt128>(*targetUnits), denominator);
        ways.push_back(std::move(way));
    }
    return ways;
}

} // namespace ohm::colourcode
