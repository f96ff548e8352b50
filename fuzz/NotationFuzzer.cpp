// libFuzzer target: the notation parser, and encoding and decoding of what it accepts. Any
// accepted value must print and parse back to itself, and any code it encodes to must decode
// back to it.
#include "colourcode/BandCode.h"
#include "colourcode/Notation.h"

#include <cstdint>
#include <string_view>

using namespace ohm::colourcode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseResistance(text);
    if (!parsed.ok()) {
        if (parsed.refusal().reason.empty()) __builtin_trap();
        return 0;
    }
    const Resistance value = parsed.value();
    for (const std::string& printed : {value.decimalText(), value.siText()}) {
        const auto again = parseResistance(printed);
        if (!again.ok() || !(again.value() == value)) __builtin_trap();
    }
    if (value.isZero()) return 0;
    for (int bands = 3; bands <= 6; ++bands) {
        Marking marking{bands, bands == 3 ? std::nullopt : std::optional<Colour>(Colour::brown),
                        bands == 6 ? std::optional<Colour>(Colour::red) : std::nullopt};
        const auto encoded = encodeBands(value, marking);
        if (!encoded.ok()) continue;
        const auto decoded = readBands(encoded.value());
        if (!decoded.ok() || !(decoded.value().value == value)) __builtin_trap();
        const ToleranceRange range = toleranceRange(value, decoded.value().tolerance);
        if (!(range.low < value) || !(value < range.high)) __builtin_trap();
    }
    return 0;
}
