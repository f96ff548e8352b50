/*
 * Turns the single operand of an smd request into its readings, refusing when there is no code, a
 * second one, or one that no scheme reads.
 */
#include "cli/Facts.h"

#include "text/Ascii.h"

#include <algorithm>
#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

Result<SmdFacts> smdFacts(const Request& request) {
    if (request.operands.empty()) return Refusal{said("smd needs a code, as in: ohmchromatix smd 472")};
    if (request.operands.size() > 1) return Refusal{said("smd: %s: one code only", quoted(request.operands[1]))};
    const std::string_view code = request.operands[0];
    const auto readings = readSmdCode(code);
    if (!readings.ok()) return Refusal{said("smd: %s: %s", quoted(code), readings.refusal().said)};
    SmdFacts facts{{}, readings.value()};
    // One reading alone never counts as agreement; with more, each is compared with the first.
    facts.valuesAgree = facts.readings.size() > 1 &&
                        std::all_of(facts.readings.begin(), facts.readings.end(), [&](const SmdReading& reading) {
                            return reading.value == facts.readings[0].value;
                        });
    // Only the code shown back is in capitals; the readings come from the code as typed.
    for (char c : code) facts.code += text::asciiUpper(c);
    return facts;
}

} // namespace ohm::cli
