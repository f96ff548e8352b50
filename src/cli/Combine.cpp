#include "cli/Facts.h"

#include "cli/OptionValues.h"
#include "colourcode/StockList.h"

#include <algorithm>
#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

constexpr int defaultParts = 3;

// The parts of --from: a list as typed, or @FILE, one value a line, read by the caller's reader.
Result<std::vector<Resistance>> partsFrom(const Request& request, CombineFacts& facts) {
    const std::string_view word = *request.from;
    const std::string option = "combine: --from " + quoted(word) + ": ";
    if (!word.starts_with('@')) {
        facts.source = PartSource::list;
        const auto parsed = parseStockList(word);
        if (!parsed.ok()) return Refusal{option + printable(parsed.refusal().reason), "--from"};
        return parsed;
    }
    const std::string_view path = word.substr(1);
    if (path.empty()) return Refusal{option + "give a file after the @, as in: --from @stock.txt", "--from"};
    facts.source = PartSource::file;
    facts.fileName = path;
    if (!request.readFile || !*request.readFile)
        return Refusal{option + "files cannot be read here: give the values", "--from"};
    const auto text = (*request.readFile)(path);
    if (!text.ok())
        return Refusal{option + "cannot read " + quoted(path) + ": " + printable(text.refusal().reason), "--from"};
    const auto parsed = parseStockLines(text.value());
    if (!parsed.ok()) return Refusal{option + printable(parsed.refusal().reason), "--from"};
    return parsed;
}

} // namespace

std::string errorText(const RoundedDecimal& percent) {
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
    const auto tolerance = chosenTolerance(request, target.value(), "combine");
    if (!tolerance.ok()) return tolerance.refusal();
    CombineFacts facts;
    facts.target = target.value().value;
    if (tolerance.value()) facts.tolerance = toleranceOfBand(*tolerance.value());
    facts.maxParts = defaultParts;
    if (request.parts) {
        const auto parts = wholeNumberFrom(*request.parts, 2, 3);
        if (!parts)
            return Refusal{"combine: --parts " + quoted(*request.parts) +
                               ": give 2 or 3, the most parts a way may take",
                           "--parts"};
        facts.maxParts = *parts;
    }
    std::size_t count = defaultWayCount;
    if (request.count) {
        const auto given = wholeNumberFrom(*request.count, 1, static_cast<int>(maxWays));
        if (!given)
            return Refusal{"combine: --count " + quoted(*request.count) + ": give 1 to " + std::to_string(maxWays),
                           "--count"};
        count = static_cast<std::size_t>(*given);
    }
    if (request.series && request.from) {
        return Refusal{"combine: --series " + quoted(*request.series) + " --from " + quoted(*request.from) +
                       ": give one of them, a series or the parts at hand"};
    }
    std::vector<Resistance> stock;
    if (request.from) {
        auto parts = partsFrom(request, facts);
        if (!parts.ok()) return parts.refusal();
        stock = parts.value();
        if (std::any_of(stock.begin(), stock.end(), [](const Resistance& part) { return part.isZero(); })) {
            return Refusal{"combine: --from " + quoted(*request.from) +
                               ": a zero-ohm value among the parts; leave it out",
                           "--from"};
        }
    } else {
        const auto named = seriesOption(request, "combine");
        if (!named.ok()) return named.refusal();
        const Series series =
            named.value().value_or(facts.tolerance ? seriesForTolerance(*facts.tolerance) : defaultCombineSeries);
        facts.series = series;
        stock = seriesValues(series);
    }
    std::sort(stock.begin(), stock.end());
    stock.erase(std::unique(stock.begin(), stock.end()), stock.end());
    facts.valueCount = stock.size();
    facts.lowest = stock.front();
    facts.highest = stock.back();
    const auto ways = bestWays(facts.target, stock, facts.maxParts, count);
    if (!ways.ok()) return Refusal{"combine: " + quoted(request.operands[0]) + ": " + ways.refusal().reason};
    for (const Way& way : ways.value()) {
        WayFacts found{way, Resistance::of(way.ohms.significand, way.ohms.exponent), {}};
        for (const Resistance& part : way.parts)
            found.parts.push_back(PartFacts{part, defaultBands(part, tolerance.value())});
        facts.ways.push_back(std::move(found));
    }
    return facts;
}

} // namespace ohm::cli
