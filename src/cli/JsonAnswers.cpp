#include "cli/Facts.h"
#include "cli/Json.h"
#include "cli/OptionValues.h"

#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

void writeValue(JsonWriter& json, std::string_view key, const Resistance& value) {
    json.key(key).beginObject().key("ohms").number(value.decimalText()).key("text").string(value.siText()).endObject();
}

void writeColours(JsonWriter& json, const std::vector<Colour>& bands) {
    json.key("colours").beginArray();
    for (Colour colour : bands) json.string(colourName(colour));
    json.endArray();
}

// "tolerance" and "range".
void writeTolerance(JsonWriter& json, Tolerance tolerance, const ToleranceRange& range) {
    json.key("tolerance")
        .beginObject()
        .key("percent")
        .number(decimalText(tolerance.hundredthsOfPercent, -2))
        .key("text")
        .string(toleranceText(tolerance))
        .endObject();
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

// The members of one reading, as decode's reading and its other reading have them.
void writeReading(JsonWriter& json, const ReadingFacts& reading) {
    writeColours(json, reading.colours);
    writeValue(json, "value", reading.reading.value);
    writeTolerance(json, reading.reading.tolerance, reading.range);
    writeCoefficient(json, reading.reading.temperatureCoefficient);
    json.key("series").beginObject().key("name").string(seriesName(reading.series)).key("member").boolean(reading.member).endObject();
}

std::string_view nearerName(Nearer nearer) {
    switch (nearer) {
    case Nearer::below: return "below";
    case Nearer::above: return "above";
    case Nearer::both: break;
    }
    return "both";
}

std::string finished(const JsonWriter& json) { return json.text() + "\n"; }

} // namespace

std::string jsonAnswer(const DecodeFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("decode");
    if (facts.zeroOhmLink) {
        writeColours(json, facts.reading.colours);
        json.key("read_backwards").boolean(false);
        writeValue(json, "value", facts.reading.reading.value);
        json.key("tolerance").null().key("range").null().key("temperature_coefficient").null();
        json.key("zero_ohm_link").boolean(true).key("series").null().key("other_reading").null().key("likelier").null();
        json.key("likelier_by").null();
        return finished(json.endObject());
    }
    writeColours(json, facts.reading.colours);
    json.key("read_backwards").boolean(facts.readBackwards);
    writeValue(json, "value", facts.reading.reading.value);
    writeTolerance(json, facts.reading.reading.tolerance, facts.reading.range);
    writeCoefficient(json, facts.reading.reading.temperatureCoefficient);
    json.key("zero_ohm_link").boolean(false);
    json.key("series").beginObject().key("name").string(seriesName(facts.reading.series)).key("member").boolean(facts.reading.member).endObject();
    json.key("other_reading");
    if (facts.otherReading) {
        json.beginObject();
        writeReading(json, *facts.otherReading);
        json.endObject();
    } else {
        json.null();
    }
    json.key("likelier");
    switch (facts.likelier) {
    case Likelier::reading: json.string("reading"); break;
    case Likelier::otherReading: json.string("other_reading"); break;
    case Likelier::undecided: json.null(); break;
    }
    json.key("likelier_by");
    if (facts.likelier == Likelier::undecided) {
        json.null();
    } else {
        json.string(facts.likelierBy == LikelierBy::blackFirstFigure ? "black_first_figure" : "series");
    }
    return finished(json.endObject());
}

std::string jsonAnswer(const EncodeFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("encode");
    writeValue(json, "value", facts.value);
    json.key("bands").beginArray();
    std::vector<Colour> colours;
    for (const BandFacts& band : facts.bands) {
        colours.push_back(band.colour);
        json.beginObject().key("colour").string(colourName(band.colour)).key("role").string(band.role).key("meaning").string(band.meaning).endObject();
    }
    json.endArray();
    writeColours(json, colours);
    writeTolerance(json, facts.tolerance, facts.range);
    writeCoefficient(json, facts.temperatureCoefficient);
    json.key("series").beginObject().key("name").string(seriesName(facts.series)).key("member").boolean(facts.member);
    if (facts.neighbours) {
        writeValue(json, "below", facts.neighbours->below);
        writeValue(json, "above", facts.neighbours->above);
    } else {
        json.key("below").null().key("above").null();
    }
    json.endObject();
    return finished(json.endObject());
}

std::string jsonAnswer(const SeriesFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("series");
    writeValue(json, "value", facts.value);
    json.key("member_of").beginArray();
    for (const SeriesStanding& standing : facts.standings) {
        if (standing.member) json.string(seriesName(standing.series));
    }
    json.endArray().key("series").beginArray();
    for (const SeriesStanding& standing : facts.standings) {
        json.beginObject().key("name").string(seriesName(standing.series)).key("member").boolean(standing.member);
        writeValue(json, "below", standing.neighbours.below);
        writeValue(json, "above", standing.neighbours.above);
        json.key("offset_percent")
            .beginObject()
            .key("below")
            .number(hundredthsText(standing.offsetFromBelow))
            .key("above")
            .number(hundredthsText(standing.offsetFromAbove))
            .endObject();
        json.key("nearer").string(nearerName(standing.nearer));
        json.endObject();
    }
    json.endArray();
    return finished(json.endObject());
}

std::string jsonAnswer(const HelpFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("help").key("text").string(facts.text);
    return finished(json.endObject());
}

std::string jsonAnswer(const VersionFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("version").key("program").string("ohmchromatix").key("version").string(facts.version);
    return finished(json.endObject());
}

std::string jsonRefusal(std::optional<std::string_view> command, int status, std::string_view message) {
    JsonWriter json;
    json.beginObject().key("command");
    if (command) {
        json.string(*command);
    } else {
        json.null();
    }
    json.key("status").number(std::to_string(status)).key("message").string(message);
    return finished(json.endObject());
}

} // namespace ohm::cli
