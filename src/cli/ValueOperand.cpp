#include "cli/Facts.h"

#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

std::string_view zeroReason(std::string_view command) {
    if (command == "series") return "zero is in no series";
    if (command == "combine") return "zero ohms is made by a zero-ohm link, not by resistors";
    return "zero has no figures to mark (a zero-ohm link carries one black band)";
}

} // namespace

Result<ValueReading> valueOperand(const Request& request, std::string_view command) {
    const std::string name(command);
    if (request.operands.empty()) return Refusal{name + " needs a value, as in: ohmchromatix " + name + " 4k7"};
    if (request.operands.size() > 1) {
        return Refusal{name + ": " + quoted(request.operands[1]) +
                       ": one value only (put a value with a blank in quotes: \"4.7 kΩ\")"};
    }
    const std::string_view word = request.operands[0];
    const auto parsed = parseValue(word);
    if (!parsed.ok()) return Refusal{name + ": " + quoted(word) + ": " + parsed.refusal().reason};
    if (parsed.value().value.isZero())
        return Refusal{name + ": " + quoted(word) + ": " + std::string(zeroReason(command))};
    return parsed.value();
}

Result<std::optional<Series>> seriesOption(const Request& request, std::string_view command) {
    if (!request.series) return std::optional<Series>{};
    const auto named = seriesFromName(*request.series);
    if (!named) {
        return Refusal{std::string(command) + ": --series " + quoted(*request.series) +
                           ": give E3, E6, E12, E24, E48, E96 or E192",
                       "--series"};
    }
    return std::optional<Series>{*named};
}

} // namespace ohm::cli
