// libFuzzer target: the parts-list readers, and making a value from what they accept. Every value
// read prints and reads back to itself, and a value that is in the list is made by that part
// alone, exactly, first.
#include "colourcode/Combine.h"
#include "colourcode/Notation.h"
#include "colourcode/StockList.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace ohm::colourcode;

namespace {

void check(const Result<std::vector<Resistance>>& parsed) {
    if (!parsed.ok()) {
        if (parsed.refusal().reason.empty()) __builtin_trap();
        return;
    }
    const auto& values = parsed.value();
    if (values.empty() || values.size() > maxStockEntries) __builtin_trap();
    for (const Resistance& value : values) {
        const auto again = parseResistance(value.decimalText());
        if (!again.ok() || !(again.value() == value)) __builtin_trap();
    }
    const std::vector<Resistance> some(
        values.begin(), values.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(values.size(), 12)));
    const Resistance target = some.back();
    const auto ways = bestWays(target, some, 3, 3);
    if (!ways.ok()) return; // a zero part, or too wide a span
    const Way& first = ways.value().front();
    if (first.arrangement != Arrangement::single || !(first.parts.front() == target) ||
        first.errorPercent.significand != 0 || !first.errorPercent.exact) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(parseStockList(text));
    check(parseStockLines(text));
    return 0;
}
