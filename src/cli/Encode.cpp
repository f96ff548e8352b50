/*
 * Works out the colour bands for a resistance, with the range, series and surface-mount codes
 * shown beside them. encodeFacts reads the value and the options, lets markingFor fill in what was
 * not given, then has the marking checked on its own before the value is encoded with it. That
 * order lets a refusal name the options when they clash and the value when it does not fit.
 * defaultBands applies the same defaults for callers that want only the colours and no refusal.
 */
#include "cli/Facts.h"

#include "cli/OptionValues.h"

#include <string>

namespace ohm::cli {
namespace {

using namespace ohm::colourcode;

// encode's options as given, read.
struct EncodeOptions final {
    // Empty means not given, here and in the two fields below; markingFor then chooses.
    std::optional<int> bandCount;
    std::optional<std::optional<Colour>> tolerance; // given: a colour, or none for no band
    std::optional<Colour> coefficient;
};

Result<EncodeOptions> readOptions(const Request& request, const ValueReading& value) {
    EncodeOptions options;
    if (request.bands) {
        options.bandCount = bandCountFrom(*request.bands);
        if (!options.bandCount)
            return Refusal{said("encode: --bands %s: give 3, 4, 5 or 6", quoted(*request.bands)), "--bands"};
    }
    // Goes through chosenTolerance rather than the option alone, so the letter in 4K7J counts as a
    // given tolerance.
    const auto tolerance = chosenTolerance(request, value, "encode");
    if (!tolerance.ok()) return tolerance.refusal();
    options.tolerance = tolerance.value();
    if (request.temperatureCoefficient) {
        auto chosen = coefficientFrom(*request.temperatureCoefficient);
        if (const auto* failure = std::get_if<OptionFailure>(&chosen))
            return Refusal{said("encode: %s", failure->message), "--tempco"};
        options.coefficient = std::get<Colour>(chosen);
    }
    return options;
}

// What is not given: 6 bands with a temperature coefficient, 3 without a tolerance band, else
// the fewest that carry the figures; gold on 4 bands, brown on 5 and 6; brown (100 ppm/K) on 6.
Marking markingFor(const Resistance& value, const EncodeOptions& options) {
    Marking marking;
    // The first condition that holds wins, so --bands overrides all the others. With nothing
    // given, 4.7 kΩ has two figures and gets 4 bands, 4.99 kΩ has three and gets 5.
    marking.bandCount = options.bandCount                            ? *options.bandCount
                        : options.coefficient                        ? 6
                        : (options.tolerance && !*options.tolerance) ? 3
                        : value.figureCount() <= 2                   ? 4
                                                                     : 5;
    // A given "no band" also takes this branch and leaves the marking without a tolerance, so no
    // default is put in its place. Three bands without a given tolerance match no branch and stay
    // without one as well.
    if (options.tolerance) {
        marking.tolerance = *options.tolerance;
    } else if (marking.bandCount == 4) {
        marking.tolerance = Colour::gold;
    } else if (marking.bandCount >= 5) {
        marking.tolerance = Colour::brown;
    }
    // Copied whatever the band count is, so that a coefficient given together with --bands 4 still
    // reaches markingFault instead of being dropped silently.
    marking.temperatureCoefficient = options.coefficient;
    if (marking.bandCount == 6 && !options.coefficient) marking.temperatureCoefficient = Colour::brown;
    return marking;
}

// "--bands '4' --tolerance 'none'": the options a marking's refusal is about, after the value
// where its letter gave the tolerance ("'4K7M' --bands '4'").
std::string givenOptions(const Request& request, const ValueReading& value) {
    std::string text = value.tolerance ? quoted(request.operands[0]) : "";
    // Adds an option only where it was given, with a space before it unless it comes first.
    const auto add = [&](std::string_view name, const std::optional<std::string_view>& word) {
        if (!word) return;
        if (!text.empty()) text += ' ';
        text += std::string(name) + " " + quoted(*word);
    };
    add("--bands", request.bands);
    add("--tolerance", request.tolerance);
    add("--tempco", request.temperatureCoefficient);
    return text;
}

// `position` counts from 0. With 4 bands, 0 and 1 are figures, 2 the multiplier and 3 the
// tolerance; with 6 bands, 0 to 2 are figures, then come multiplier, tolerance and coefficient.
// The lookups are dereferenced unchecked, so the colour must be one that is valid at its position,
// as in the bands encodeBands returns.
std::string bandMeaning(int bandCount, int position, Colour colour) {
    const std::string role(bandRole(bandCount, position));
    const int figures = bandCount <= 4 ? 2 : 3;
    if (position < figures) return role + " " + std::to_string(*figureOf(colour));
    if (position == figures) return role + " " + multiplierText(*multiplierExponentOf(colour));
    if (position == figures + 1) return role + " " + toleranceText(*toleranceOf(colour));
    return role + " " + coefficientText(*temperatureCoefficientOf(colour));
}

EncodeFacts factsOf(const Resistance& value, const Marking& marking, const std::vector<Colour>& bands) {
    EncodeFacts facts;
    facts.value = value;
    const int count = static_cast<int>(bands.size());
    for (int i = 0; i < count; ++i) {
        const Colour colour = bands[static_cast<std::size_t>(i)];
        BandFacts band{colour, bandRole(count, i), bandMeaning(count, i, colour), std::nullopt};
        // Compares the text of the role, so it has to change together with the wording in
        // bandRole.
        if (band.role == "multiplier") band.multiplierExponent = multiplierExponentOf(colour);
        facts.bands.push_back(std::move(band));
    }
    // A code without a tolerance band still has a tolerance, noBandTolerance, from which the range
    // and the series follow.
    facts.tolerance = marking.tolerance ? *toleranceOf(*marking.tolerance) : noBandTolerance;
    facts.range = toleranceRange(value, facts.tolerance);
    if (marking.temperatureCoefficient)
        facts.temperatureCoefficient = temperatureCoefficientOf(*marking.temperatureCoefficient);
    facts.series = seriesForTolerance(facts.tolerance);
    facts.member = inSeries(facts.series, value);
    if (!facts.member) facts.neighbours = seriesNeighbours(facts.series, value);
    facts.smd = smdMarkings(value);
    return facts;
}

} // namespace

// The result tells apart nothing given (empty outside), no band (empty inside) and a colour. The
// option is read first, then held against the letter, if the value has one.
Result<std::optional<std::optional<Colour>>> chosenTolerance(const Request& request, const ValueReading& value,
                                                             std::string_view command) {
    std::optional<std::optional<Colour>> chosen;
    if (request.tolerance) {
        auto given = toleranceFrom(*request.tolerance);
        if (const auto* failure = std::get_if<OptionFailure>(&given))
            return Refusal{saidIn("refusal", "%s: %s", command, failure->message), "--tolerance"};
        chosen = std::get<std::optional<Colour>>(given);
    }
    // Without a letter the option alone decides; `chosen` may still be empty here.
    if (!value.tolerance) return chosen;
    const Tolerance lettered = *value.tolerance;
    // Compares tolerances, not words or colours: 4K7J with --tolerance gold agrees, as both mean
    // ±5 %.
    if (chosen && toleranceOfBand(*chosen) != lettered) {
        return Refusal{said("%s: %s --tolerance %s: the letter says %s, --tolerance %s: give one of them", command,
                            quoted(request.operands[0]), quoted(*request.tolerance),
                            writtenValue(toleranceText(lettered)),
                            writtenValue(toleranceText(toleranceOfBand(*chosen))))};
    }
    if (chosen) return chosen;
    // Only the letter is left to go by. If no band stands for its tolerance, the value is refused
    // instead of being given a default band.
    auto band = toleranceBand(lettered);
    if (const auto* failure = std::get_if<OptionFailure>(&band)) {
        return Refusal{saidIn("refusal", "%s: %s: %s", command, quoted(request.operands[0]), failure->message)};
    }
    return std::optional<std::optional<Colour>>{std::get<std::optional<Colour>>(band)};
}

// Applies encode's defaults with at most a tolerance known, so the band count is 3, 4 or 5 and
// there is no coefficient. The reason for a failure is dropped; callers get nothing and can still
// show the value.
std::optional<std::vector<Colour>> defaultBands(const Resistance& value,
                                                std::optional<std::optional<Colour>> tolerance) {
    EncodeOptions options;
    options.tolerance = tolerance;
    const auto encoded = encodeBands(value, markingFor(value, options));
    if (!encoded.ok()) return std::nullopt;
    return encoded.value();
}

Result<EncodeFacts> encodeFacts(const Request& request) {
    const auto value = valueOperand(request, "encode");
    if (!value.ok()) return value.refusal();
    const auto options = readOptions(request, value.value());
    if (!options.ok()) return options.refusal();
    const Resistance& resistance = value.value().value;
    const Marking marking = markingFor(resistance, options.value());
    // Checks whether the marking makes sense by itself, before the value is tried, so the message
    // can quote the options.
    if (const auto fault = markingFault(marking))
        return Refusal{said("encode: %s: %s", givenOptions(request, value.value()), fault->said)};
    const auto encoded = encodeBands(resistance, marking);
    if (!encoded.ok()) return Refusal{said("encode: %s: %s", quoted(request.operands[0]), encoded.refusal().said)};
    // The facts are built from the bands actually encoded, and the marking supplies the tolerance
    // and coefficient.
    return factsOf(resistance, marking, encoded.value());
}

} // namespace ohm::cli
