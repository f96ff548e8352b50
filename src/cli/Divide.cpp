/*
 * Finds the resistor pairs that divide a voltage as asked. divideFacts fills one DivideFacts step
 * by step: the ratio, the limit on parts, the goal, the tolerance and the stock to search, and
 * only then calls bestDividers. Each step returns its refusal at once, so the order of the steps
 * decides which fault is reported when several words are wrong. The series tolerances and the
 * reading of --count are kept here as well, for use through cli/Facts.h.
 */
#include "cli/Facts.h"

#include "cli/OptionValues.h"

#include <optional>
#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

constexpr Tolerance listTolerance{500}; // the parts' tolerance a list is taken to have, unless told

// `name` is VIN or VOUT and only serves the message, so that the refusal tells which of the two
// voltages is at fault.
Result<Quantity> voltsOperand(std::string_view word, std::string_view name) {
    auto volts = parseVolts(word);
    if (!volts.ok()) return Refusal{said("divide: %s %s: %s", name, quoted(word), volts.refusal().said)};
    return volts;
}

// "no divider from E12 across 1 Ω to 10 MΩ has R1 + R2 within 100 MΩ..200 MΩ": about the range
// --total (R1 + R2, also the default's) or --output sets.
Refusal unreached(const DivideFacts& facts) {
    // Needs `facts.searched` and `facts.range` filled already. The series is dereferenced
    // unchecked, which relies on PartSource::series coming with a series.
    Message from;
    switch (facts.searched.source) {
    case PartSource::series:
        from = said("%s across %s to %s", seriesName(*facts.searched.series),
                    writtenValue(facts.searched.lowest().siText()), writtenValue(facts.searched.highest().siText()));
        break;
    case PartSource::list:
        // TRANSLATORS: the parts' list as "divide: no divider from %s has ..." names it (the
        // form that sentence wants: "der Liste", "списка").
        from = saidIn("divider from", "the list");
        break;
    case PartSource::file: from = word(quoted(facts.searched.fileName)); break;
    }
    // Without a goal the range is that of R1 + R2, so everything but an output goal is worded as a
    // total and names --total, even when the user gave no such option.
    const bool output = facts.goal == DividerGoal::output;
    return Refusal{said("divide: no divider from %s has %s within %s", from, output ? "R1 ‖ R2" : "R1 + R2",
                        writtenValue(facts.range.low.siText() + ".." + facts.range.high.siText())),
                   output ? "--output" : "--total"};
}

// `band` has three states: empty outside, no tolerance was settled and defaultBands chooses; empty
// inside, the code has no tolerance band; else the band's colour. A part that no colour code can
// carry stays in the list without colours.
LegFacts legFacts(const Leg& leg, std::optional<std::optional<Colour>> band) {
    LegFacts facts{leg, {}};
    for (const Resistance& part : leg.parts) facts.parts.push_back(PartFacts{part, defaultBands(part, band)});
    return facts;
}

} // namespace

// Tolerances count hundredths of a per cent: 2000 is ±20 %, 50 is ±0.5 %. E192 leaves the switch
// for the last return, so a series added without a case of its own would also get ±0.5 %.
Tolerance seriesTolerance(Series series) {
    switch (series) {
    case Series::e3:
    case Series::e6: return Tolerance{2000};
    case Series::e12: return Tolerance{1000};
    case Series::e24: return Tolerance{500};
    case Series::e48: return Tolerance{200};
    case Series::e96: return Tolerance{100};
    case Series::e192: break;
    }
    return Tolerance{50};
}

Result<std::size_t> countOption(const Request& request, std::string_view command, std::size_t fallback) {
    // The fallback is returned as it is; only a given count is held to 1..maxWays.
    if (!request.count) return fallback;
    const auto given = wholeNumberFrom(*request.count, 1, static_cast<int>(maxWays));
    if (!given) {
        return Refusal{said("%s: --count %s: give 1 to %s", command, quoted(*request.count), maxWays), "--count"};
    }
    return static_cast<std::size_t>(*given);
}

namespace {

// --ratio into `facts`, or the refusal.
std::optional<Refusal> readRatio(const Request& request, DivideFacts& facts) {
    // The caller has checked that --ratio is there, as it is dereferenced below. VIN and VOUT stay
    // empty on this path, so the search gets a ratio but no input voltage.
    if (!request.operands.empty()) {
        return Refusal{said("divide: %s: give VIN and VOUT or --ratio, not both", quoted(request.operands[0]))};
    }
    const auto ratio = parseRatio(*request.ratio);
    if (!ratio.ok())
        return Refusal{said("divide: --ratio %s: %s", quoted(*request.ratio), ratio.refusal().said), "--ratio"};
    facts.ratioWord = *request.ratio;
    facts.ratio = ratio.value();
    return std::nullopt;
}

// VIN and VOUT, the operands, and the ratio they make into `facts`, or the refusal.
std::optional<Refusal> readVoltages(const Request& request, DivideFacts& facts) {
    if (request.operands.size() < 2) {
        return Refusal{said("divide needs VIN and VOUT in volts, as in: ohmchromatix divide 12 3.3, or --ratio 8:33")};
    }
    if (request.operands.size() > 2) {
        return Refusal{said("divide: %s: two voltages only, VIN and VOUT", quoted(request.operands[2]))};
    }
    const auto input = voltsOperand(request.operands[0], "VIN");
    if (!input.ok()) return input.refusal();
    const auto output = voltsOperand(request.operands[1], "VOUT");
    if (!output.ok()) return output.refusal();
    // Equal voltages are refused too: 12 and 12 would need no divider.
    if (!(output.value() < input.value())) {
        return Refusal{said("divide: VOUT %s is not below VIN %s: a divider gives less than it is given",
                            quoted(request.operands[1]), quoted(request.operands[0]))};
    }
    // VOUT comes first, as the ratio is VOUT / VIN: for 12 and 3.3 that is 3.3 / 12, reduced to
    // 11/40.
    const auto ratio = ratioOf(output.value(), input.value());
    if (!ratio.ok()) return Refusal{said("divide: VIN and VOUT: %s", ratio.refusal().said)};
    facts.input = input.value();
    facts.output = output.value();
    facts.ratio = ratio.value();
    return std::nullopt;
}

// --total or --output (one of them at most) into `facts`, else R1 + R2 within the default range.
std::optional<Refusal> readGoal(const Request& request, DivideFacts& facts) {
    if (request.total && request.output) {
        return Refusal{said("divide: --total %s --output %s: give one of them, R1 + R2 or the output resistance",
                            quoted(*request.total), quoted(*request.output))};
    }
    // The default range is set while the goal stays none. This keeps a range the user asked for
    // distinct from one that merely bounds the search.
    facts.range = defaultDividerTotal;
    if (!request.total && !request.output) return std::nullopt;
    // Exactly one of the two is set from here on, so a missing --total means --output. The same
    // test picks the option's name and the goal below.
    const std::string_view word = request.total ? *request.total : *request.output;
    const auto range = parseRange(word);
    if (!range.ok()) {
        return Refusal{
            said("divide: %s %s: %s", request.total ? "--total" : "--output", quoted(word), range.refusal().said),
            request.total ? "--total" : "--output"};
    }
    facts.range = range.value();
    facts.goal = request.total ? DividerGoal::total : DividerGoal::output;
    return std::nullopt;
}

} // namespace

// VIN and VOUT as operands, or --ratio; the parts as combine takes them (E24 unless told).
Result<DivideFacts> divideFacts(const Request& request) {
    DivideFacts facts;
    // Whichever reader runs, it leaves `facts.ratio` set or returns a refusal.
    if (const auto refusal = request.ratio ? readRatio(request, facts) : readVoltages(request, facts)) return *refusal;
    if (request.parts) {
        const auto parts = wholeNumberFrom(*request.parts, 2, 3);
        if (!parts) {
            return Refusal{
                said("divide: --parts %s: give 2 or 3 (with 3, either leg may be two parts)", quoted(*request.parts)),
                "--parts"};
        }
        facts.maxParts = *parts;
    }
    const auto count = countOption(request, "divide", defaultWayCount);
    if (!count.ok()) return count.refusal();
    if (const auto refusal = readGoal(request, facts)) return *refusal;
    // Stays empty outside until a tolerance is settled, by the option here or by the stock further
    // down.
    std::optional<std::optional<Colour>> band;
    if (request.tolerance) {
        const auto given = toleranceFrom(*request.tolerance);
        if (const auto* failure = std::get_if<OptionFailure>(&given))
            return Refusal{said("divide: %s", failure->message), "--tolerance"};
        band = std::get<std::optional<Colour>>(given);
        // The number comes from the band, not from the word, so the ranges and the colours shown
        // cannot disagree. "No band" has a tolerance of its own, too.
        facts.tolerance = toleranceOfBand(*band);
        facts.toleranceGiven = true;
    }
    // Has to come before the implied tolerance, which depends on whether a series or a list is
    // searched.
    const auto stock = stockFacts(request, "divide", defaultCombineSeries);
    if (!stock.ok()) return stock.refusal();
    facts.searched = stock.value();
    if (!facts.toleranceGiven) {
        // With --series E12 and no --tolerance, the parts count as ±10 % (1000); a list of parts
        // counts as ±5 % (500).
        facts.tolerance = facts.searched.series ? seriesTolerance(*facts.searched.series) : listTolerance;
        // A tolerance without a matching band is no refusal here: `band` stays empty and
        // defaultBands chooses, while the ranges still use the tolerance itself.
        const auto implied = toleranceBand(facts.tolerance);
        if (const auto* marked = std::get_if<std::optional<Colour>>(&implied)) band = *marked;
    }
    // Filled by position, so the order must follow the members of DividerRequest.
    DividerRequest search{facts.ratio, facts.input, facts.searched.values, facts.maxParts,
                          facts.goal,  facts.range, facts.tolerance,       count.value()};
    const auto dividers = bestDividers(search);
    if (!dividers.ok()) return Refusal{said("divide: %s", dividers.refusal().said)};
    // Finding nothing is a refusal, so a successful answer lists at least one divider.
    if (dividers.value().empty()) return unreached(facts);
    for (const Divider& divider : dividers.value()) {
        facts.dividers.push_back(DividerFacts{divider, legFacts(divider.top, band), legFacts(divider.bottom, band)});
    }
    return facts;
}

} // namespace ohm::cli
