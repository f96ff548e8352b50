#include "cli/Commands.h"

#include "cli/Json.h"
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
constexpr std::string_view toleranceWords =
    "20% (no band, 3 bands), 10, 5, 2, 1, 0.5, 0.25, 0.1, 0.05 or 0.02%, or brown, red, orange, yellow, green, "
    "blue, violet, grey, gold, silver or none";
constexpr std::string_view coefficientWords =
    "250, 100, 50, 25, 20, 15, 10, 5 or 1 (ppm/K), or black, brown, red, yellow, green, orange, blue, violet or grey";

struct Failure {
    std::string message;
};

CommandReport failed(std::string message) { return {"", std::move(message)}; }

std::string coefficientText(int ppm) { return std::to_string(ppm) + " ppm/K"; }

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

// ---- option values ----

std::optional<int> bandCountFrom(std::string_view word) {
    if (word.size() == 1 && word[0] >= '3' && word[0] <= '6') return word[0] - '0';
    return std::nullopt;
}

// "5%", "±0.5 %", "+/-1%", "0,25%", "10": hundredths of a percent, or nothing.
std::optional<std::uint32_t> percentFrom(std::string_view word) {
    if (word.substr(0, 2) == "±") word.remove_prefix(2);
    else if (word.substr(0, 3) == "+/-") word.remove_prefix(3);
    if (word.ends_with("%")) word.remove_suffix(1);
    if (word.ends_with(" ")) word.remove_suffix(1);
    std::uint32_t hundredths = 0;
    std::size_t i = 0;
    std::size_t wholeDigits = 0;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        if (++wholeDigits > 4) return std::nullopt;
        hundredths = hundredths * 10 + static_cast<std::uint32_t>(word[i] - '0');
    }
    hundredths *= 100;
    if (i < word.size() && (word[i] == '.' || word[i] == ',')) {
        ++i;
        std::uint32_t scale = 10;
        const std::size_t start = i;
        for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
            if (scale == 0) {
                if (word[i] != '0') return std::nullopt;
                continue;
            }
            hundredths += scale * static_cast<std::uint32_t>(word[i] - '0');
            scale /= 10;
        }
        if (i == start) return std::nullopt;
    }
    if (i != word.size() || (wholeDigits == 0 && i == 0)) return std::nullopt;
    return hundredths;
}

// The tolerance band: a colour, or none for the 3-band code.
std::variant<std::optional<Colour>, Failure> toleranceFrom(std::string_view word) {
    const auto refuse = [&](std::string why) { return Failure{"--tolerance " + quoted(word) + ": " + why}; };
    if (word == "none") return std::optional<Colour>{};
    if (const auto colour = colourFromWord(word)) {
        if (!toleranceOf(*colour)) {
            return refuse(std::string(colourName(*colour)) + " is no tolerance colour: give " + std::string(toleranceWords));
        }
        return colour;
    }
    const auto hundredths = percentFrom(word);
    if (!hundredths) return refuse("not a tolerance: give " + std::string(toleranceWords));
    if (*hundredths == noBandTolerance.hundredthsOfPercent) return std::optional<Colour>{};
    std::vector<Colour> matches;
    for (Colour colour : allColours) {
        const auto tolerance = toleranceOf(colour);
        if (tolerance && tolerance->hundredthsOfPercent == *hundredths) matches.push_back(colour);
    }
    if (matches.size() > 1) {
        return refuse(toleranceText(Tolerance{*hundredths}) + " is marked " + std::string(colourName(matches[0])) + " or " +
                      std::string(colourName(matches[1])) + ": give the colour");
    }
    if (matches.empty()) {
        return refuse("no band marks " + toleranceText(Tolerance{*hundredths}) + ": give " + std::string(toleranceWords));
    }
    return std::optional<Colour>{matches[0]};
}

std::variant<Colour, Failure> coefficientFrom(std::string_view word) {
    const auto refuse = [&](std::string why) { return Failure{"--tempco " + quoted(word) + ": " + why}; };
    if (const auto colour = colourFromWord(word)) {
        if (!temperatureCoefficientOf(*colour)) {
            return refuse(std::string(colourName(*colour)) + " is no temperature-coefficient colour: give " +
                          std::string(coefficientWords));
        }
        return *colour;
    }
    std::string_view number = word;
    for (std::string_view unit : {"ppm/K", "ppm"}) {
        if (number.ends_with(unit)) {
            number.remove_suffix(unit.size());
            if (number.ends_with(" ")) number.remove_suffix(1);
            break;
        }
    }
    if (!number.empty() && number.size() <= 3 && number.find_first_not_of("0123456789") == std::string_view::npos) {
        int ppm = 0;
        for (char c : number) ppm = ppm * 10 + (c - '0');
        for (Colour colour : allColours) {
            if (temperatureCoefficientOf(colour) == ppm) return colour;
        }
        return refuse("no band marks " + coefficientText(ppm) + ": give " + std::string(coefficientWords));
    }
    return refuse("not a temperature coefficient: give " + std::string(coefficientWords));
}

std::variant<Resistance, Failure> valueFrom(const Request& request, std::string_view command) {
    const std::string name(command);
    if (request.operands.empty()) {
        return Failure{name + " needs a value, as in: ohmchromatix " + name + " 4k7"};
    }
    if (request.operands.size() > 1) {
        return Failure{name + ": " + quoted(request.operands[1]) + ": one value only (put a value with a blank in quotes: \"4.7 kΩ\")"};
    }
    const std::string_view word = request.operands[0];
    const auto parsed = parseResistance(word);
    if (!parsed.ok()) return Failure{name + ": " + quoted(word) + ": " + parsed.refusal().reason};
    if (parsed.value().isZero()) {
        return Failure{name + ": " + quoted(word) +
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
    if (const auto* failure = std::get_if<Failure>(&value)) return failed(failure->message);
    const Resistance& resistance = std::get<Resistance>(value);

    std::optional<int> bandCount;
    if (request.bands) {
        bandCount = bandCountFrom(*request.bands);
        if (!bandCount) return failed("encode: --bands " + quoted(*request.bands) + ": give 3, 4, 5 or 6");
    }
    std::optional<std::optional<Colour>> tolerance;
    if (request.tolerance) {
        auto chosen = toleranceFrom(*request.tolerance);
        if (const auto* failure = std::get_if<Failure>(&chosen)) return failed("encode: " + failure->message);
        tolerance = std::get<std::optional<Colour>>(chosen);
    }
    std::optional<Colour> coefficient;
    if (request.temperatureCoefficient) {
        auto chosen = coefficientFrom(*request.temperatureCoefficient);
        if (const auto* failure = std::get_if<Failure>(&chosen)) return failed("encode: " + failure->message);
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
    if (const auto* failure = std::get_if<Failure>(&value)) return failed(failure->message);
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
                ", below " + neighbours->below.siText() + ", above " + neighbours->above.siText() + "\n";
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
