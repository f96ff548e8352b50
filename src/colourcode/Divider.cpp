#include "colourcode/Divider.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ohm::colourcode {
namespace {

// Every value (parts and the range's ends) is an integer count of the smallest figure among
// them, below V = 10^12; the target is p / q with p, q <= 10^12. A leg is a / b: a part (a <= V,
// b = 1), two in series (a <= 2V) or in parallel (a <= V^2, b <= 2V). With R1 = a / b and
// R2 = c / d the ratio is N / D with N = c b <= 2V^2 and D = a d + c b <= 3V^2; N q and p D stay
// below 10^37, within 127 bits, and every product compared is below 2^256.
constexpr int maxFigures = 12;

struct LegValue final {
    Int128 numerator;
    Int128 denominator;
};

// A leg in a list sorted by value: its arrangement and parts, and its value in floating point.
struct LegEntry final {
    double approximate;
    std::uint32_t first;
    std::uint32_t second;
    Arrangement arrangement;
};

struct Candidate final {
    LegEntry top;
    LegEntry bottom;
    LegValue r1, r2;
    Int128 n, d;            // the ratio N / D
    UInt128 errorNumerator; // |N q - p D|; the error is that over p D
    double approximateError;
};

class Search final {
public:
    Search(const DividerRequest& request, std::vector<Int128> units, Int128 low, Int128 high)
        : request_(request), units_(std::move(units)), low_(low), high_(high),
          p_(static_cast<Int128>(request.target.numerator)), q_(static_cast<Int128>(request.target.denominator)),
          t_(static_cast<double>(request.target.numerator) / static_cast<double>(request.target.denominator)) {}

    void run() {
        std::vector<LegEntry> singles;
        for (std::uint32_t i = 0; i < units_.size(); ++i) {
            singles.push_back({static_cast<double>(units_[i]), i, i, Arrangement::single});
        }
        for (const LegEntry& x : singles) scan(x, true, singles);
        if (request_.maxParts < 3) return;
        std::vector<LegEntry> pairs;
        pairs.reserve(units_.size() * (units_.size() + 1));
        for (std::uint32_t i = 0; i < units_.size(); ++i) {
            for (std::uint32_t j = i; j < units_.size(); ++j) {
                const double a = static_cast<double>(units_[i]), b = static_cast<double>(units_[j]);
                pairs.push_back({a + b, i, j, Arrangement::series});
                pairs.push_back({a * b / (a + b), i, j, Arrangement::parallel});
            }
        }
        // Sorted in floating point, then put in exact order: only neighbours nearly equal move.
        std::sort(pairs.begin(), pairs.end(),
                  [](const LegEntry& x, const LegEntry& y) { return x.approximate < y.approximate; });
        for (std::size_t i = 1; i < pairs.size(); ++i) {
            for (std::size_t k = i; k > 0 && lessThan(pairs[k], pairs[k - 1]); --k) std::swap(pairs[k], pairs[k - 1]);
        }
        for (const LegEntry& x : singles) scan(x, true, pairs);
        for (const LegEntry& x : singles) scan(x, false, pairs);
    }

    const std::vector<Candidate>& best() const { return best_; }

    LegValue valueOf(const LegEntry& leg) const {
        const Int128 a = units_[leg.first], b = units_[leg.second];
        switch (leg.arrangement) {
        case Arrangement::series: return {a + b, 1};
        case Arrangement::parallel: return {a * b, a + b};
        default: return {a, 1};
        }
    }

private:
    bool lessThan(const LegEntry& x, const LegEntry& y) const {
        const LegValue u = valueOf(x), v = valueOf(y);
        return u.numerator * v.denominator < v.numerator * u.denominator;
    }

    Candidate candidate(const LegEntry& top, const LegEntry& bottom) const {
        Candidate c{top, bottom, valueOf(top), valueOf(bottom), 0, 0, 0, 0};
        c.n = c.r2.numerator * c.r1.denominator;
        c.d = c.r1.numerator * c.r2.denominator + c.n;
        const Int128 difference = c.n * q_ - p_ * c.d;
        c.errorNumerator = static_cast<UInt128>(difference < 0 ? -difference : difference);
        const double r1 = top.approximate, r2 = bottom.approximate;
        c.approximateError = std::fabs(r2 / (r1 + r2) - t_);
        return c;
    }

    // The goal's value as a fraction: R1 + R2 = D / (b d), R1 ‖ R2 = a c / D.
    LegValue goalValue(const Candidate& c) const {
        if (request_.goal == DividerGoal::output) return {c.r1.numerator * c.r2.numerator, c.d};
        return {c.d, c.r1.denominator * c.r2.denominator};
    }

    bool withinRange(const Candidate& c, bool checkLow, bool checkHigh) const {
        const LegValue value = goalValue(c);
        if (checkLow && value.numerator < low_ * value.denominator) return false;
        if (checkHigh && value.numerator > high_ * value.denominator) return false;
        return true;
    }

    // Ranked as bestDividers says.
    bool better(const Candidate& x, const Candidate& y) const {
        const Wide left = multiplied(x.errorNumerator, static_cast<UInt128>(y.d));
        const Wide right = multiplied(y.errorNumerator, static_cast<UInt128>(x.d));
        if (left != right) return left < right;
        const int xParts = partCount(x.top.arrangement) + partCount(x.bottom.arrangement);
        const int yParts = partCount(y.top.arrangement) + partCount(y.bottom.arrangement);
        if (xParts != yParts) return xParts < yParts;
        const LegValue gx = goalValue(x), gy = goalValue(y);
        if (request_.goal == DividerGoal::none) {
            // The larger R1 + R2 first.
            const Wide a = multiplied(static_cast<UInt128>(gx.numerator), static_cast<UInt128>(gy.denominator));
            const Wide b = multiplied(static_cast<UInt128>(gy.numerator), static_cast<UInt128>(gx.denominator));
            if (a != b) return a > b;
        } else {
            // |2 value - (low + high)|, nearest the middle first.
            const auto distance = [&](const LegValue& g) {
                const Int128 difference = 2 * g.numerator - (low_ + high_) * g.denominator;
                return static_cast<UInt128>(difference < 0 ? -difference : difference);
            };
            const Wide a = multiplied(distance(gx), static_cast<UInt128>(gy.denominator));
            const Wide b = multiplied(distance(gy), static_cast<UInt128>(gx.denominator));
            if (a != b) return a < b;
        }
        const auto compareLegs = [](const LegValue& u, const LegValue& v) {
            return u.numerator * v.denominator <=> v.numerator * u.denominator;
        };
        if (const auto order = compareLegs(x.r1, y.r1); order != 0) return order < 0;
        if (const auto order = compareLegs(x.r2, y.r2); order != 0) return order < 0;
        if (x.top.arrangement != y.top.arrangement) return x.top.arrangement < y.top.arrangement;
        if (x.bottom.arrangement != y.bottom.arrangement) return x.bottom.arrangement < y.bottom.arrangement;
        return std::tie(x.top.first, x.top.second, x.bottom.first, x.bottom.second) <
               std::tie(y.top.first, y.top.second, y.bottom.first, y.bottom.second);
    }

    // `x` is the bottom part (outerIsBottom) or the top one; the other leg comes from `inner`,
    // sorted: the ratio falls as the top leg rises and rises with the bottom one, and R1 + R2 and
    // R1 ‖ R2 rise with either, so the legs that keep the goal within its range are one stretch
    // of `inner` and the error grows on either side of where the ratio crosses the target.
    void scan(const LegEntry& x, bool outerIsBottom, const std::vector<LegEntry>& inner) {
        const auto make = [&](std::size_t k) {
            return outerIsBottom ? candidate(inner[k], x) : candidate(x, inner[k]);
        };
        const auto firstWhere = [&](auto&& holds) {
            std::size_t low = 0, high = inner.size();
            while (low < high) {
                const std::size_t middle = low + (high - low) / 2;
                if (holds(make(middle))) {
                    high = middle;
                } else {
                    low = middle + 1;
                }
            }
            return low;
        };
        const std::size_t begin = firstWhere([&](const Candidate& c) { return withinRange(c, true, false); });
        const std::size_t end = firstWhere([&](const Candidate& c) { return !withinRange(c, false, true); });
        if (begin >= end) return;
        std::size_t crossing = firstWhere([&](const Candidate& c) {
            const Int128 difference = c.n * q_ - p_ * c.d; // the ratio against the target
            return outerIsBottom ? difference <= 0 : difference >= 0;
        });
        crossing = std::clamp(crossing, begin, end);
        for (std::size_t k = crossing; k < end && offer(make(k)); ++k) {}
        for (std::size_t k = crossing; k > begin && offer(make(k - 1)); --k) {}
    }

    // Whether the walk goes on: a way no worse than the last listed, in floating point with a
    // margin (the exact comparison decides the list).
    bool offer(const Candidate& c) {
        const bool full = best_.size() == request_.count;
        if (full && c.approximateError > best_.back().approximateError + 1e-12 * (1 + t_)) return false;
        if (full && !better(c, best_.back())) return true;
        if (full) best_.pop_back();
        best_.insert(std::upper_bound(best_.begin(), best_.end(), c,
                                      [this](const Candidate& a, const Candidate& b) { return better(a, b); }),
                     c);
        return true;
    }

    const DividerRequest& request_;
    std::vector<Int128> units_;
    Int128 low_, high_;
    Int128 p_, q_;
    double t_;
    std::vector<Candidate> best_;
};

} // namespace

Result<std::vector<Divider>> bestDividers(const DividerRequest& request) {
    if (request.maxParts < 2 || request.maxParts > 3) return Refusal{said("2 or 3 parts")};
    if (request.count == 0 || request.count > maxWays) return Refusal{said("1 to %s ways", maxWays)};
    if (request.stock.empty()) return Refusal{said("no parts to make the divider from")};
    if (request.stock.size() > maxStock) return Refusal{said("more than %s parts to choose from", maxStock)};
    const Ratio& target = request.target;
    if (target.numerator == 0 || target.numerator >= target.denominator || target.denominator > maxRatioTerm) {
        return Refusal{said("a ratio between 0 and 1")};
    }
    std::vector<Resistance> values(request.stock.begin(), request.stock.end());
    for (const Resistance& value : values) {
        if (value.isZero()) return Refusal{said("a zero-ohm part among the parts")};
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());

    int unit = values.front().exponent();
    for (const Resistance& value : values) unit = std::min(unit, value.exponent());
    for (const Resistance& end : {request.range.low, request.range.high}) {
        if (!end.isZero()) unit = std::min(unit, end.exponent());
    }
    const auto inUnits = [unit](const Resistance& value) -> std::optional<Int128> {
        if (value.isZero()) return Int128{0};
        if (value.magnitude() - unit >= maxFigures) return std::nullopt;
        return static_cast<Int128>(value.significand() * powerOfTen(value.exponent() - unit));
    };
    const auto low = inUnits(request.range.low), high = inUnits(request.range.high);
    if (!low || !high || !inUnits(values.back())) {
        return Refusal{said("the parts and the range span more than 12 figures, from the largest value down to the "
                            "smallest figure written; leave out figures or parts")};
    }
    std::vector<Int128> units;
    units.reserve(values.size());
    for (const Resistance& value : values) units.push_back(*inUnits(value));

    Search search(request, units, *low, *high);
    search.run();

    const auto legOf = [&](const LegEntry& entry) {
        Leg leg{entry.arrangement, {values[entry.first]}};
        if (entry.arrangement != Arrangement::single) leg.parts.push_back(values[entry.second]);
        return leg;
    };
    const UInt128 p = target.numerator, q = target.denominator;
    const std::uint32_t h = request.tolerance.hundredthsOfPercent;
    const UInt128 lower = 10000 - std::min<std::uint32_t>(h, 10000), upper = 10000 + h;
    std::vector<Divider> dividers;
    for (const Candidate& c : search.best()) {
        Divider divider;
        divider.top = legOf(c.top);
        divider.bottom = legOf(c.bottom);
        const auto n = static_cast<UInt128>(c.n), d = static_cast<UInt128>(c.d);
        divider.ratio = roundedQuotient(n, d, 0, combineValueFigures);
        divider.errorPercent = roundedQuotient(c.errorNumerator, p * d, 2, combineErrorFigures);
        divider.errorPercent.negative = n * q < p * d;
        const auto ohms = [&](const LegValue& value) {
            return roundedQuotient(static_cast<UInt128>(value.numerator), static_cast<UInt128>(value.denominator), unit,
                                   combineValueFigures);
        };
        divider.topOhms = ohms(c.r1);
        divider.bottomOhms = ohms(c.r2);
        const UInt128 bd = static_cast<UInt128>(c.r1.denominator * c.r2.denominator);
        divider.total = roundedQuotient(d, bd, unit, combineValueFigures);
        divider.output =
            roundedQuotient(static_cast<UInt128>(c.r1.numerator * c.r2.numerator), d, unit, combineValueFigures);
        // R1's share A = a d and R2's C = c b: the ratio is C / (A + C).
        const UInt128 a = d - n, cShare = n;
        const UInt128 lowNumerator = cShare * lower, lowDenominator = cShare * lower + a * upper;
        const UInt128 highNumerator = cShare * upper, highDenominator = cShare * upper + a * lower;
        divider.ratioLow = roundedQuotient(lowNumerator, lowDenominator, 0, combineValueFigures);
        divider.ratioHigh = roundedQuotient(highNumerator, highDenominator, 0, combineValueFigures);
        divider.targetWithin = multiplied(p, lowDenominator) >= multiplied(q, lowNumerator) &&
                               multiplied(p, highDenominator) <= multiplied(q, highNumerator);
        if (request.input) {
            const UInt128 vin = request.input->significand();
            const int exponent = request.input->exponent();
            divider.volts = roundedQuotient(vin * n, d, exponent, combineValueFigures);
            divider.voltsLow = roundedQuotient(vin * lowNumerator, lowDenominator, exponent, combineValueFigures);
            divider.voltsHigh = roundedQuotient(vin * highNumerator, highDenominator, exponent, combineValueFigures);
            divider.current = roundedQuotient(vin * bd, d, exponent - unit, combineErrorFigures);
            const double amperes = timesPowerOfTen(
                static_cast<double>(vin) * static_cast<double>(bd) / static_cast<double>(d), exponent - unit);
            divider.topWatts = amperes * amperes * divider.topOhms.approximate();
            divider.bottomWatts = amperes * amperes * divider.bottomOhms.approximate();
        }
        dividers.push_back(std::move(divider));
    }
    return dividers;
}

} // namespace ohm::colourcode
