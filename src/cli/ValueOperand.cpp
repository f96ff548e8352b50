/*
 * Turns a command's operands and its series option into checked values, or into a Refusal whose
 * message names the command. The checks run from the operand count to the parse to the test for
 * zero, so a reading that comes back is a single, well-formed, non-zero value.
 */
#include "cli/Facts.h"

#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

// A command other than series and combine gets the band-marking reason, so one that rejects zero
// on other grounds needs its own case.
Message zeroReason(std::string_view command) {
    if (command == "series") return said("zero is in no series");
    if (command == "combine") return said("zero ohms is made by a zero-ohm link, not by resistors");
    return said("zero has no figures to mark (a zero-ohm link carries one black band)");
}

} // namespace

Result<ValueReading> valueOperand(const Request& request, std::string_view command) {
    if (request.operands.empty()) return Refusal{said("%1$s needs a value, as in: ohmchromatix %1$s 4k7", command)};
    if (request.operands.size() > 1) {
        return Refusal{said("%s: %s: one value only (put a value with a blank in quotes: \"4.7 kΩ\")", command,
                            quoted(request.operands[1]))};
    }
    const std::string_view word = request.operands[0];
    const auto parsed = parseValue(word);
    if (!parsed.ok()) return Refusal{saidIn("refusal", "%s: %s: %s", command, quoted(word), parsed.refusal().said)};
    if (parsed.value().value.isZero())
        return Refusal{saidIn("refusal", "%s: %s: %s", command, quoted(word), zeroReason(command))};
    return parsed.value();
}

Result<std::optional<Series>> seriesOption(const Request& request, std::string_view command) {
    // No option is a success holding an empty optional, distinct from the Refusal for an unknown
    // name.
    if (!request.series) return std::optional<Series>{};
    const auto named = seriesFromName(*request.series);
    if (!named) {
        return Refusal{
            said("%s: --series %s: give E3, E6, E12, E24, E48, E96 or E192", command, quoted(*request.series)),
            "--series"};
    }
    return std::optional<Series>{*named};
}

} // namespace ohm::cli
