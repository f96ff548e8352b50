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
        if (c >= 'a' && c <= 'c') {
            text += way.parts[static_cast<std::size_t>(c - 'a')].value.siText();
        } else {
            text += c;
        }
    }
    return text;
}

// "E24 from 1 Ω to 10 MΩ, 169 values".
std::string searchedText(const CombineFacts& facts) {
    std::string text;
    switch (facts.source) {
    case PartSource::series: text = std::string(seriesName(*facts.series)); break;
    case PartSource::list: text = "the list"; break;
    case PartSource::file: text = quoted(facts.fileName); break;
    }
    text += " from " + facts.lowest.siText() + " to " + facts.highest.siText() + ", " +
            std::to_string(facts.valueCount) + (facts.valueCount == 1 ? " value" : " values");
    return text;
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
    if (facts.tolerance) text += "tolerance: " + toleranceText(*facts.tolerance) + "\n";
    text += "searched: " + searchedText(facts) + ", up to " + std::to_string(facts.maxParts) + " parts\n";
    for (std::size_t i = 0; i < facts.ways.size(); ++i) {
        const WayFacts& way = facts.ways[i];
        text += std::to_string(i + 1) + ". " + formulaWith(way) + (way.way.ohms.exact ? " = " : " ≈ ") +
                way.value.siText() + ", error " + (way.way.errorPercent.exact ? "" : "≈ ") +
                errorText(way.way.errorPercent) + "\n";
        std::vector<Resistance> shown;
        for (const PartFacts& part : way.parts) {
            if (std::find(shown.begin(), shown.end(), part.value) != shown.end()) continue;
            shown.push_back(part.value);
            text += "   " + part.value.siText() + ": " +
                    (part.colours ? colourList(*part.colours) : "no colour code carries it") + "\n";
        }
    }
    return text;
}

std::string textAnswer(const HelpFacts& facts) { return std::string(facts.text); }

std::string textAnswer(const VersionFacts& facts) { return "ohmchromatix " + std::string(facts.version) + "\n"; }

} // namespace ohm::cli
