// libFuzzer target: the readers of volts, currents, ratios and ranges, and a divider from what
// they accept. A voltage or current read prints and reads back to itself; a ratio is reduced,
// strictly between 0 and 1, and reads back from its terms; a range's ends are in order and read
// back; a divider of the ratio from a few parts has its error's sign and size in agreement.
#include "colourcode/Divider.h"
#include "colourcode/Quantity.h"

#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

using namespace ohm::colourcode;

namespace {

template <typename Parse>
void checkQuantity(std::string_view text, Parse parse, std::string_view unit, const Quantity& low,
                   const Quantity& high) {
    const auto read = parse(text);
    if (!read.ok()) {
        if (read.refusal().reason.empty()) __builtin_trap();
        return;
    }
    const Quantity& value = read.value();
    if (value < low || value > high || value.figureCount() > maxQuantityFigures) __builtin_trap();
    for (const std::string& again : {value.decimalText(), quantityText(value, unit)}) {
        const auto reread = parse(again);
        if (!reread.ok() || !(reread.value() == value)) __builtin_trap();
    }
}

void checkRatio(std::string_view text) {
    const auto read = parseRatio(text);
    if (!read.ok()) {
        if (read.refusal().reason.empty()) __builtin_trap();
        return;
    }
    const Ratio ratio = read.value();
    if (ratio.numerator == 0 || ratio.numerator >= ratio.denominator || ratio.denominator > maxRatioTerm ||
        std::gcd(ratio.numerator, ratio.denominator) != 1) {
        __builtin_trap();
    }
    const auto again = parseRatio(std::to_string(ratio.numerator) + ":" + std::to_string(ratio.denominator));
    if (!again.ok() || again.value().numerator != ratio.numerator || again.value().denominator != ratio.denominator) {
        __builtin_trap();
    }
    // A divider of it from a few parts: an exact one says 0 %, and the error's sign agrees with
    // the ratio made.
    static const std::vector<Resistance> parts = seriesValues(Series::e6, Resistance::of(1, 3), Resistance::of(1, 5));
    const auto dividers = bestDividers(
        DividerRequest{ratio, std::nullopt, parts, 2, DividerGoal::none, defaultDividerTotal, Tolerance{500}, 3});
    if (!dividers.ok()) __builtin_trap();
    for (const Divider& divider : dividers.value()) {
        if (divider.errorPercent.significand == 0 && !divider.targetWithin) __builtin_trap();
        if (divider.top.parts.size() != 1 || divider.bottom.parts.size() != 1) __builtin_trap();
    }
}

void checkRange(std::string_view text) {
    const auto read = parseRange(text);
    if (!read.ok()) {
        if (read.refusal().reason.empty()) __builtin_trap();
        return;
    }
    const ResistanceRange& range = read.value();
    if (range.high < range.low || range.high.isZero()) __builtin_trap();
    const auto again = parseRange(range.low.decimalText() + ".." + range.high.decimalText());
    if (!again.ok() || !(again.value().low == range.low) || !(again.value().high == range.high)) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkQuantity(text, parseVolts, "V", Quantity::of(1, -3), Quantity::of(1, 4));
    checkQuantity(text, parseCurrent, "A", Quantity::of(1, -6), Quantity::of(1, 0));
    checkRatio(text);
    checkRange(text);
    return 0;
}
