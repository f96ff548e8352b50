/*
 * Turns the facts of a finished command, or a refusal, into one JSON object followed by a newline.
 * The type of the facts picks the jsonAnswer overload, which drives a local JsonWriter from the
 * opening brace to the closing one and hands it to small helpers that append to it in turn. Some
 * helpers write a key and its value, others only a value, so the caller must have written the key
 * first. The order of calls is the order of the members in the text. What an answer does not have
 * is mostly written as null or as an empty array, so that its keys stay the same.
 */
#include "cli/Facts.h"
#include "cli/Json.h"
#include "cli/OptionValues.h"

#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

// Writes the key as well as the value, so it must be called while an object is open. "ohms" is an
// unquoted number to calculate with, "text" the same resistance for display.
void writeValue(JsonWriter& json, std::string_view key, const Resistance& value) {
    json.key(key).beginObject().key("ohms").number(value.decimalText()).key("text").string(value.siText()).endObject();
}

// An empty list gives an empty array. Callers whose colours are optional write the null
// themselves.
void writeColours(JsonWriter& json, const std::vector<Colour>& bands) {
    json.key("colours").beginArray();
    for (Colour colour : bands) json.string(colourName(colour));
    json.endArray();
}

// A tolerance object, or null.
void writeToleranceObject(JsonWriter& json, std::optional<Tolerance> tolerance) {
    // Writes only a value: the key must come just before the call. An early return without null
    // would leave that key without a value.
    if (!tolerance) {
        json.null();
        return;
    }
    // The tolerance is held in hundredths of a per cent, and the exponent -2 scales it back: 25
    // becomes 0.25.
    json.beginObject()
        .key("percent")
        .number(decimalText(tolerance->hundredthsOfPercent, -2))
        .key("text")
        .string(toleranceText(*tolerance))
        .endObject();
}

// "tolerance" and "range".
void writeTolerance(JsonWriter& json, Tolerance tolerance, const ToleranceRange& range) {
    // Here the tolerance is certain, so the helper's null branch is not taken. The range is not
    // worked out here; the caller passes the one that belongs to this tolerance.
    json.key("tolerance");
    writeToleranceObject(json, tolerance);
    json.key("range").beginObject();
    writeValue(json, "low", range.low);
    writeValue(json, "high", range.high);
    json.endObject();
}

// Unlike writeToleranceObject this writes its own key. The test asks whether a coefficient is
// present, not whether it differs from zero: 0 ppm is written as an object, and only a missing
// coefficient as null.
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
    // Writes members without braces, so the caller opens and closes the object around them. The
    // decode answer uses it for the other reading; it writes its main reading step by step,
    // because "read_backwards" and "zero_ohm_link" stand between these members.
    writeColours(json, reading.colours);
    writeValue(json, "value", reading.reading.value);
    writeTolerance(json, reading.reading.tolerance, reading.range);
    writeCoefficient(json, reading.reading.temperatureCoefficient);
    writeSeries(json, reading);
}

// Nearer::both leaves the switch by its break and shares the last return with a value outside the
// enumerators.
std::string_view nearerName(Nearer nearer) {
    switch (nearer) {
    case Nearer::below: return "below";
    case Nearer::above: return "above";
    case Nearer::both: break;
    }
    return "both";
}

// These words are part of the output and differ from the enumerators in places, such as
// "series_of_3" for series3, so renaming an enumerator must not change them. A new arrangement
// needs a case here, or it is written as an empty string.
std::string_view arrangementName(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::single: return "single";
    case Arrangement::series: return "series";
    case Arrangement::parallel: return "parallel";
    case Arrangement::series3: return "series_of_3";
    case Arrangement::parallel3: return "parallel_of_3";
    case Arrangement::seriesInParallel: return "series_in_parallel";
    case Arrangement::parallelInSeries: return "parallel_in_series";
    case Arrangement::series4: return "series_of_4";
    case Arrangement::parallel4: return "parallel_of_4";
    case Arrangement::parallelPlusTwo: return "parallel_plus_two_in_series";
    case Arrangement::seriesByTwo: return "series_in_parallel_with_two";
    case Arrangement::parallelPairs: return "parallel_pairs_in_series";
    case Arrangement::seriesPairs: return "series_pairs_in_parallel";
    case Arrangement::seriesParallelPlus: return "series_in_parallel_in_series";
    case Arrangement::parallelSeriesBy: return "parallel_in_series_in_parallel";
    case Arrangement::parallel3Plus: return "parallel_of_3_in_series";
    case Arrangement::series3By: return "series_of_3_in_parallel";
    }
    return "";
}

// As in arrangementName, a source without a case would come out as an empty string.
std::string_view sourceName(PartSource source) {
    switch (source) {
    case PartSource::series: return "series";
    case PartSource::list: return "list";
    case PartSource::file: return "file";
    }
    return "";
}

// "error": an error in per cent.
void writeError(JsonWriter& json, const RoundedDecimal& percent) {
    // "exact" passes on the flag of the rounded figure, so that a reader can tell a shown error
    // that is precise from one that was rounded.
    json.key("error")
        .beginObject()
        .key("percent")
        .number(percent.text())
        .key("text")
        .string(errorText(percent))
        .key("exact")
        .boolean(percent.exact)
        .endObject();
}

// Where the parts came from: "searched".
void writeSearched(JsonWriter& json, const StockFacts& facts) {
    // The chain ends on the key "series", so both branches below must write exactly one value.
    json.key("searched").beginObject().key("source").string(sourceName(facts.source)).key("series");
    // The two tests are independent: "series" depends on whether a series is set, "file" on the
    // source. Both keys are written in any case, with null where they do not apply.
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
    // Only the number of values is given, not the values; the lowest and highest show their span.
    json.key("values").number(std::to_string(facts.values.size()));
    writeValue(json, "lowest", facts.lowest());
    writeValue(json, "highest", facts.highest());
    json.endObject();
}

// The outer object must be closed before this call; callers pass the result of endObject(), which
// is the writer itself. The text is copied, so it outlives the caller's local writer.
std::string finished(const JsonWriter& json) { return json.text() + "\n"; }

} // namespace

// Writes the main reading at the top level and the other reading, if there is one, as a nested
// object with much the same members.
std::string jsonAnswer(const DecodeFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("decode");
    writeColours(json, facts.reading.colours);
    json.key("read_backwards").boolean(facts.readBackwards);
    writeValue(json, "value", facts.reading.reading.value);
    // A zero-ohm link ends early, with null for what only a resistor with a tolerance has. The
    // keys and their order match those of the long path below, so a member added to one path has
    // to be added to the other.
    if (facts.zeroOhmLink) {
        json.key("tolerance").null().key("range").null().key("temperature_coefficient").null();
        json.key("zero_ohm_link").boolean(true).key("series").null().key("other_reading").null().key("likelier").null();
        json.key("likelier_by").null().key("note").null();
        return finished(json.endObject());
    }
    writeTolerance(json, facts.reading.reading.tolerance, facts.reading.range);
    writeCoefficient(json, facts.reading.reading.temperatureCoefficient);
    json.key("zero_ohm_link").boolean(false);
    writeSeries(json, facts.reading);
    json.key("other_reading");
    // writeReading gives no braces of its own, so they are placed here.
    if (facts.otherReading) {
        json.beginObject();
        writeReading(json, *facts.otherReading);
        json.endObject();
    } else {
        json.null();
    }
    json.key("likelier");
    // The strings name the member that holds the likelier reading: "reading" is the one at the top
    // level, "other_reading" the nested one. Undecided is null.
    switch (facts.likelier) {
    case Likelier::reading: json.string("reading"); break;
    case Likelier::otherReading: json.string("other_reading"); break;
    case Likelier::undecided: json.null(); break;
    }
    json.key("likelier_by");
    // Tied to the same condition as "likelier", so the two are null together. The reason held in
    // likelierBy is not looked at while the choice is undecided.
    if (facts.likelier == Likelier::undecided) {
        json.null();
    } else {
        // Any reason other than the black first figure is written as "series"; a further
        // LikelierBy value would need its own branch here.
        json.string(facts.likelierBy == LikelierBy::blackFirstFigure ? "black_first_figure" : "series");
    }
    json.key("note");
    if (facts.note.empty()) {
        json.null();
    } else {
        json.string(facts.note);
    }
    return finished(json.endObject());
}

// Gives the bands twice: first as objects with role and meaning, then as the plain "colours" array
// that the decode answer also has.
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
        // The chain above ended on a key, so a value must follow in either case. Presence decides,
        // not the number: an exponent of 0 is written as 0, and a band without an exponent gets
        // null.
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
    // Written out instead of calling writeSeries, because this object also takes the neighbours
    // before it is closed.
    json.key("series").beginObject().key("name").string(seriesName(facts.series)).key("member").boolean(facts.member);
    // Both neighbours come from one optional, so "below" and "above" are either both objects or
    // both null.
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

// Goes through the standings twice: once for the short list of series that contain the value, once
// for the details of every series. A series without the value appears only in the second list.
std::string jsonAnswer(const SeriesFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("series");
    writeValue(json, "value", facts.value);
    json.key("member_of").beginArray();
    for (const SeriesStanding& standing : facts.standings) {
        if (standing.member) json.string(seriesName(standing.series));
    }
    // Closes "member_of" before "series" opens; the two arrays are siblings, not nested.
    json.endArray().key("series").beginArray();
    for (const SeriesStanding& standing : facts.standings) {
        json.beginObject().key("name").string(seriesName(standing.series)).key("member").boolean(standing.member);
        writeValue(json, "below", standing.neighbours.below);
        writeValue(json, "above", standing.neighbours.above);
        // The offsets go out unquoted, so hundredthsText has to return valid JSON number text for
        // them.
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

// One code may have several readings, each an object in "readings". No reading at all gives an
// empty array, not a refusal.
std::string jsonAnswer(const SmdFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("smd").key("code").string(facts.code).key("readings").beginArray();
    for (const SmdReading& reading : facts.readings) {
        json.beginObject().key("scheme").string(smdSchemeName(reading.scheme));
        writeValue(json, "value", reading.value);
        if (reading.tolerance) {
            // A reading carries no range, so it is worked out here from its own value and
            // tolerance.
            writeTolerance(json, *reading.tolerance, toleranceRange(reading.value, *reading.tolerance));
        } else {
            // The same two keys that writeTolerance writes, so both branches give the reading the
            // same members.
            json.key("tolerance").null().key("range").null();
        }
        json.key("zero_ohm_link").boolean(reading.zeroOhmLink).endObject();
    }
    // Ambiguous means more than one reading, even when they lead to the same value; "values_agree"
    // tells that apart. With no reading or one it is false.
    json.endArray().key("ambiguous").boolean(facts.readings.size() > 1).key("values_agree").boolean(facts.valuesAgree);
    return finished(json.endObject());
}

namespace {

// {"<number key>": NUMBER, "text": STRING, "exact": BOOLEAN} of a rounded quantity.
void writeRounded(JsonWriter& json, std::string_view numberKey, const RoundedDecimal& value, std::string_view unit) {
    // Builds a Quantity from the rounded significand and exponent, so the text shows the same
    // rounded figure as the number, not a more precise one. This overload writes only a value; the
    // key must stand before it.
    const Quantity quantity = Quantity::of(value.significand, value.exponent);
    json.beginObject().key(numberKey).number(value.text()).key("text");
    // No unit gives the bare number as text, as for ratios. "Ω" takes the resistance form, and
    // other units go to quantityText. The comparison is by bytes, so callers must pass the very
    // same character as here.
    json.string(unit.empty() ? value.text() : unit == "Ω" ? quantity.siText() : quantityText(quantity, unit));
    json.key("exact").boolean(value.exact).endObject();
}

// The same under `key`, or null.
void writeRounded(JsonWriter& json, std::string_view key, const std::optional<RoundedDecimal>& value,
                  std::string_view numberKey, std::string_view unit) {
    // Beware of the argument order when choosing an overload: here the first string is the
    // member's key and the number's key comes after the value, while in the four-argument form the
    // first string is the number's key.
    json.key(key);
    if (value) {
        writeRounded(json, numberKey, *value, unit);
    } else {
        json.null();
    }
}

// For quantities that are not rounded, such as the voltages the user gave; hence no "exact" member
// as writeRounded has.
void writeQuantity(JsonWriter& json, std::string_view key, const Quantity& value, std::string_view numberKey,
                   std::string_view unit) {
    json.key(key).beginObject().key(numberKey).number(value.decimalText()).key("text");
    json.string(quantityText(value, unit)).endObject();
}

// Writes its own key, with null when there is no rating.
void writeRating(JsonWriter& json, const std::optional<PowerRating>& rating) {
    json.key("rating");
    if (!rating) {
        json.null();
        return;
    }
    // The rating is a fraction, which JSON numbers cannot express, so it is divided out: 1 over 4
    // gives 0.25. The text is made from the fraction itself.
    json.beginObject()
        .key("watts")
        .number(roundedQuotient(rating->numerator, rating->denominator, 0, 6).text())
        .key("text")
        .string(powerRatingText(*rating))
        .endObject();
}

// An array element, so it has no key. A part without colours still gets the key, with null.
void writePart(JsonWriter& json, const PartFacts& part) {
    json.beginObject();
    writeValue(json, "value", part.value);
    if (part.colours) {
        writeColours(json, *part.colours);
    } else {
        json.key("colours").null();
    }
    json.endObject();
}

// The leg supplies the arrangement and parts, but its total comes separately, from the Divider.
// The caller must pair them rightly: topOhms with the top leg, bottomOhms with the bottom one.
void writeLeg(JsonWriter& json, std::string_view key, const LegFacts& leg, const RoundedDecimal& ohms) {
    json.key(key)
        .beginObject()
        .key("arrangement")
        .string(arrangementName(leg.leg.arrangement))
        .key("formula")
        .string(arrangementFormula(leg.leg.arrangement))
        .key("parts")
        .beginArray();
    for (const PartFacts& part : leg.parts) writePart(json, part);
    json.endArray().key("value");
    writeRounded(json, "ohms", ohms, "Ω");
    json.endObject();
}

// Starts like writePart but cannot call it, since that closes the object before current, power and
// rating are added. The rating stands beside "power" here, not inside it.
void writeLedPart(JsonWriter& json, const LedPartFacts& part) {
    json.beginObject();
    writeValue(json, "value", part.part.value);
    if (part.colours) {
        writeColours(json, *part.colours);
    } else {
        json.key("colours").null();
    }
    json.key("current");
    writeRounded(json, "amperes", part.part.current, "A");
    json.key("power");
    writeRounded(json, "watts", part.part.watts, "W");
    writeRating(json, part.part.rating);
    json.endObject();
}

// One way of combine.
void writeWay(JsonWriter& json, const WayFacts& way) {
    json.beginObject()
        .key("arrangement")
        .string(arrangementName(way.way.arrangement))
        .key("formula")
        .string(arrangementFormula(way.way.arrangement))
        .key("parts")
        .beginArray();
    for (const PartFacts& part : way.parts) writePart(json, part);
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
    writeError(json, way.way.errorPercent);
    json.key("range").beginObject().key("low");
    writeRounded(json, "ohms", way.way.low, "Ω");
    json.key("high");
    writeRounded(json, "ohms", way.way.high, "Ω");
    json.endObject();
    json.key("within_tolerance").boolean(way.way.withinTolerance);
    json.key("more_parts_than_needed").boolean(way.moreThanNeeded);
    json.endObject();
}

} // namespace

// Writes the request first (target, tolerances, parts searched, limit on parts), then the ways in
// the order the facts hold them. That order is not changed here.
std::string jsonAnswer(const CombineFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("combine");
    writeValue(json, "target", facts.target);
    json.key("tolerance");
    writeToleranceObject(json, facts.tolerance);
    writeSearched(json, facts.searched);
    json.key("max_parts").number(std::to_string(facts.maxParts));
    json.key("parts_tolerance");
    writeToleranceObject(json, facts.partsTolerance);
    json.key("ways").beginArray();
    for (const WayFacts& way : facts.ways) writeWay(json, way);
    json.endArray().key("fewest_within");
    // Written in full and not as an index into "ways", so a reader needs no lookup. Null when
    // there is none.
    if (facts.fewestWithin) {
        writeWay(json, *facts.fewestWithin);
    } else {
        json.null();
    }
    return finished(json.endObject());
}

std::string jsonAnswer(const DivideFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("divide");
    // Only the input is tested before the output is dereferenced, so the facts must hold both
    // voltages or neither.
    if (facts.input) {
        writeQuantity(json, "input", *facts.input, "volts", "V");
        writeQuantity(json, "output", *facts.output, "volts", "V");
    } else {
        json.key("input").null().key("output").null();
    }
    // The wanted ratio as a pair of whole numbers, so nothing is lost to rounding; the "ratio" of
    // each divider below is a rounded figure.
    json.key("ratio")
        .beginObject()
        .key("numerator")
        .number(std::to_string(facts.ratio.numerator))
        .key("denominator")
        .number(std::to_string(facts.ratio.denominator))
        .endObject();
    json.key("tolerance");
    writeToleranceObject(json, facts.tolerance);
    json.key("tolerance_given").boolean(facts.toleranceGiven);
    writeSearched(json, facts.searched);
    json.key("max_parts").number(std::to_string(facts.maxParts));
    // With no goal this still says "total", with "given" false and "ranks" as "lowest_current". A
    // reader must look at "given" before taking "of" and the range as the user's wish.
    json.key("goal")
        .beginObject()
        .key("of")
        .string(facts.goal == DividerGoal::output ? "output_resistance" : "total")
        .key("given")
        .boolean(facts.goal != DividerGoal::none);
    writeValue(json, "low", facts.range.low);
    writeValue(json, "high", facts.range.high);
    json.key("ranks").string(facts.goal == DividerGoal::none ? "lowest_current" : "nearest_middle").endObject();
    json.key("dividers").beginArray();
    for (const DividerFacts& shown : facts.dividers) {
        const Divider& divider = shown.divider;
        json.beginObject();
        writeLeg(json, "top", shown.top, divider.topOhms);
        writeLeg(json, "bottom", shown.bottom, divider.bottomOhms);
        json.key("ratio");
        writeRounded(json, "value", divider.ratio, "");
        writeError(json, divider.errorPercent);
        // The optional overload: without voltages this member is null, and likewise the other
        // optional figures below.
        writeRounded(json, "volts", divider.volts, "volts", "V");
        json.key("total");
        writeRounded(json, "ohms", divider.total, "Ω");
        json.key("output_resistance");
        writeRounded(json, "ohms", divider.output, "Ω");
        writeRounded(json, "current", divider.current, "amperes", "A");
        json.key("power");
        // Power needs a voltage, so without one the whole member is null and not an object of
        // nulls.
        if (divider.volts) {
            json.beginObject();
            // Runs the same steps for both legs. The two pairs must have the same type, or the
            // braced list does not compile.
            for (const auto& [key, watts] :
                 {std::pair{"top", divider.topWatts}, std::pair{"bottom", divider.bottomWatts}}) {
                json.key(key).beginObject().key("watts");
                json.number(roundedApproximation(watts, 3).text());
                // The rating is chosen from the unrounded watts; taking the rounded figure above
                // could tip a value near a limit to the wrong side.
                writeRating(json, ratingWithMargin(watts));
                json.endObject();
            }
            json.endObject();
        } else {
            json.null();
        }
        // The chain leaves the key "ratio_low" waiting for the next call, so nothing may be put
        // between the two.
        json.key("worst_case").beginObject().key("ratio_low");
        writeRounded(json, "value", divider.ratioLow, "");
        json.key("ratio_high");
        writeRounded(json, "value", divider.ratioHigh, "");
        writeRounded(json, "volts_low", divider.voltsLow, "volts", "V");
        writeRounded(json, "volts_high", divider.voltsHigh, "volts", "V");
        json.key("holds_target").boolean(divider.targetWithin).endObject();
        json.endObject();
    }
    // A fixed text, not read from ratingWithMargin. The led answer has the same line, so a change
    // of the margin must be carried to both.
    json.endArray().key("rating_margin_percent").number("50");
    return finished(json.endObject());
}

// Writes the calculated resistor first, with its resistance, power and rating, and then real
// parts: the one that matches, if any, and those below and above it.
std::string jsonAnswer(const LedFacts& facts) {
    JsonWriter json;
    json.beginObject().key("command").string("led");
    writeQuantity(json, "supply", facts.supply, "volts", "V");
    writeQuantity(json, "forward_voltage", facts.forward, "volts", "V");
    json.key("leds").number(std::to_string(facts.leds));
    writeQuantity(json, "current", facts.current, "amperes", "A");
    writeQuantity(json, "drop", facts.resistor.drop, "volts", "V");
    writeSearched(json, facts.searched);
    json.key("resistance");
    writeRounded(json, "ohms", facts.resistor.ohms, "Ω");
    json.key("power");
    writeRounded(json, "watts", facts.resistor.watts, "W");
    writeRating(json, facts.resistor.rating);
    json.key("member");
    // Null when no part has the calculated value; "below" and "above" are arrays and are merely
    // empty when nothing lies on that side.
    if (facts.member) {
        writeLedPart(json, *facts.member);
    } else {
        json.null();
    }
    json.key("below").beginArray();
    for (const LedPartFacts& part : facts.below) writeLedPart(json, part);
    json.endArray().key("above").beginArray();
    for (const LedPartFacts& part : facts.above) writeLedPart(json, part);
    json.endArray().key("rating_margin_percent").number("50");
    return finished(json.endObject());
}

// The whole help text is one string; its line breaks are escaped by the writer.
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

namespace {

// A message as the page translates it (web/workbench/i18n.js said()): a word the user gave is
// a string as it is, a value the program wrote {"value": text} (the page writes its decimal
// separator), a pattern an object, its "arguments" left out where it has none.
void writeMessage(JsonWriter& json, const colourcode::Message& message) {
    if (message.kind == colourcode::Message::Kind::word) {
        json.string(message.text);
        return;
    }
    if (message.kind == colourcode::Message::Kind::value) {
        json.beginObject().key("value").string(message.text).endObject();
        return;
    }
    json.beginObject().key("id").string(message.id);
    // Unlike the answers, a pattern leaves out what it does not have instead of writing null.
    if (!message.context.empty()) json.key("context").string(message.context);
    // The count is written only together with a plural form, since it serves to choose between the
    // two.
    if (!message.plural.empty()) {
        json.key("plural").string(message.plural).key("count").number(std::to_string(message.count));
    }
    if (!message.arguments.empty()) {
        json.key("arguments").beginArray();
        for (const colourcode::Message& argument : message.arguments) writeMessage(json, argument);
        json.endArray();
    }
    json.endObject();
}

} // namespace

// Gives the message twice: "message" is the finished English sentence, "said" the same message in
// parts for translation. The command is null when none is known, and an empty option also becomes
// null.
std::string jsonRefusal(std::optional<std::string_view> command, int status, const colourcode::Message& message,
                        std::string_view option) {
    JsonWriter json;
    json.beginObject().key("command");
    if (command) {
        json.string(*command);
    } else {
        json.null();
    }
    json.key("status").number(std::to_string(status)).key("message").string(message.english()).key("option");
    if (option.empty()) {
        json.null();
    } else {
        json.string(option);
    }
    json.key("said");
    writeMessage(json, message);
    return finished(json.endObject());
}

} // namespace ohm::cli
