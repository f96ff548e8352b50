#include "cli/Facts.h"
#include "cli/OptionValues.h"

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
    return reading.reading.value.siText() + (reading.member ? " is in " : " is not in ") + std::string(seriesName(reading.series));
}

std::string verdict(Likelier likelier) {
    switch (likelier) {
    case Likelier::reading: return "as given";
    case Likelier::otherReading: return "from the other end";
    case Likelier::undecided: break;
    }
    return "cannot tell";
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
    std::vector<Colour> colours;
    for (std::size_t i = 0; i < facts.bands.size(); ++i) {
        const BandFacts& band = facts.bands[i];
        colours.push_back(band.colour);
        text += "band " + std::to_string(i + 1) + ": " + std::string(colourName(band.colour)) + " (" + band.meaning + ")\n";
    }
    text += "colours: " + colourList(colours) + "\n";
    text += toleranceLine(facts.tolerance, facts.bands.size());
    text += "range: " + rangeText(facts.range) + "\n";
    if (facts.temperatureCoefficient) text += "temperature coefficient: " + coefficientText(*facts.temperatureCoefficient) + "\n";
    const std::string name(seriesName(facts.series));
    if (facts.member) {
        text += name + ": " + facts.value.siText() + " is a member\n";
    } else {
        text += name + ": " + facts.value.siText() + " is not a member\n";
        text += "nearest below in " + name + ": " + facts.neighbours->below.siText() + "\n";
        text += "nearest above in " + name + ": " + facts.neighbours->above.siText() + "\n";
    }
    return text;
}

std::string textAnswer(const SeriesFacts& facts) {
    std::string text = "value: " + facts.value.siText() + "\n";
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

std::string textAnswer(const HelpFacts& facts) { return std::string(facts.text); }

std::string textAnswer(const VersionFacts& facts) { return "ohmchromatix " + std::string(facts.version) + "\n"; }

} // namespace ohm::cli
