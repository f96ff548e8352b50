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

// A tolerance object, or null.
void writeToleranceObject(JsonWriter& json, std::optional<Tolerance> tolerance) {
    if (!tolerance) {
        json.null();
        return;
    }
    json.beginObject()
        .key("percent")
        .number(decimalText(tolerance->hundredthsOfPercent, -2))
        .key("text")
        .string(toleranceText(*tolerance))
        .endObject();
}

// "tolerance" and "range".
void writeTolerance(JsonWriter& json, Tolerance tolerance, const ToleranceRange& range) {
    json.key("tolerance");
    writeToleranceObject(json, tolerance);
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
    json.beginObject()
        .key("ppm_per_kelvin")
        .number(std::to_string(*ppm))
        .key("text")
        .string(coefficientText(*ppm))
        .endObject();
}

// The series a reading's tolerance implies, and whether its value is a member.
void writeSeries(JsonWriter& json, const ReadingFacts& reading) {
    json.key("series")
        .beginObject()
        .key("name")
        .string(seriesName(reading.series))
        .key("member")
        .boolean(reading.member)
        .endObject();
}

// The members of one reading, as decode's reading and its other reading have them.
void writeReading(JsonWriter& json, const ReadingFacts& reading) {
    writeColours(json, reading.colours);
    writeValue(json, "value", reading.reading.value);
    writeTolerance(json, reading.reading.tolerance, reading.range);
    writeCoefficient(json, reading.reading.temperatureCoefficient);
    writeSeries(json, reading);
}

std::string_view nearerName(Nearer nearer) {
    switch (nearer) {
    case Nearer::below: return "below";
    case Nearer::above: return "above";
    case Nearer::both: break;
    }
    return "both";
}

std::string_view arrangementName(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::single: return "single";
    case Arrangement::series: return "series";
    case Arrangement::parallel: return "parallel";
    case Arrangement::series3: return "series_of_3";
    case Arrangement::parallel3: return "parallel_of_3";
    case Arrangement::seriesInParallel: return "series_in_parallel";
    case Arrangement::parallelInSeries: return "parallel_in_series";
    }
    return "";
}

std::string_view sourceName(PartSource source) {
    switch (source) {
    case PartSource::series: return "series";
    case PartSource::list: return "list";
    case PartSource::file: return "file";
    }
    return "";
}

std::string finished(const JsonWriter& json) { return json.text() + "\n"; }

} // namespace

std::string jsonAnswer(const DecodeFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("decode");
    writeColours(json, facts.reading.colours);
    json.key("read_backwards").boolean(facts.readBackwards);
    writeValue(json, "value", facts.reading.reading.value);
    if (facts.zeroOhmLink) {
        json.key("tolerance").null().key("range").null().key("temperature_coefficient").null();
        json.key("zero_ohm_link").boolean(true).key("series").null().key("other_reading").null().key("likelier").null();
        json.key("likelier_by").null();
        return finished(json.endObject());
    }
    writeTolerance(json, facts.reading.reading.tolerance, facts.reading.range);
    writeCoefficient(json, facts.reading.reading.temperatureCoefficient);
    json.key("zero_ohm_link").boolean(false);
    writeSeries(json, facts.reading);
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
    for (const BandFacts& band : facts.bands) {
        json.beginObject()
            .key("colour")
            .string(colourName(band.colour))
            .key("role")
            .string(band.role)
            .key("meaning")
            .string(band.meaning)
            .key("multiplier_exponent");
        if (band.multiplierExponent)
            json.number(std::to_string(*band.multiplierExponent));
        else
            json.null();
        json.endObject();
    }
    json.endArray();
    writeColours(json, coloursOf(facts));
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
    json.key("smd").beginArray();
    for (const SmdMarking& marking : facts.smd) {
        json.beginObject()
            .key("scheme")
            .string(smdSchemeName(marking.scheme))
            .key("code")
            .string(marking.code)
            .endObject();
    }
    json.endArray();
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
    json.endArray().key("tolerance");
    writeToleranceObject(json, facts.tolerance);
    return finished(json.endObject());
}

std::string jsonAnswer(const SmdFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("smd").key("code").string(facts.code).key("readings").beginArray();
    for (const SmdReading& reading : facts.readings) {
        json.beginObject().key("scheme").string(smdSchemeName(reading.scheme));
        writeValue(json, "value", reading.value);
        if (reading.tolerance) {
            writeTolerance(json, *reading.tolerance, toleranceRange(reading.value, *reading.tolerance));
        } else {
            json.key("tolerance").null().key("range").null();
        }
        json.key("zero_ohm_link").boolean(reading.zeroOhmLink).endObject();
    }
    json.endArray().key("ambiguous").boolean(facts.readings.size() > 1);
    return finished(json.endObject());
}

std::string jsonAnswer(const CombineFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("combine");
    writeValue(json, "target", facts.target);
    json.key("tolerance");
    writeToleranceObject(json, facts.tolerance);
    json.key("searched").beginObject().key("source").string(sourceName(facts.source)).key("series");
    if (facts.series) {
        json.string(seriesName(*facts.series));
    } else {
        json.null();
    }
    json.key("file");
    if (facts.source == PartSource::file) {
        json.string(printable(facts.fileName));
    } else {
        json.null();
    }
    json.key("values").number(std::to_string(facts.valueCount));
    writeValue(json, "lowest", facts.lowest);
    writeValue(json, "highest", facts.highest);
    json.endObject().key("max_parts").number(std::to_string(facts.maxParts)).key("ways").beginArray();
    for (const WayFacts& way : facts.ways) {
        json.beginObject()
            .key("arrangement")
            .string(arrangementName(way.way.arrangement))
            .key("formula")
            .string(arrangementFormula(way.way.arrangement))
            .key("parts")
            .beginArray();
        for (const PartFacts& part : way.parts) {
            json.beginObject();
            writeValue(json, "value", part.value);
            if (part.colours) {
                writeColours(json, *part.colours);
            } else {
                json.key("colours").null();
            }
            json.endObject();
        }
        json.endArray();
        json.key("value")
            .beginObject()
            .key("ohms")
            .number(way.value.decimalText())
            .key("text")
            .string(way.value.siText())
            .key("exact")
            .boolean(way.way.ohms.exact)
            .endObject();
        json.key("error")
            .beginObject()
            .key("percent")
            .number(way.way.errorPercent.text())
            .key("text")
            .string(errorText(way.way.errorPercent))
            .key("exact")
            .boolean(way.way.errorPercent.exact)
            .endObject();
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
    json.beginObject()
        .key("command")
        .string("version")
        .key("program")
        .string("ohmchromatix")
        .key("version")
        .string(facts.version);
    return finished(json.endObject());
}

std::string jsonRefusal(std::optional<std::string_view> command, int status, std::string_view message,
                        std::string_view option) {
    JsonWriter json;
    json.beginObject().key("command");
    if (command) {
        json.string(*command);
    } else {
        json.null();
    }
    json.key("status").number(std::to_string(status)).key("message").string(message).key("option");
    if (option.empty()) {
        json.null();
    } else {
        json.string(option);
    }
    return finished(json.endObject());
}

} // namespace ohm::cli
