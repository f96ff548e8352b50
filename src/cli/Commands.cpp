#include "cli/Commands.h"

#include "cli/Json.h"
#include "cli/OptionValues.h"
#include "colourcode/BandCode.h"
#include "colourcode/Notation.h"
#include "colourcode/PreferredSeries.h"

#include <optional>
#include <vector>

namespace ohm::cli {
namespace {

using namespace ohm::colourcode;

constexpr std::string_view colourWords =
    "black, brown, red, orange, yellow, green, blue, violet (purple), grey (gray), white, gold, silver, pink "
    "or BK BN RD OG YE GN BU VT GY WH GD SR PK";

CommandReport failed(std::string message) { return {"", std::move(message)}; }

std::string colourList(const std::vector<Colour>& bands) {
    std::string text;
    for (Colour colour : bands) {
        if (!text.empty()) text += ' ';
        text += colourName(colour);
    }
    return text;
}

void writeValue(JsonWriter& json, std::string_view key, const Resistance& value) {
    json.key(key).beginObject().key("ohms").number(value.decimalText()).key("text").string(value.siText()).endObject();
}

void writeColours(JsonWriter& json, const std::vector<Colour>& bands) {
    json.key("colours").beginArray();
    for (Colour colour : bands) json.string(colourName(colour));
    json.endArray();
}

void writeTolerance(JsonWriter& json, const Resistance& value, Tolerance tolerance) {
    json.key("tolerance")
        .beginObject()
        .key("percent")
        .number(decimalText(tolerance.hundredthsOfPercent, -2))
        .key("text")
        .string(toleranceText(tolerance))
        .endObject();
    const ToleranceRange range = toleranceRange(value, tolerance);
    json.key("range").beginObject();
    writeValue(json, "low", range.low);
    writeValue(json, "high", range.high);
    json.endObject();
}

void writeCoefficient(JsonWriter& json, std::optional<int> ppm) {
    json.key("temperature_coefficient");
    if (!ppm) {
        json.null();
        return;
    }
    json.beginObject().key("ppm_per_kelvin").number(std::to_string(*ppm)).key("text").string(coefficientText(*ppm)).endObject();
}

std::string rangeLine(const Resistance& value, Tolerance tolerance) {
    const ToleranceRange range = toleranceRange(value, tolerance);
    return "range: " + range.low.siText() + " to " + range.high.siText() + "\n";
}

std::variant<Resistance, OptionFailure> valueFrom(const Request& request, std::string_view command) {
    const std::string name(command);
    if (request.operands.empty()) {
        return OptionFailure{name + " needs a value, as in: ohmchromatix " + name + " 4k7"};
    }
    if (request.operands.size() > 1) {
        return OptionFailure{name + ": " + quoted(request.operands[1]) + ": one value only (put a value with a blank in quotes: \"4.7 kΩ\")"};
    }
    const std::string_view word = request.operands[0];
    const auto parsed = parseResistance(word);
    if (!parsed.ok()) return OptionFailure{name + ": " + quoted(word) + ": " + parsed.refusal().reason};
    if (parsed.value().isZero()) {
        return OptionFailure{name + ": " + quoted(word) +
                       (command == "series" ? ": zero is in no series"
                                            : ": zero has no figures to mark (a zero-ohm link carries one black band)")};
    }
    return parsed.value();
}

// ---- the commands ----

CommandReport decode(const Request& request) {
    const auto& words = request.operands;
    if (words.size() < 3) {
        return failed("decode: " + std::to_string(words.size()) + (words.size() == 1 ? " colour" : " colours") +
                      ": a code has 3 to 6 bands, as in: ohmchromatix decode yellow violet red gold");
    }
    if (words.size() > 6) {
        return failed("decode: " + quoted(words[6]) + ": a 7th band; a code has 3 to 6 bands");
    }
    std::vector<Colour> bands;
    for (std::string_view word : words) {
        const auto colour = colourFromWord(word);
        if (!colour) return failed("decode: " + quoted(word) + " is not a colour: give " + std::string(colourWords));
        bands.push_back(*colour);
    }
    int position = 0;
    const auto decoded = decodeBands(bands, &position);
    if (!decoded.ok()) {
        return failed("decode: " + quoted(words[static_cast<std::size_t>(position)]) + ": " + decoded.refusal().reason);
    }
    const Decoding& decoding = decoded.value();
    const BandReading& reading = decoding.reading;
    if (request.json) {
        JsonWriter json;
        json.beginObject().key("command").string("decode");
        writeColours(json, decoding.bands);
        json.key("read_backwards").boolean(decoding.readBackwards);
        writeValue(json, "value", reading.value);
        writeTolerance(json, reading.value, reading.tolerance);
        writeCoefficient(json, reading.temperatureCoefficient);
        json.endObject();
        return {json.text() + "\n", ""};
    }
    std::string text;
    if (decoding.readBackwards) text += "note: read from the other end; the bands as given make no code\n";
    text += "colours: " + colourList(decoding.bands) + "\n";
    text += "value: " + reading.value.siText() + "\n";
    text += "tolerance: " + toleranceText(reading.tolerance) + (bands.size() == 3 ? " (no band)" : "") + "\n";
    text += rangeLine(reading.value, reading.tolerance);
    if (reading.temperatureCoefficient) {
        text += "temperature coefficient: " + coefficientText(*reading.temperatureCoefficient) + "\n";
    }
    return {text, ""};
}

std::string bandMeaning(int bandCount, int position, Colour colour) {
    const std::string role(bandRole(bandCount, position));
    const int figures = bandCount <= 4 ? 2 : 3;
    if (position < figures) return role + " " + std::to_string(*figureOf(colour));
    if (position == figures) return role + " " + multiplierText(*multiplierExponentOf(colour));
    if (position == figures + 1) return role + " " + toleranceText(*toleranceOf(colour));
    return role + " " + coefficientText(*temperatureCoefficientOf(colour));
}

CommandReport encode(const Request& request) {
    const auto value = valueFrom(request, "encode");
    if (const auto* failure = std::get_if<OptionFailure>(&value)) return failed(failure->message);
    const Resistance& resistance = std::get<Resistance>(value);

    std::optional<int> bandCount;
    if (request.bands) {
        bandCount = bandCountFrom(*request.bands);
        if (!bandCount) return failed("encode: --bands " + quoted(*request.bands) + ": give 3, 4, 5 or 6");
    }
    std::optional<std::optional<Colour>> tolerance;
    if (request.tolerance) {
        auto chosen = toleranceFrom(*request.tolerance);
        if (const auto* failure = std::get_if<OptionFailure>(&chosen)) return failed("encode: " + failure->message);
        tolerance = std::get<std::optional<Colour>>(chosen);
    }
    std::optional<Colour> coefficient;
    if (request.temperatureCoefficient) {
        auto chosen = coefficientFrom(*request.temperatureCoefficient);
        if (const auto* failure = std::get_if<OptionFailure>(&chosen)) return failed("encode: " + failure->message);
        coefficient = std::get<Colour>(chosen);
    }
    // Unless given: 6 bands with a temperature coefficient, 3 without a tolerance band, else
    // the fewest that carry the figures.
    Marking marking;
    marking.bandCount = bandCount  ? *bandCount
                        : coefficient                    ? 6
                        : (tolerance && !*tolerance)     ? 3
                        : resistance.figureCount() <= 2 ? 4
                                                         : 5;
    if (tolerance) {
        marking.tolerance = *tolerance;
    } else if (marking.bandCount == 4) {
        marking.tolerance = Colour::gold;
    } else if (marking.bandCount >= 5) {
        marking.tolerance = Colour::brown;
    }
    marking.temperatureCoefficient = coefficient;
    if (marking.bandCount == 6 && !coefficient) marking.temperatureCoefficient = Colour::brown;

    const std::string word = quoted(request.operands[0]);
    if (marking.bandCount > 3 && !marking.tolerance) {
        return failed("encode: --tolerance " + quoted(*request.tolerance) +
                      ": ±20 % is the 3-band code without a tolerance band; give --bands 3");
    }
    if (marking.bandCount == 3 && marking.tolerance) {
        return failed("encode: --tolerance " + quoted(*request.tolerance) + ": a 3-band code is ±20 % and has no tolerance band; give --bands 4, 5 or 6");
    }
    if (marking.bandCount != 6 && coefficient) {
        return failed("encode: --tempco " + quoted(*request.temperatureCoefficient) +
                      ": only a 6-band code carries a temperature coefficient; give --bands 6");
    }
    const auto encoded = encodeBands(resistance, marking);
    if (!encoded.ok()) return failed("encode: " + word + ": " + encoded.refusal().reason);
    const std::vector<Colour>& bands = encoded.value();
    const Tolerance bandTolerance = marking.tolerance ? *toleranceOf(*marking.tolerance) : noBandTolerance;
    std::optional<int> ppm;
    if (marking.temperatureCoefficient) ppm = temperatureCoefficientOf(*marking.temperatureCoefficient);
    const Series series = seriesForTolerance(bandTolerance);
    const bool member = inSeries(series, resistance);
    const auto neighbours = seriesNeighbours(series, resistance);

    if (request.json) {
        JsonWriter json;
        json.beginObject().key("command").string("encode");
        writeValue(json, "value", resistance);
        json.key("bands").beginArray();
        for (std::size_t i = 0; i < bands.size(); ++i) {
            json.beginObject()
                .key("colour")
                .string(colourName(bands[i]))
                .key("role")
                .string(bandRole(static_cast<int>(bands.size()), static_cast<int>(i)))
                .key("meaning")
                .string(bandMeaning(static_cast<int>(bands.size()), static_cast<int>(i), bands[i]))
                .endObject();
        }
        json.endArray();
        writeColours(json, bands);
        writeTolerance(json, resistance, bandTolerance);
        writeCoefficient(json, ppm);
        json.key("series").beginObject().key("name").string(seriesName(series)).key("member").boolean(member);
        if (member) {
            json.key("below").null().key("above").null();
        } else {
            writeValue(json, "below", neighbours->below);
            writeValue(json, "above", neighbours->above);
        }
        json.endObject().endObject();
        return {json.text() + "\n", ""};
    }
    std::string text = "value: " + resistance.siText() + "\n";
    for (std::size_t i = 0; i < bands.size(); ++i) {
        text += "band " + std::to_string(i + 1) + ": " + std::string(colourName(bands[i])) + " (" +
                bandMeaning(static_cast<int>(bands.size()), static_cast<int>(i), bands[i]) + ")\n";
    }
    text += "colours: " + colourList(bands) + "\n";
    text += "tolerance: " + toleranceText(bandTolerance) + (bands.size() == 3 ? " (no band)" : "") + "\n";
    text += rangeLine(resistance, bandTolerance);
    if (ppm) text += "temperature coefficient: " + coefficientText(*ppm) + "\n";
    const std::string name(seriesName(series));
    if (member) {
        text += name + ": " + resistance.siText() + " is a member\n";
    } else {
        text += name + ": " + resistance.siText() + " is not a member\n";
        text += "nearest below in " + name + ": " + neighbours->below.siText() + "\n";
        text += "nearest above in " + name + ": " + neighbours->above.siText() + "\n";
    }
    return {text, ""};
}

CommandReport series(const Request& request) {
    const auto value = valueFrom(request, "series");
    if (const auto* failure = std::get_if<OptionFailure>(&value)) return failed(failure->message);
    const Resistance& resistance = std::get<Resistance>(value);
    std::vector<Series> chosen(allSeries.begin(), allSeries.end());
    if (request.series) {
        const auto named = seriesFromName(*request.series);
        if (!named) return failed("series: --series " + quoted(*request.series) + ": give E3, E6, E12, E24, E48, E96 or E192");
        chosen = {*named};
    }
    std::vector<Series> holding;
    for (Series candidate : chosen) {
        if (inSeries(candidate, resistance)) holding.push_back(candidate);
    }
    if (request.json) {
        JsonWriter json;
        json.beginObject().key("command").string("series");
        writeValue(json, "value", resistance);
        json.key("member_of").beginArray();
        for (Series candidate : holding) json.string(seriesName(candidate));
        json.endArray().key("series").beginArray();
        for (Series candidate : chosen) {
            const auto neighbours = seriesNeighbours(candidate, resistance);
            json.beginObject().key("name").string(seriesName(candidate)).key("member").boolean(inSeries(candidate, resistance));
            writeValue(json, "below", neighbours->below);
            writeValue(json, "above", neighbours->above);
            json.endObject();
        }
        json.endArray().endObject();
        return {json.text() + "\n", ""};
    }
    std::string text = "value: " + resistance.siText() + "\n";
    text += "member of:";
    for (Series candidate : holding) {
        text += ' ';
        text += seriesName(candidate);
    }
    text += holding.empty() ? " none\n" : "\n";
    for (Series candidate : chosen) {
        const auto neighbours = seriesNeighbours(candidate, resistance);
        text += std::string(seriesName(candidate)) + (inSeries(candidate, resistance) ? ": member" : ": not a member") +
                ", next below " + neighbours->below.siText() + ", next above " + neighbours->above.siText() + "\n";
    }
    return {text, ""};
}

} // namespace

CommandReport runRequest(const Request& request) {
    switch (request.command) {
    case Command::decode: return decode(request);
    case Command::encode: return encode(request);
    case Command::series: return series(request);
    default: return {};
    }
}

} // namespace ohm::cli
