/*
 * Builds the facts behind the led command: three operands are parsed into supply, forward voltage
 * and current, the options add the string length and the values in stock, and ledResistor does the
 * search. Each stage depends on the ones before it, so the first that fails ends the call with a
 * refusal worded for the command line. The resistors found are then paired with their colour
 * bands, with one band choice shared by the whole result.
 */
#include "cli/Facts.h"

#include "cli/OptionValues.h"

#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

// VSUPPLY VF CURRENT, --leds for a string; the members of E24 (or --series, --from) nearest the
// exact value on either side.
Result<LedFacts> ledFacts(const Request& request) {
    if (request.operands.size() < 3) {
        return Refusal{said(
            "led needs the supply, the LED's forward voltage and its current, as in: ohmchromatix led 5 2.0 20mA")};
    }
    if (request.operands.size() > 3) {
        return Refusal{said("led: %s: three values only: VSUPPLY VF CURRENT", quoted(request.operands[3]))};
    }
    LedFacts facts;
    const auto supply = parseVolts(request.operands[0]);
    if (!supply.ok()) return Refusal{said("led: VSUPPLY %s: %s", quoted(request.operands[0]), supply.refusal().said)};
    const auto forward = parseVolts(request.operands[1]);
    if (!forward.ok()) return Refusal{said("led: VF %s: %s", quoted(request.operands[1]), forward.refusal().said)};
    const auto current = parseCurrent(request.operands[2]);
    if (!current.ok()) return Refusal{said("led: CURRENT %s: %s", quoted(request.operands[2]), current.refusal().said)};
    facts.supply = supply.value();
    facts.forward = forward.value();
    facts.current = current.value();
    if (request.leds) {
        // The range starts at 1, since the value later multiplies the forward voltage.
        const auto leds = wholeNumberFrom(*request.leds, 1, maxLeds);
        if (!leds) {
            return Refusal{said("led: --leds %s: give 1 to %s, the LEDs in the string", quoted(*request.leds), maxLeds),
                           "--leds"};
        }
        facts.leds = *leds;
    }
    const auto count = countOption(request, "led", 1);
    if (!count.ok()) return count.refusal();
    const auto stock = stockFacts(request, "led", defaultCombineSeries);
    if (!stock.ok()) return stock.refusal();
    facts.searched = stock.value();
    const auto resistor = ledResistor(
        LedRequest{facts.supply, facts.forward, facts.current, facts.leds, facts.searched.values, count.value()});
    if (!resistor.ok()) {
        // The reason is matched by its text, so its wording must stay the same in ledResistor.
        // With another wording the general refusal below is given, without the sum.
        if (resistor.refusal().reason == "not below the supply") {
            // Multiplying the significand and keeping the exponent adds up the string exactly:
            // three LEDs of 21 x 10^-1 V give 63 x 10^-1 V, that is 6.3 V.
            const Quantity all =
                Quantity::of(facts.forward.significand() * static_cast<unsigned>(facts.leds), facts.forward.exponent());
            const std::string forwardText = facts.leds == 1
                                                ? "VF " + quantityText(facts.forward, "V")
                                                : std::to_string(facts.leds) + " x VF " +
                                                      quantityText(facts.forward, "V") + " = " + quantityText(all, "V");
            return Refusal{said("led: %s is not below the supply %s: nothing is left for the resistor",
                                writtenValue(forwardText), writtenValue(quantityText(facts.supply, "V")))};
        }
        return Refusal{said("led: %s", resistor.refusal().said)};
    }
    facts.resistor = resistor.value();
    // A series' parts get the bands of its tolerance; a list's encode's defaults.
    std::optional<std::optional<Colour>> band;
    // The outer optional stays empty when there is no series or no single band for its tolerance.
    // An empty inner one is a choice too: a ±20 % series asks for no tolerance band.
    if (facts.searched.series) {
        const auto implied = toleranceBand(seriesTolerance(*facts.searched.series));
        if (const auto* marked = std::get_if<std::optional<Colour>>(&implied)) band = *marked;
    }
    // It captures `band` by reference, so it is used once the band is settled.
    const auto withBands = [&](const LedPart& part) { return LedPartFacts{part, defaultBands(part.value, band)}; };
    if (facts.resistor.member) facts.member = withBands(*facts.resistor.member);
    for (const LedPart& part : facts.resistor.below) facts.below.push_back(withBands(part));
    for (const LedPart& part : facts.resistor.above) facts.above.push_back(withBands(part));
    return facts;
}

} // namespace ohm::cli
