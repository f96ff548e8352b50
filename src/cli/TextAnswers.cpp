#include "cli/Facts.h"
#include "cli/OptionValues.h"

#include <algorithm>
#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

std::string colourList(const std::vector<Colour>& bands) {
    std::string text;
    for (Colour colour : bands) {
        if (!text.empty()) text += ' ';
        text += colourName(colour);
    }
    return text;
}

std::string rangeText(const ToleranceRange& range) { return range.low.siText() + " to " + range.high.siText(); }

std::string toleranceLine(Tolerance tolerance, std::size_t bandCount) {
    return "tolerance: " + toleranceText(tolerance) + (bandCount == 3 ? " (no band)" : "") + "\n";
}

// "1 kΩ is in E96", "110 Ω is not in E24".
std::string membership(const ReadingFacts& reading) {
    return reading.reading.value.siText() + (reading.member ? " is in " : " is not in ") +
           std::string(seriesName(reading.series));
}

std::string verdict(Likelier likelier) {
    switch (likelier) {
    case Likelier::reading: return "as given";
    case Likelier::otherReading: return "from the other end";
    case Likelier::undecided: break;
    }
    return "cannot tell";
}

// "472 (3-digit), 4701 (4-digit)".
std::string markingList(const std::vector<SmdMarking>& markings) {
    std::string text;
    for (const SmdMarking& marking : markings) {
        if (!text.empty()) text += ", ";
        text += marking.code + " (" + std::string(smdSchemeName(marking.scheme)) + ")";
    }
    return text.empty() ? "none" : text;
}

// "4.7 kΩ + 100 Ω": the formula with the parts in it.
std::string formulaWith(const WayFacts& way) {
    std::string text;
    for (char c : arrangementFormula(way.way.arrangement)) {
        if (c >= 'a' && c <= 'd') {
            text += way.parts[static_cast<std::size_t>(c - 'a')].value.siText();
        } else {
            text += c;
        }
    }
    return text;
}

// "E24 from 1 Ω to 10 MΩ, 169 values".
std::string searchedText(const StockFacts& facts) {
    std::string text;
    switch (facts.source) {
    case PartSource::series: text = std::string(seriesName(*facts.series)); break;
    case PartSource::list: text = "the list"; break;
    case PartSource::file: text = quoted(facts.fileName); break;
    }
    text += " from " + facts.lowest().siText() + " to " + facts.highest().siText() + ", " +
            std::to_string(facts.values.size()) + (facts.values.size() == 1 ? " value" : " values");
    return text;
}

std::string roundedOhms(const RoundedDecimal& value) {
    return (value.exact ? "" : "≈ ") + Resistance::of(value.significand, value.exponent).siText();
}

// "+2.13 %", "-5.88 %".
std::string offsetText(std::int64_t hundredths) {
    std::string text = hundredths < 0 ? "" : "+";
    text += hundredthsText(hundredths);
    return text + " %";
}

} // namespace

std::string textAnswer(const DecodeFacts& facts) {
    const ReadingFacts& reading = facts.reading;
    std::string text;
    if (facts.zeroOhmLink) {
        return "note: a single black band is a zero-ohm link\ncolours: " + colourList(reading.colours) +
               "\nvalue: " + reading.reading.value.siText() + "\n";
    }
    if (facts.readBackwards) text += "note: read from the other end; the bands as given make no code\n";
    if (!facts.note.empty()) text += "note: " + facts.note + "\n";
    text += "colours: " + colourList(reading.colours) + "\n";
    text += "value: " + reading.reading.value.siText() + "\n";
    text += toleranceLine(reading.reading.tolerance, reading.colours.size());
    text += "range: " + rangeText(reading.range) + "\n";
    if (reading.reading.temperatureCoefficient) {
        text += "temperature coefficient: " + coefficientText(*reading.reading.temperatureCoefficient) + "\n";
    }
    if (facts.otherReading) {
        const ReadingFacts& other = *facts.otherReading;
        text += "from the other end: " + colourList(other.colours) + ": " + other.reading.value.siText() + " " +
                toleranceText(other.reading.tolerance) + ", range " + rangeText(other.range);
        if (other.reading.temperatureCoefficient) text += ", " + coefficientText(*other.reading.temperatureCoefficient);
        text += "\n";
        text += "likelier: " + verdict(facts.likelier) + ": ";
        text += facts.likelierBy == LikelierBy::blackFirstFigure
                    ? "the bands as given start with a black figure, which no part does"
                    : membership(reading) + ", " + membership(other);
        text += "\n";
    }
    return text;
}

std::string textAnswer(const EncodeFacts& facts) {
    std::string text = "value: " + facts.value.siText() + "\n";
    for (std::size_t i = 0; i < facts.bands.size(); ++i) {
        const BandFacts& band = facts.bands[i];
        text +=
            "band " + std::to_string(i + 1) + ": " + std::string(colourName(band.colour)) + " (" + band.meaning + ")\n";
    }
    text += "colours: " + colourList(coloursOf(facts)) + "\n";
    text += toleranceLine(facts.tolerance, facts.bands.size());
    text += "range: " + rangeText(facts.range) + "\n";
    if (facts.temperatureCoefficient)
        text += "temperature coefficient: " + coefficientText(*facts.temperatureCoefficient) + "\n";
    const std::string name(seriesName(facts.series));
    if (facts.member) {
        text += name + ": " + facts.value.siText() + " is a member\n";
    } else {
        text += name + ": " + facts.value.siText() + " is not a member\n";
        text += "nearest below in " + name + ": " + facts.neighbours->below.siText() + "\n";
        text += "nearest above in " + name + ": " + facts.neighbours->above.siText() + "\n";
    }
    text += "SMD codes: " + markingList(facts.smd) + "\n";
    return text;
}

std::string textAnswer(const SeriesFacts& facts) {
    std::string text = "value: " + facts.value.siText() + "\n";
    if (facts.tolerance) {
        text += "tolerance: " + toleranceText(*facts.tolerance) +
                ", the series of such parts: " + std::string(seriesName(seriesForTolerance(*facts.tolerance))) + "\n";
    }
    std::string holding;
    for (const SeriesStanding& standing : facts.standings) {
        if (!standing.member) continue;
        holding += ' ';
        holding += seriesName(standing.series);
    }
    text += "member of:" + (holding.empty() ? std::string(" none") : holding) + "\n";
    for (const SeriesStanding& standing : facts.standings) {
        const Neighbours& neighbours = standing.neighbours;
        text += seriesName(standing.series);
        text += standing.member ? ": member" : ": not a member";
        text += ", next below " + neighbours.below.siText() + " (" + offsetText(standing.offsetFromBelow) + ")";
        text += ", next above " + neighbours.above.siText() + " (" + offsetText(standing.offsetFromAbove) + ")";
        text += ", nearer ";
        text += standing.nearer == Nearer::below   ? neighbours.below.siText()
                : standing.nearer == Nearer::above ? neighbours.above.siText()
                                                   : std::string("both alike");
        text += "\n";
    }
    return text;
}

std::string textAnswer(const SmdFacts& facts) {
    std::string text = "code: " + facts.code + "\n";
    for (const SmdReading& reading : facts.readings) {
        text += std::string(smdSchemeName(reading.scheme)) + ": " + reading.value.siText();
        if (reading.zeroOhmLink) {
            text += ", a zero-ohm link";
        } else if (reading.tolerance) {
            text += ", tolerance " + toleranceText(*reading.tolerance) + ", range " +
                    rangeText(toleranceRange(reading.value, *reading.tolerance));
        } else {
            text += ", tolerance not stated";
        }
        text += "\n";
    }
    if (facts.valuesAgree) {
        // "3-digit with no tolerance stated, EIA-96 ±1 %".
        std::string tolerances;
        for (const SmdReading& reading : facts.readings) {
            if (!tolerances.empty()) tolerances += ", ";
            tolerances += std::string(smdSchemeName(reading.scheme)) +
                          (reading.tolerance ? " " + toleranceText(*reading.tolerance) : " with no tolerance stated");
        }
        text += "note: two schemes read " + facts.code + ", both as " + facts.readings[0].value.siText() + ": " +
                tolerances + "\n";
    } else if (facts.readings.size() > 1) {
        text += "note: two schemes read " + facts.code + "; the code alone does not tell which\n";
    }
    return text;
}

std::string textAnswer(const CombineFacts& facts) {
    std::string text = "target: " + facts.target.siText() + "\n";
    text += "tolerance: " + toleranceText(facts.partsTolerance);
    if (!facts.tolerance) {
        text += facts.searched.series ? " (" + std::string(seriesName(*facts.searched.series)) + "'s)"
                                      : std::string(" (assumed for a list; --tolerance tells)");
    }
    text += "\n";
    text += "searched: " + searchedText(facts.searched) + ", up to " + std::to_string(facts.maxParts) + " parts\n";
    const auto made = [](const WayFacts& way) {
        return formulaWith(way) + (way.way.ohms.exact ? " = " : " ≈ ") + way.value.siText() + ", error " +
               (way.way.errorPercent.exact ? "" : "≈ ") + errorText(way.way.errorPercent);
    };
    for (std::size_t i = 0; i < facts.ways.size(); ++i) {
        const WayFacts& way = facts.ways[i];
        text += std::to_string(i + 1) + ". " + made(way) + "\n";
        std::vector<Resistance> shown;
        for (const PartFacts& part : way.parts) {
            if (std::find(shown.begin(), shown.end(), part.value) != shown.end()) continue;
            shown.push_back(part.value);
            text += "   " + part.value.siText() + ": " +
                    (part.colours ? colourList(*part.colours) : "no colour code carries it") + "\n";
        }
        text += "   range at " + toleranceText(facts.partsTolerance) + ": " + roundedOhms(way.way.low) + " to " +
                roundedOhms(way.way.high) + "\n";
        if (way.moreThanNeeded) {
            text += "   note: fewer parts lie within " + toleranceText(facts.partsTolerance) +
                    " of the target already: " + made(*facts.fewestWithin) + "\n";
        }
    }
    return text;
}

namespace {

// "≈ 3.24324 V", "20 mA": a rounded quantity with its unit, "≈" where rounded.
std::string roundedText(const RoundedDecimal& value, std::string_view unit) {
    return (value.exact ? "" : "≈ ") + quantityText(Quantity::of(value.significand, value.exponent), unit);
}

std::string ratingText(const std::optional<PowerRating>& rating) {
    return rating ? powerRatingText(*rating) : "none up to 5 W";
}

// "27 kΩ: red violet orange gold", or for two parts "10 kΩ + 22 kΩ = 32 kΩ" and a line a part.
std::string legText(const LegFacts& leg, const RoundedDecimal& ohms) {
    const auto bands = [](const PartFacts& part) {
        return part.value.siText() + ": " + (part.colours ? colourList(*part.colours) : "no colour code carries it");
    };
    if (leg.parts.size() == 1) return bands(leg.parts[0]) + "\n";
    std::string text = leg.parts[0].value.siText() + (leg.leg.arrangement == Arrangement::series ? " + " : " ‖ ") +
                       leg.parts[1].value.siText() + (ohms.exact ? " = " : " ≈ ") +
                       Resistance::of(ohms.significand, ohms.exponent).siText() + "\n";
    for (std::size_t i = 0; i < leg.parts.size(); ++i) {
        if (i == 1 && leg.parts[1].value == leg.parts[0].value) break;
        text += "      " + bands(leg.parts[i]) + "\n";
    }
    return text;
}

std::string legShort(const LegFacts& leg) {
    if (leg.parts.size() == 1) return leg.parts[0].value.siText();
    return "(" + leg.parts[0].value.siText() + (leg.leg.arrangement == Arrangement::series ? " + " : " ‖ ") +
           leg.parts[1].value.siText() + ")";
}

std::string ratioTerms(const Ratio& ratio) {
    return std::to_string(ratio.numerator) + ":" + std::to_string(ratio.denominator);
}

// "150 Ω: ≈ 23.1 mA, ≈ 69.2 mW, rating 1/4 W: brown green brown gold".
std::string ledPartText(const LedPartFacts& part) {
    return part.part.value.siText() + ": " + roundedText(part.part.current, "A") + ", " +
           roundedText(part.part.watts, "W") + ", rating " + ratingText(part.part.rating) + ": " +
           (part.colours ? colourList(*part.colours) : "no colour code carries it") + "\n";
}

// "1. R1 = ..., R2 = ...: VOUT ...", then its legs, totals, powers and worst case.
std::string dividerText(const DivideFacts& facts, std::size_t number, const DividerFacts& shown) {
    std::string text;
    const Divider& divider = shown.divider;
    text += std::to_string(number) + ". R1 = " + legShort(shown.top) + ", R2 = " + legShort(shown.bottom) + ": ";
    if (divider.volts) {
        text += "VOUT " + roundedText(*divider.volts, "V") + " (ratio " + (divider.ratio.exact ? "" : "≈ ") +
                divider.ratio.text() + ")";
    } else {
        text += "ratio " + std::string(divider.ratio.exact ? "" : "≈ ") + divider.ratio.text();
    }
    text += ", error " + std::string(divider.errorPercent.exact ? "" : "≈ ") + errorText(divider.errorPercent) + "\n";
    text += "   R1 (top, from VIN to the output): " + legText(shown.top, divider.topOhms);
    text += "   R2 (bottom, from the output to ground): " + legText(shown.bottom, divider.bottomOhms);
    text += "   R1 + R2 " + std::string(divider.total.exact ? "= " : "≈ ") +
            Resistance::of(divider.total.significand, divider.total.exponent).siText() +
            ", output resistance R1 ‖ R2 " + (divider.output.exact ? "= " : "≈ ") +
            Resistance::of(divider.output.significand, divider.output.exponent).siText();
    if (divider.current) text += ", current at VIN " + roundedText(*divider.current, "A");
    text += "\n";
    if (divider.volts) {
        const auto watts = [](double power) { return roundedApproximation(power, 3); };
        text += "   power: R1 " + roundedText(watts(divider.topWatts), "W") + " (" +
                ratingText(ratingWithMargin(divider.topWatts)) + "), R2 " +
                roundedText(watts(divider.bottomWatts), "W") + " (" +
                ratingText(ratingWithMargin(divider.bottomWatts)) + ")\n";
        text += "   worst case at " + toleranceText(facts.tolerance) + ": " + roundedText(*divider.voltsLow, "V") +
                " to " + roundedText(*divider.voltsHigh, "V") + ", " +
                (divider.targetWithin ? "holds " : "does not hold ") + quantityText(*facts.output, "V") + "\n";
    } else {
        text += "   worst case at " + toleranceText(facts.tolerance) + ": ratio " +
                (divider.ratioLow.exact ? "" : "≈ ") + divider.ratioLow.text() + " to " +
                (divider.ratioHigh.exact ? "" : "≈ ") + divider.ratioHigh.text() + ", " +
                (divider.targetWithin ? "holds " : "does not hold ") + ratioTerms(facts.ratio) + "\n";
    }
    return text;
}

} // namespace

std::string textAnswer(const DivideFacts& facts) {
    std::string text;
    if (facts.input) {
        text += "input: " + quantityText(*facts.input, "V") + "\n";
        text += "output: " + quantityText(*facts.output, "V") + "\n";
    }
    text += "ratio: " + roundedQuotient(facts.ratio.numerator, facts.ratio.denominator, 0, 6).text() + " (" +
            ratioTerms(facts.ratio) + ", VOUT / VIN)\n";
    text += "tolerance: " + toleranceText(facts.tolerance) +
            (facts.toleranceGiven    ? std::string()
             : facts.searched.series ? " (" + std::string(seriesName(*facts.searched.series)) + "'s)"
                                     : std::string(" (assumed for a list; --tolerance tells)")) +
            "\n";
    text += "searched: " + searchedText(facts.searched) + ", up to " + std::to_string(facts.maxParts) + " parts\n";
    const std::string within = " within " + facts.range.low.siText() + " to " + facts.range.high.siText();
    switch (facts.goal) {
    case DividerGoal::none: text += "goal: R1 + R2" + within + " (no range given), the lowest current first\n"; break;
    case DividerGoal::total: text += "goal: R1 + R2" + within + ", nearest the middle first\n"; break;
    case DividerGoal::output:
        text += "goal: output resistance R1 ‖ R2" + within + ", nearest the middle first\n";
        break;
    }
    for (std::size_t i = 0; i < facts.dividers.size(); ++i) text += dividerText(facts, i + 1, facts.dividers[i]);
    if (facts.input) text += "ratings: the smallest standard rating of which the power is at most 50 %\n";
    return text;
}

std::string textAnswer(const LedFacts& facts) {
    const LedResistor& resistor = facts.resistor;
    std::string text = "supply: " + quantityText(facts.supply, "V") + "\n";
    text += "LEDs: " + std::to_string(facts.leds) + (facts.leds == 1 ? " at " : " in series at ") +
            quantityText(facts.forward, "V") + (facts.leds == 1 ? "" : " each") + ", " +
            quantityText(facts.current, "A") + "\n";
    text += "resistor: " + quantityText(resistor.drop, "V") + " at " + quantityText(facts.current, "A") + ": " +
            roundedOhms(resistor.ohms) + ", " + roundedText(resistor.watts, "W") + ", rating " +
            ratingText(resistor.rating) + "\n";
    text += "searched: " + searchedText(facts.searched) + "\n";
    if (facts.member) text += "member: " + ledPartText(*facts.member);
    for (const LedPartFacts& part : facts.below) text += "below: " + ledPartText(part);
    if (facts.below.empty()) text += "below: none from " + facts.searched.lowest().siText() + " up\n";
    for (const LedPartFacts& part : facts.above) text += "above: " + ledPartText(part);
    if (facts.above.empty()) text += "above: none up to " + facts.searched.highest().siText() + "\n";
    text += "ratings: the smallest standard rating (1/16 W to 5 W) of which the power is at most 50 %\n";
    return text;
}

std::string textAnswer(const HelpFacts& facts) { return std::string(facts.text); }

std::string textAnswer(const VersionFacts& facts) { return "ohmchromatix " + std::string(facts.version) + "\n"; }

} // namespace ohm::cli
