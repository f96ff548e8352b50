/*
 * Turns typed voltages, currents, ratios and resistance ranges into exact values, and writes a
 * quantity back with a fitting prefix. Voltages and currents share one path: the number is
 * scanned, the suffix gives a power of ten, and the caller then applies its own limits. Ratios use
 * the same scanner without suffixes and are reduced to lowest terms, while each end of a range
 * goes through parseResistance. Bad input comes back as a Refusal carrying the message to show.
 */
#include "colourcode/Quantity.h"

#include "colourcode/Exact.h"
#include "colourcode/Notation.h"

#include <algorithm>

#include <numeric>

namespace ohm::colourcode {
namespace {

// The figures of a number: digits with at most one point, or digits around `letter` standing for
// the point (3V3). What follows the number is left in `rest`.
struct Scanned final {
    std::uint64_t significand = 0;
    int exponent = 0;
    bool letterPoint = false;
    std::string_view rest;
};

std::optional<Scanned> scanNumber(std::string_view text, char letter) {
    Scanned scanned;
    std::size_t i = 0;
    int digits = 0;
    bool point = false;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
            // Leading zeros are not counted as digits, but after the point they still lower the
            // exponent: 0.047 ends as 47 × 10^-3.
            if (scanned.significand == 0 && c == '0') {
                if (point) --scanned.exponent;
                continue;
            }
            // Eighteen digits stay below 10^18, so the significand cannot overflow 64 bits.
            if (++digits > 18) return std::nullopt;
            scanned.significand = scanned.significand * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) --scanned.exponent;
        } else if (!point && c == '.') {
            point = true;
        } else if (!point && letter != 0 && (c == letter || c == letter + ('a' - 'A')) && any && i + 1 < text.size() &&
                   text[i + 1] >= '0' && text[i + 1] <= '9') {
            // The letter stands for the point only between figures (3V3).
            point = true;
            scanned.letterPoint = true;
        } else {
            // A second point also ends the number: 1.2.3 leaves .3 in rest, which both callers
            // refuse.
            break;
        }
    }
    if (!any) return std::nullopt;
    scanned.rest = text.substr(i);
    return scanned;
}

// The power of ten of a prefix and unit after the number ("mV", " mA", "k", "V", ""), or nothing.
std::optional<int> suffixPower(std::string_view rest, std::string_view unit, bool micro, bool kilo) {
    // A single blank may part number and suffix; a second one, or one with nothing after it, is
    // refused.
    if (rest.starts_with(' ')) {
        rest.remove_prefix(1);
        if (rest.empty()) return std::nullopt;
    }
    int power = 0;
    if (rest.starts_with('m')) {
        power = -3;
        rest.remove_prefix(1);
    } else if (micro && (rest.starts_with('u') || rest.starts_with("µ") || rest.starts_with("μ"))) {
        power = -6;
        // The letter u is one byte, while either micro sign is two in UTF-8.
        rest.remove_prefix(rest[0] == 'u' ? 1 : 2);
    } else if (kilo && (rest.starts_with('k') || rest.starts_with('K'))) {
        power = 3;
        rest.remove_prefix(1);
    }
    // A prefix alone is enough (800m). The unit must be one capital letter, since its lower-case
    // form is worked out from its first byte.
    if (rest.empty() || rest == unit || (rest.size() == 1 && rest[0] == unit[0] + ('a' - 'A'))) return power;
    return std::nullopt;
}

Result<Quantity> quantityFrom(std::string_view text, std::string_view unit, bool micro, bool kilo,
                              std::string_view notOnePattern) {
    const Message notOne = said(notOnePattern);
    if (text.size() > maxNotationLength) return Refusal{notOne};
    if (text.starts_with('-')) return Refusal{said("cannot be negative")};
    const auto scanned = scanNumber(text, unit == "V" ? 'V' : 0);
    if (!scanned) return Refusal{notOne};
    std::string_view rest = scanned->rest;
    // In 3V3 the letter has already named the unit, so nothing may follow.
    if (scanned->letterPoint && !rest.empty()) return Refusal{notOne};
    const auto power = suffixPower(rest, unit, micro, kilo);
    if (!power) return Refusal{notOne};
    const Quantity value = Quantity::of(scanned->significand, scanned->exponent + *power);
    // This word is a signal to parseVolts and parseCurrent, which match it and put their own
    // wording in its place; change it in all three together.
    if (value.isZero()) return Refusal{said("zero")};
    // Counted after normalising, so trailing zeros are free: 1.000000 has one figure.
    if (value.figureCount() > maxQuantityFigures) {
        return Refusal{said("more than %s significant figures", maxQuantityFigures)};
    }
    return value;
}

} // namespace

Result<Quantity> parseVolts(std::string_view text) {
    auto value =
        quantityFrom(text, "V", false, true, messageId("not a voltage; write it as 3.3, 3V3, 3.3V, 800m or 800 mV"));
    if (!value.ok()) {
        if (value.refusal().reason == "zero") return Refusal{said("zero volts: give a voltage above zero")};
        return value;
    }
    // Both limits are inclusive: exactly 1 mV and exactly 10 kV pass.
    if (value.value() < Quantity::of(1, -3)) return Refusal{said("too small: voltages go down to 1 mV")};
    if (value.value() > Quantity::of(1, 4)) return Refusal{said("too large: voltages go up to 10 kV")};
    return value;
}

// Micro is allowed and kilo is not, so 1kA fails as not being a current rather than as too large.
Result<Quantity> parseCurrent(std::string_view text) {
    auto value =
        quantityFrom(text, "A", true, false, messageId("not a current; write it as 20mA, 20 mA, 20m, 0.02 or 150uA"));
    if (!value.ok()) {
        if (value.refusal().reason == "zero") return Refusal{said("zero current: give a current above zero")};
        return value;
    }
    if (value.value() < Quantity::of(1, -6)) return Refusal{said("too small: currents go down to 1 µA")};
    if (value.value() > Quantity::of(1, 0)) return Refusal{said("above 1 A, more than an LED takes")};
    return value;
}

// Both are brought to the smaller exponent as integers: 0.2424 against 1 becomes 2424 / 10000, and
// dividing by the common factor 8 gives 303 / 1250. The order of the two is not checked here;
// parseRatio does that before calling.
Result<Ratio> ratioOf(const Quantity& low, const Quantity& high) {
    const int unit = std::min(low.exponent(), high.exponent());
    const int lowShift = low.exponent() - unit, highShift = high.exponent() - unit;
    // Nineteen digits stay below 10^19, which fits in 64 unsigned bits, so the casts below lose
    // nothing.
    if (low.figureCount() + lowShift > 19 || high.figureCount() + highShift > 19) {
        return Refusal{said("the two span too many figures to compare")};
    }
    UInt128 numerator = low.significand(), denominator = high.significand();
    for (int i = 0; i < lowShift; ++i) numerator *= 10;
    for (int i = 0; i < highShift; ++i) denominator *= 10;
    auto n = static_cast<std::uint64_t>(numerator), d = static_cast<std::uint64_t>(denominator);
    const std::uint64_t common = std::gcd(n, d);
    n /= common;
    d /= common;
    if (n > maxRatioTerm || d > maxRatioTerm) return Refusal{said("the two span too many figures to compare")};
    return Ratio{n, d};
}

Result<Ratio> parseRatio(std::string_view text) {
    const Message notOne = said("not a ratio; write it as 0.2424 or 8:33 (VOUT:VIN), between 0 and 1");
    if (text.size() > maxNotationLength) return Refusal{notOne};
    const std::size_t colon = text.find(':');
    const auto part = [](std::string_view word) -> std::optional<Quantity> {
        const auto scanned = scanNumber(word, 0);
        // The whole word must be a number: in 8:33:1 the second part leaves :1 over and is
        // refused. Zero is refused too, so neither term can be zero.
        if (!scanned || !scanned->rest.empty() || scanned->significand == 0) return std::nullopt;
        return Quantity::of(scanned->significand, scanned->exponent);
    };
    std::optional<Quantity> low, high;
    if (colon == std::string_view::npos) {
        low = part(text);
        high = Quantity::of(1, 0);
    } else {
        low = part(text.substr(0, colon));
        high = part(text.substr(colon + 1));
    }
    if (!low || !high) return Refusal{notOne};
    if (!(*low < *high)) return Refusal{said("not below 1: the output is a part of the input, between 0 and 1")};
    if (low->figureCount() > 12 || high->figureCount() > 12)
        return Refusal{said("more than %s significant figures", 12)};
    return ratioOf(*low, *high);
}

Result<ResistanceRange> parseRange(std::string_view text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) return Refusal{said("not a range; write it as 50k..200k, the low end first")};
    const auto low = parseResistance(text.substr(0, dots));
    if (!low.ok()) return Refusal{said("the low end: %s", low.refusal().said)};
    const auto high = parseResistance(text.substr(dots + 2));
    if (!high.ok()) return Refusal{said("the high end: %s", high.refusal().said)};
    // Only the high end is tested, so a low end of zero passes this check.
    if (high.value().isZero()) return Refusal{said("a range of zero ohms holds no resistor")};
    if (high.value() < low.value()) return Refusal{said("an empty range: the low end is above the high end")};
    return ResistanceRange{low.value(), high.value()};
}

std::string quantityText(const Quantity& value, std::string_view unit) {
    if (value.isZero()) return "0 " + std::string(unit);
    // The leading power picks the prefix: 150 µA is 15 × 10^-5 and leads at -4, so it takes micro;
    // 0.8 V leads at -1 and becomes 800 mV.
    const int leading = value.magnitude();
    int power = 0;
    std::string prefix;
    if (leading >= 3) {
        power = 3;
        prefix = "k";
    } else if (leading < -3) {
        power = -6;
        prefix = "µ";
    } else if (leading < 0) {
        power = -3;
        prefix = "m";
    }
    return decimalText(value.significand(), value.exponent() - power) + " " + prefix + std::string(unit);
}

} // namespace ohm::colourcode
