/*
 * Works out the series resistor for a string of LEDs and sorts the stock around it. ledResistor
 * refuses unusable requests first, then holds the voltage drop as an integer with a power of ten,
 * from which the ideal resistance, the power and the rating follow. Each nonzero stock value is
 * then placed below, at or above the ideal. These choices compare unrounded products through
 * compareDecimals, so the rounded figures in the answer never decide where a part goes.
 */
#include "colourcode/Led.h"

#include <algorithm>

namespace ohm::colourcode {
namespace {

constexpr int shownFigures = 3;

// The smallest rating whose half is at least significand x 10^exponent watts, exactly.
std::optional<PowerRating> ratingFor(UInt128 significand, int exponent) {
    for (const PowerRating rating : standardPowerRatings) {
        // power <= (numerator / denominator) / 2 is multiplied out to avoid a division. For 0.2 W,
        // 1/4 gives 1.6 > 1 and fails, 1/2 gives 0.8 <= 1 and is taken. The ratings must stay in
        // ascending order for the first match to be the smallest.
        const WideDecimal doubled{2 * static_cast<UInt128>(rating.denominator) * significand, exponent};
        if (compareDecimals(doubled, WideDecimal{rating.numerator, 0}) <= 0) return rating;
    }
    return std::nullopt;
}

} // namespace

std::string powerRatingText(PowerRating rating) {
    if (rating.denominator == 1) return std::to_string(rating.numerator) + " W";
    return std::to_string(rating.numerator) + "/" + std::to_string(rating.denominator) + " W";
}

std::optional<PowerRating> ratingWithMargin(double watts) {
    for (const PowerRating rating : standardPowerRatings) {
        if (2 * watts <= static_cast<double>(rating.numerator) / rating.denominator) return rating;
    }
    return std::nullopt;
}

Result<LedResistor> ledResistor(const LedRequest& request) {
    if (request.leds < 1 || request.leds > maxLeds) return Refusal{said("1 to %s LEDs", maxLeds)};
    if (request.current.isZero()) return Refusal{said("a current of zero lights no LED")};
    if (request.current > Quantity::of(1, 0)) return Refusal{said("a current above 1 A, more than an LED takes")};
    if (request.count == 0 || request.count > 1000) return Refusal{said("1 to %s members", 1000)};
    if (request.stock.empty()) return Refusal{said("no parts to choose from")};
    // The drop, in the smaller unit of the two voltages.
    const int unit = std::min(request.supply.exponent(), request.forward.exponent());
    // Both voltages become integers in the same unit: 12 V and three LEDs of 2.1 V are 120 and 63
    // tenths, leaving a drop of 57 tenths.
    const UInt128 supply =
        static_cast<UInt128>(request.supply.significand()) * powerOfTen(request.supply.exponent() - unit);
    const UInt128 forward =
        static_cast<UInt128>(request.forward.significand() * powerOfTen(request.forward.exponent() - unit)) *
        static_cast<unsigned>(request.leds);
    // Must come before the subtraction, which is unsigned and would wrap.
    if (forward >= supply) return Refusal{said("not below the supply")};
    LedResistor answer;
    const UInt128 drop = supply - forward;
    answer.drop = Quantity::of(static_cast<std::uint64_t>(drop), unit);
    // Read back from the Quantity so that the figures and the exponent belong together in the form
    // it keeps.
    const UInt128 dropFigures = answer.drop.significand();
    const int dropExponent = answer.drop.exponent();
    const UInt128 current = request.current.significand();
    const int currentExponent = request.current.exponent();
    // A drop of 5.7 V at 20 mA, as 57 x 10^-1 over 2 x 10^-2, gives 57 / 2 x 10^1 = 285 ohms.
    answer.ohms = roundedQuotient(dropFigures, current, dropExponent - currentExponent, 6);
    answer.watts = roundedQuotient(dropFigures * current, 1, dropExponent + currentExponent, shownFigures);
    answer.rating = ratingFor(dropFigures * current, dropExponent + currentExponent);

    std::vector<Resistance> values(request.stock.begin(), request.stock.end());
    // The ascending order is what makes the lists below come out nearest first; repeated stock
    // values are listed once.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    const auto partOf = [&](const Resistance& value) {
        const UInt128 ohms = value.significand();
        return LedPart{
            value, roundedQuotient(dropFigures, ohms, dropExponent - value.exponent(), shownFigures),
            roundedQuotient(dropFigures * dropFigures, ohms, 2 * dropExponent - value.exponent(), shownFigures),
            std::nullopt};
    };
    const auto against = [&](const Resistance& value) { // value x current against the drop
        return compareDecimals(WideDecimal{value.significand() * current, value.exponent() + currentExponent},
                               WideDecimal{dropFigures, dropExponent});
    };
    for (const Resistance& value : values) {
        // A zero part would be a zero divisor in partOf.
        if (value.isZero()) continue;
        LedPart part = partOf(value);
        // The power's half against a rating: drop^2 / R <= rating / 2.
        for (const PowerRating rating : standardPowerRatings) {
            // Multiplied out to 2 x denominator x drop^2 <= numerator x R. The part's own power is
            // used, not the ideal resistor's; if no rating is enough, the field stays empty.
            const WideDecimal doubled{2 * static_cast<UInt128>(rating.denominator) * dropFigures * dropFigures,
                                      2 * dropExponent};
            const WideDecimal rated{static_cast<UInt128>(rating.numerator) * value.significand(), value.exponent()};
            if (compareDecimals(doubled, rated) <= 0) {
                part.rating = rating;
                break;
            }
        }
        const auto order = against(value);
        if (order < 0) {
            // Values arrive in ascending order, so each later one below the ideal is nearer and
            // goes to the front, while those above are already nearest first.
            answer.below.insert(answer.below.begin(), part);
        } else if (order > 0) {
            answer.above.push_back(part);
        } else {
            answer.member = part;
        }
    }
    // Cuts from the end, where the parts farthest from the ideal are.
    if (answer.below.size() > request.count) answer.below.resize(request.count);
    if (answer.above.size() > request.count) answer.above.resize(request.count);
    return answer;
}

} // namespace ohm::colourcode
