/*
 * Works out the answer to combine: which ways of joining resistors come nearest a wanted value.
 * combineFacts() reads the target first, then the tolerance, the part limit and the count, and
 * stops with a Refusal at the first that is not accepted. stockFacts() then gathers the values to
 * search, from a series or from the user's own list or file. It takes the command's name and a
 * fallback series, so nothing in it is tied to combine. bestWays() ranks the ways, and a second
 * search over smaller part counts marks the ways that use more parts than the tolerance calls for.
 */
#include "cli/Facts.h"

#include "cli/OptionValues.h"
#include "colourcode/StockList.h"

#include <algorithm>
#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

// The most parts a way may take without --parts; it lies within the 2 to 4 that option accepts.
constexpr int defaultParts = 3;
constexpr Tolerance listTolerance{500}; // the parts' tolerance a list is taken to have, unless told

// A message about a user's file or list with its words escaped as printable() does.
Message printableWords(Message message) {
    // A pattern's own text stays untouched and the escaping goes down into its arguments, however
    // deeply patterns are nested.
    if (message.kind != Message::Kind::pattern) {
        message.text = printable(message.text);
    } else {
        for (Message& argument : message.arguments) argument = printableWords(std::move(argument));
    }
    return message;
}

// The parts of --from: a list as typed, or @FILE, one value a line, read by the caller's reader.
Result<std::vector<Resistance>> partsFrom(const Request& request, std::string_view command, StockFacts& facts) {
    // Needs request.from to be set; stockFacts() calls this only when it is.
    const std::string_view word = *request.from;
    const auto refused = [&](Message why) {
        return Refusal{said("%s: --from %s: %s", command, quoted(word), printableWords(std::move(why))), "--from"};
    };
    if (!word.starts_with('@')) {
        facts.source = PartSource::list;
        auto parsed = parseStockList(word);
        if (!parsed.ok()) return refused(parsed.refusal().said);
        return parsed;
    }
    const std::string_view path = word.substr(1);
    if (path.empty()) return refused(said("give a file after the @, as in: --from @stock.txt"));
    facts.source = PartSource::file;
    facts.fileName = path;
    // Catches both a missing reader and an empty std::function, which would throw when called.
    if (!request.readFile || !*request.readFile) return refused(said("files cannot be read here: give the values"));
    const auto text = (*request.readFile)(path);
    // The path is escaped here and again in refused(). The second pass changes nothing, because
    // printable() keeps backslashes and visible characters as they are.
    if (!text.ok()) return refused(said("cannot read %s: %s", quoted(path), text.refusal().said));
    auto parsed = parseStockLines(text.value());
    if (!parsed.ok()) return refused(parsed.refusal().said);
    return parsed;
}

} // namespace

std::string errorText(const RoundedDecimal& percent) {
    // Zero gets no plus sign, and for a negative error the sign is left to percent.text().
    std::string text = percent.negative || percent.significand == 0 ? "" : "+";
    text += percent.text();
    return text + " %";
}

// The parts come from --from, else from --series, else from the series the tolerance implies
// (--tolerance or a letter after the target), else E24, across 1 Ω to 10 MΩ. The tolerance also
// gives the parts their bands, as encode would mark them with it.
Result<CombineFacts> combineFacts(const Request& request) {
    const auto target = valueOperand(request, "combine");
    if (!target.ok()) return target.refusal();
    // The target is passed along because a letter after it can give the tolerance, as in 4K7J.
    const auto tolerance = chosenTolerance(request, target.value(), "combine");
    if (!tolerance.ok()) return tolerance.refusal();
    CombineFacts facts;
    facts.target = target.value().value;
    if (tolerance.value()) facts.tolerance = toleranceOfBand(*tolerance.value());
    facts.maxParts = defaultParts;
    if (request.parts) {
        // Anything outside 2 to 4 is refused, 1 included, although the limit is a maximum and a
        // single part may still be a way.
        const auto parts = wholeNumberFrom(*request.parts, 2, 4);
        if (!parts)
            return Refusal{
                said("combine: --parts %s: give 2, 3 or 4, the most parts a way may take", quoted(*request.parts)),
                "--parts"};
        facts.maxParts = *parts;
    }
    const auto count = countOption(request, "combine", defaultWayCount);
    if (!count.ok()) return count.refusal();
    auto stock =
        stockFacts(request, "combine", facts.tolerance ? seriesForTolerance(*facts.tolerance) : defaultCombineSeries);
    if (!stock.ok()) return stock.refusal();
    facts.searched = stock.value();
    // A tolerance the user chose wins, then that of the series searched. A --from stock has no
    // series, so without a chosen tolerance it falls to listTolerance.
    facts.partsTolerance = facts.tolerance         ? *facts.tolerance
                           : facts.searched.series ? seriesTolerance(*facts.searched.series)
                                                   : listTolerance;
    const auto ways =
        bestWays(facts.target, facts.searched.values, facts.maxParts, count.value(), facts.partsTolerance);
    if (!ways.ok()) return Refusal{said("combine: %s: %s", quoted(request.operands[0]), ways.refusal().said)};
    const auto wayFacts = [&](const Way& way) {
        WayFacts found{way, Resistance::of(way.ohms.significand, way.ohms.exponent), {}};
        for (const Resistance& part : way.parts)
            found.parts.push_back(PartFacts{part, defaultBands(part, tolerance.value())});
        return found;
    };
    for (const Way& way : ways.value()) facts.ways.push_back(wayFacts(way));
    // Whether fewer parts than a listed way has already make the target within the tolerance.
    int most = 0;
    // With ways of 2 and 3 parts listed, most is 3, so limits of 1 and then 2 are tried. If 1
    // fails and 2 lies within the tolerance, the 3-part ways are marked and the 2-part ways are
    // not. If every listed way is a single part, the loop does not run.
    for (const WayFacts& way : facts.ways) most = std::max(most, partCount(way.way.arrangement));
    for (int fewer = 1; fewer < most; ++fewer) {
        const auto best = bestWays(facts.target, facts.searched.values, fewer, 1, facts.partsTolerance);
        // A limit that bestWays() refuses is passed over, not reported. The ok() test must come
        // first, and front() relies on an accepted answer holding at least one way.
        if (!best.ok() || !best.value().front().withinTolerance) continue;
        facts.fewestWithin = wayFacts(best.value().front());
        for (WayFacts& way : facts.ways) way.moreThanNeeded = partCount(way.way.arrangement) > fewer;
        break;
    }
    return facts;
}

// On success the values are sorted and free of duplicates, and facts.series is set only when they
// come from a series; combineFacts() tells a list from a series by that. The fallback counts only
// when neither --series nor --from is given.
Result<StockFacts> stockFacts(const Request& request, std::string_view command, Series fallback) {
    if (request.series && request.from) {
        return Refusal{said("%s: --series %s --from %s: give one of them, a series or the parts at hand", command,
                            quoted(*request.series), quoted(*request.from))};
    }
    StockFacts facts;
    std::vector<Resistance> values;
    if (request.from) {
        auto parts = partsFrom(request, command, facts);
        if (!parts.ok()) return parts.refusal();
        values = parts.value();
        if (std::any_of(values.begin(), values.end(), [](const Resistance& part) { return part.isZero(); })) {
            return Refusal{
                said("%s: --from %s: a zero-ohm value among the parts; leave it out", command, quoted(*request.from)),
                "--from"};
        }
    } else {
        const auto named = seriesOption(request, command);
        if (!named.ok()) return named.refusal();
        facts.series = named.value().value_or(fallback);
        values = seriesValues(*facts.series);
    }
    // Sorting has to come first, since std::unique drops only neighbouring equals: 1k,2k2,1k
    // becomes 1k,1k,2k2 and then 1k,2k2.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    facts.values = std::move(values);
    return facts;
}

} // namespace ohm::cli
