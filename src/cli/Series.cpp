#include "cli/Facts.h"

#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

// The sign is split off because decimalText is given an unsigned figure: -588 becomes "-" followed
// by 5.88.
std::string hundredthsText(std::int64_t hundredths) {
    std::string text = hundredths < 0 ? "-" : "";
    text += decimalText(static_cast<std::uint64_t>(hundredths < 0 ? -hundredths : hundredths), -2);
    return text;
}

// All seven series; the one of --series; else, after a tolerance letter (4K7J), the one the
// tolerance implies, the series such parts are made in.
Result<SeriesFacts> seriesFacts(const Request& request) {
    const auto value = valueOperand(request, "series");
    if (!value.ok()) return value.refusal();
    const auto named = seriesOption(request, "series");
    if (!named.ok()) return named.refusal();
    std::vector<Series> chosen(allSeries.begin(), allSeries.end());
    if (named.value()) {
        chosen = {*named.value()};
    } else if (value.value().tolerance) {
        chosen = {seriesForTolerance(*value.value().tolerance)};
    }
    SeriesFacts facts{value.value().value, value.value().tolerance, {}};
    for (Series series : chosen) {
        const Neighbours neighbours = *seriesNeighbours(series, facts.value);
        facts.standings.push_back(
            SeriesStanding{series, inSeries(series, facts.value), neighbours, offsetFrom(facts.value, neighbours.below),
                           offsetFrom(facts.value, neighbours.above), nearerNeighbour(facts.value, neighbours)});
    }
    return facts;
}

} // namespace ohm::cli
