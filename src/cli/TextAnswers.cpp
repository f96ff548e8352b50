/*
 * Writes the answers people read, one textAnswer overload for each kind of facts. The facts arrive
 * worked out, and the code here chooses wording, order and "≈" signs, with a few small sums such
 * as an SMD range or a power rating. Small helpers make phrases, which the overloads join into
 * lines, each ended by a newline. Answers with quantities pass through withDecimalSeparator as
 * their last step, so helpers leave the separator alone. Some helpers end their own line and
 * others do not, which matters when joining them.
 */
#include "cli/Facts.h"
#include "cli/OptionValues.h"
#include "cli/Translation.h"

#include <algorithm>
#include <string>

namespace ohm::cli {

using namespace ohm::colourcode;

namespace {

// "4.465 kΩ to 4.935 kΩ".
std::string fromTo(std::string_view low, std::string_view high) { return formatted(_("%s to %s"), {low, high}); }

std::string translatedRange(const ToleranceRange& range) { return fromTo(range.low.siText(), range.high.siText()); }

// A part's bands, or that no code carries it: "4.7 kΩ: yellow violet red gold".
std::string partLine(const Resistance& value, const std::optional<std::vector<Colour>>& colours) {
    // TRANSLATORS: a part's value, then its colours (or that no colour code carries it).
    return formatted(C_("part", "%s: %s"),
                     {value.siText(), colours ? colourWords(*colours) : std::string(_("no colour code carries it"))});
}

// The name of an SMD scheme: "3-digit", "4-digit"; EIA-96 is a name in every language.
std::string schemeName(SmdScheme scheme) {
    // EIA-96 leaves the switch and takes its name untranslated from smdSchemeName.
    switch (scheme) {
    case SmdScheme::threeDigit: return C_("SMD scheme", "3-digit");
    case SmdScheme::fourDigit: return C_("SMD scheme", "4-digit");
    case SmdScheme::eia96: break;
    }
    return std::string(smdSchemeName(scheme));
}

// "up to 3 parts".
std::string upToParts(int parts) {
    // The number is passed twice: as a count to choose the plural form, and as text to stand in
    // the phrase.
    return formatted(plural("up to %s part", "up to %s parts", static_cast<unsigned long>(parts)),
                     {std::to_string(parts)});
}

// "tolerance: ±5 %", with where it comes from where not given: "(E24's)", "(assumed for a list ...)".
std::string toleranceLine(Tolerance tolerance, bool given, const StockFacts& searched) {
    // A tolerance that was given needs no explanation, so this comes before the series is looked
    // at; a series in turn comes before the assumed value of a list.
    if (given) return formatted(_("tolerance: %s"), {toleranceText(tolerance)});
    if (searched.series) {
        return formatted(_("tolerance: %s (%s's)"), {toleranceText(tolerance), seriesName(*searched.series)});
    }
    return formatted(_("tolerance: %s (assumed for a list; --tolerance tells)"), {toleranceText(tolerance)});
}

// Three bands leave no room for a tolerance band, so the line says the tolerance comes from its
// absence. Unlike toleranceLine, this one ends its line itself.
std::string translatedToleranceLine(Tolerance tolerance, std::size_t bandCount) {
    return formatted(bandCount == 3 ? _("tolerance: %s (no band)") : _("tolerance: %s"), {toleranceText(tolerance)}) +
           "\n";
}

// "first figure" ... "temperature coefficient", as colourcode's bandRole names them.
std::string translatedRole(std::string_view role) {
    // The table holds the English names as constants, so the translation is looked up in the loop
    // below, once the language is known. The names must match those of bandRole letter for letter;
    // a role not found here is returned in English.
    static constexpr const char* roles[] = {NC_("band", "first figure"), NC_("band", "second figure"),
                                            NC_("band", "third figure"), NC_("band", "multiplier"),
                                            NC_("band", "tolerance"),    NC_("band", "temperature coefficient")};
    for (const char* known : roles) {
        if (role == known) return C_("band", known);
    }
    return std::string(role);
}

// "1 kΩ is in E96", "110 Ω is not in E24".
std::string membership(const ReadingFacts& reading) {
    // Two whole sentences rather than an inserted "not", since other languages place the negation
    // differently.
    return formatted(reading.member ? _("%s is in %s") : _("%s is not in %s"),
                     {reading.reading.value.siText(), seriesName(reading.series)});
}

// The switch has no default; undecided breaks out to the last line.
std::string verdict(Likelier likelier) {
    switch (likelier) {
    case Likelier::reading: return _("as given");
    case Likelier::otherReading: return _("from the other end");
    case Likelier::undecided: break;
    }
    return _("cannot tell");
}

// "472 (3-digit), 4701 (4-digit)".
std::string markingList(const std::vector<SmdMarking>& markings) {
    // The separator is added only before a second or later marking, so an empty text after the
    // loop means there were no markings, and "none" is shown.
    std::string text;
    for (const SmdMarking& marking : markings) {
        if (!text.empty()) text += listSeparator();
        text += marking.code + " (" + schemeName(marking.scheme) + ")";
    }
    return text.empty() ? _("none") : text;
}

// "4.7 kΩ + 100 Ω": the formula with the parts in it.
std::string formulaWith(const WayFacts& way) {
    std::string text;
    // The letters a to d in the formula stand for parts by position: 'c' - 'a' is 2, so c becomes
    // the value of parts[2]. Other characters are copied as they are. The way must hold a part for
    // each letter its formula uses, as the index is not checked.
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
    // The source decides which field is read: facts.series must be set when the source is a
    // series, and the file name is used only for a file.
    std::string source;
    switch (facts.source) {
    case PartSource::series: source = std::string(seriesName(*facts.series)); break;
    case PartSource::list: source = _("the list"); break;
    case PartSource::file: source = quoted(facts.fileName); break;
    }
    const std::size_t count = facts.values.size();
    // TRANSLATORS: "E24 from 1 Ω to 10 MΩ, 169 values": the parts searched, their range, how many.
    return formatted(plural("%s from %s to %s, %s value", "%s from %s to %s, %s values", count),
                     {source, facts.lowest().siText(), facts.highest().siText(), std::to_string(count)});
}

// The sign tells the reader that the figure was rounded; an exact value stands without one.
std::string roundedOhms(const RoundedDecimal& value) {
    return (value.exact ? "" : "≈ ") + Resistance::of(value.significand, value.exponent).siText();
}

// "+2.13 %", "-5.88 %".
std::string offsetText(std::int64_t hundredths) {
    // Only the plus is added here, as hundredthsText writes the minus itself: 213 becomes "+2.13
    // %" and -588 becomes "-5.88 %". Zero takes the plus too.
    std::string text = hundredths < 0 ? "" : "+";
    text += hundredthsText(hundredths);
    return text + " %";
}

} // namespace

std::string textAnswer(const DecodeFacts& facts) {
    const ReadingFacts& reading = facts.reading;
    std::string text;
    // A zero-ohm link has its own short answer and returns early, so no tolerance, range or other
    // reading is printed for it.
    if (facts.zeroOhmLink) {
        return withDecimalSeparator(std::string(_("note: a single black band is a zero-ohm link")) + "\n" +
                                    formatted(_("colours: %s"), {colourWords(reading.colours)}) + "\n" +
                                    formatted(_("value: %s"), {reading.reading.value.siText()}) + "\n");
    }
    if (facts.readBackwards)
        text += std::string(_("note: read from the other end; the bands as given make no code")) + "\n";
    // The note is kept in English in the facts and translated here by its text, so its wording has
    // to match the catalogue's entry to appear in another language.
    if (!facts.note.empty()) text += formatted(_("note: %s"), {_(facts.note.c_str())}) + "\n";
    text += formatted(_("colours: %s"), {colourWords(reading.colours)}) + "\n";
    text += formatted(_("value: %s"), {reading.reading.value.siText()}) + "\n";
    // The count of bands goes along because a three-band part shows its tolerance as "no band".
    text += translatedToleranceLine(reading.reading.tolerance, reading.colours.size());
    text += formatted(_("range: %s"), {translatedRange(reading.range)}) + "\n";
    if (reading.reading.temperatureCoefficient) {
        text +=
            formatted(_("temperature coefficient: %s"), {coefficientText(*reading.reading.temperatureCoefficient)}) +
            "\n";
    }
    // Present only when the bands also make a code read from the other end. Its line puts value,
    // tolerance and range together, and the verdict below weighs it against the reading above.
    if (facts.otherReading) {
        const ReadingFacts& other = *facts.otherReading;
        text += formatted(_("from the other end: %s: %s %s, range %s"),
                          {colourWords(other.colours), other.reading.value.siText(),
                           toleranceText(other.reading.tolerance), translatedRange(other.range)});
        if (other.reading.temperatureCoefficient) text += ", " + coefficientText(*other.reading.temperatureCoefficient);
        text += "\n";
        // The reason shown follows what decided the verdict: a leading black figure, or else
        // whether each value is in its series, as in "1 kΩ is in E96, 110 Ω is not in E24". The
        // membership pair is also what an undecided verdict shows.
        const std::string why = facts.likelierBy == LikelierBy::blackFirstFigure
                                    ? std::string(_("the bands as given start with a black figure, which no part does"))
                                    : membership(reading) + std::string(listSeparator()) + membership(other);
        text += formatted(_("likelier: %s: %s"), {verdict(facts.likelier), why}) + "\n";
    }
    // Done once on the finished text, so that every number in the answer is treated alike,
    // whichever helper wrote it.
    return withDecimalSeparator(text);
}

std::string textAnswer(const EncodeFacts& facts) {
    std::string text = formatted(_("value: %s"), {facts.value.siText()}) + "\n";
    // Each meaning has to begin with its band's English role. The role is cut off by length and
    // its translation put in front, so "first figure 4" keeps " 4" after the translated words. A
    // meaning shorter than its role would make substr throw. Bands are numbered from 1 for the
    // reader.
    for (std::size_t i = 0; i < facts.bands.size(); ++i) {
        const BandFacts& band = facts.bands[i];
        // The meaning is its role and what the colour says there: "first figure 4".
        const std::string meaning = translatedRole(band.role) + band.meaning.substr(band.role.size());
        text += formatted(_("band %s: %s (%s)"), {std::to_string(i + 1), colourWord(band.colour), meaning}) + "\n";
    }
    text += formatted(_("colours: %s"), {colourWords(coloursOf(facts))}) + "\n";
    text += translatedToleranceLine(facts.tolerance, facts.bands.size());
    text += formatted(_("range: %s"), {translatedRange(facts.range)}) + "\n";
    if (facts.temperatureCoefficient)
        text += formatted(_("temperature coefficient: %s"), {coefficientText(*facts.temperatureCoefficient)}) + "\n";
    const std::string name(seriesName(facts.series));
    // The neighbours are read only for a value outside the series, so they must be filled in
    // whenever member is false.
    if (facts.member) {
        text += formatted(_("%s: %s is a member"), {name, facts.value.siText()}) + "\n";
    } else {
        text += formatted(_("%s: %s is not a member"), {name, facts.value.siText()}) + "\n";
        text += formatted(_("nearest below in %s: %s"), {name, facts.neighbours->below.siText()}) + "\n";
        text += formatted(_("nearest above in %s: %s"), {name, facts.neighbours->above.siText()}) + "\n";
    }
    text += formatted(_("SMD codes: %s"), {markingList(facts.smd)}) + "\n";
    return withDecimalSeparator(text);
}

std::string textAnswer(const SeriesFacts& facts) {
    std::string text = formatted(_("value: %s"), {facts.value.siText()}) + "\n";
    // Here the tolerance is the one typed with the value, and the line also explains why that
    // series was chosen when none was named.
    if (facts.tolerance) {
        text += formatted(_("tolerance: %s, the series of such parts: %s"),
                          {toleranceText(*facts.tolerance), seriesName(seriesForTolerance(*facts.tolerance))}) +
                "\n";
    }
    // Gathers the names of the series that hold the value, parted by spaces, for one line ahead of
    // the details; when it stays empty the line says "none".
    std::string holding;
    for (const SeriesStanding& standing : facts.standings) {
        if (!standing.member) continue;
        if (!holding.empty()) holding += ' ';
        holding += seriesName(standing.series);
    }
    text += (holding.empty() ? std::string(_("member of: none")) : formatted(_("member of: %s"), {holding})) + "\n";
    for (const SeriesStanding& standing : facts.standings) {
        // Offsets measure the value against its neighbour. For 4.7 kΩ in E24, (4.7 - 4.3) / 4.3 is
        // +9.3 % and (4.7 - 5.1) / 5.1 is -7.84 %. Both neighbours are 400 Ω away, yet 5.1 kΩ is
        // named the nearer, having the smaller offset.
        const Neighbours& neighbours = standing.neighbours;
        const std::string nearer = standing.nearer == Nearer::below   ? neighbours.below.siText()
                                   : standing.nearer == Nearer::above ? neighbours.above.siText()
                                                                      : std::string(_("both alike"));
        // TRANSLATORS: "E24: member, next below 4.3 kΩ (+9.3 %), next above 5.1 kΩ (-7.84 %), nearer 5.1 kΩ".
        text += formatted(standing.member ? _("%s: member, next below %s (%s), next above %s (%s), nearer %s")
                                          : _("%s: not a member, next below %s (%s), next above %s (%s), nearer %s"),
                          {seriesName(standing.series), neighbours.below.siText(), offsetText(standing.offsetFromBelow),
                           neighbours.above.siText(), offsetText(standing.offsetFromAbove), nearer}) +
                "\n";
    }
    return withDecimalSeparator(text);
}

std::string textAnswer(const SmdFacts& facts) {
    std::string text = formatted(_("code: %s"), {facts.code}) + "\n";
    for (const SmdReading& reading : facts.readings) {
        const std::string scheme = schemeName(reading.scheme);
        const std::string value = reading.value.siText();
        // The link is tested first, so a zero-ohm reading is never given a tolerance or a range.
        if (reading.zeroOhmLink) {
            text += formatted(_("%s: %s, a zero-ohm link"), {scheme, value});
        } else if (reading.tolerance) {
            // The facts carry only the tolerance of a reading, so its range is worked out here.
            const ToleranceRange range = toleranceRange(reading.value, *reading.tolerance);
            text += formatted(_("%s: %s, tolerance %s, range %s"),
                              {scheme, value, toleranceText(*reading.tolerance), translatedRange(range)});
        } else {
            text += formatted(_("%s: %s, tolerance not stated"), {scheme, value});
        }
        text += "\n";
    }
    // smdFacts sets this only for more than one reading, so readings[0] below exists. The schemes
    // then agree on the value but may differ in what they say of the tolerance, which is what the
    // note spells out.
    if (facts.valuesAgree) {
        // "3-digit with no tolerance stated, EIA-96 ±1 %".
        std::vector<std::string> tolerances;
        // Keeps the order of the readings, so the note names the schemes in the same order as the
        // lines above it.
        for (const SmdReading& reading : facts.readings) {
            const std::string scheme = schemeName(reading.scheme);
            tolerances.push_back(reading.tolerance ? scheme + " " + toleranceText(*reading.tolerance)
                                                   : formatted(_("%s with no tolerance stated"), {scheme}));
        }
        text += formatted(_("note: two schemes read %s, both as %s: %s"),
                          {facts.code, facts.readings[0].value.siText(), listed(tolerances)}) +
                "\n";
    } else if (facts.readings.size() > 1) {
        // Reached when the readings differ in value; the answer leaves the choice to the reader. A
        // single reading gets no note.
        text += formatted(_("note: two schemes read %s; the code alone does not tell which"), {facts.code}) + "\n";
    }
    return withDecimalSeparator(text);
}

namespace {

// "E24 from 1 Ω to 10 MΩ, 169 values, up to 3 parts".
std::string searchedLine(const StockFacts& searched, int maxParts) {
    // TRANSLATORS: the parts searched ("E24 from 1 Ω to 10 MΩ, 169 values"), then "up to 3 parts".
    return formatted(_("searched: %s, %s"), {searchedText(searched), upToParts(maxParts)}) + "\n";
}

// "100 Ω + 4.7 kΩ = 4.8 kΩ, error 0 %".
std::string wayMade(const WayFacts& way) {
    // Two roundings are marked apart: the sign before the error depends on the error alone, while
    // "=" or "≈" before the value depends on the resistance. A way can have an exact value and a
    // rounded error.
    const std::string error = (way.way.errorPercent.exact ? "" : "≈ ") + errorText(way.way.errorPercent);
    return formatted(way.way.ohms.exact ? _("%s = %s, error %s") : _("%s ≈ %s, error %s"),
                     {formulaWith(way), way.value.siText(), error});
}

} // namespace

std::string textAnswer(const CombineFacts& facts) {
    std::string text = formatted(_("target: %s"), {facts.target.siText()}) + "\n";
    // An absent tolerance in the request makes this line say where the one used comes from.
    text += toleranceLine(facts.partsTolerance, facts.tolerance.has_value(), facts.searched) + "\n";
    text += searchedLine(facts.searched, facts.maxParts);
    const std::string tolerance = toleranceText(facts.partsTolerance);
    for (std::size_t i = 0; i < facts.ways.size(); ++i) {
        const WayFacts& way = facts.ways[i];
        text += std::to_string(i + 1) + ". " + wayMade(way) + "\n";
        // Holds the values already listed for this way, so that equal parts share one line: 10 kΩ,
        // 10 kΩ and 4.7 kΩ give two lines. The formula above still shows all three.
        std::vector<Resistance> shown;
        for (const PartFacts& part : way.parts) {
            if (std::find(shown.begin(), shown.end(), part.value) != shown.end()) continue;
            shown.push_back(part.value);
            text += "   " + partLine(part.value, part.colours) + "\n";
        }
        // The ends of the range are rounded separately, so one may carry "≈" and the other not.
        text +=
            "   " +
            formatted(_("range at %s: %s"), {tolerance, fromTo(roundedOhms(way.way.low), roundedOhms(way.way.high))}) +
            "\n";
        // fewestWithin is read without a test here, so it must be set whenever a way is marked as
        // using more parts than needed.
        if (way.moreThanNeeded) {
            text += "   " +
                    formatted(_("note: fewer parts lie within %s of the target already: %s"),
                              {tolerance, wayMade(*facts.fewestWithin)}) +
                    "\n";
        }
    }
    return withDecimalSeparator(text);
}

namespace {

// "≈ 3.24324 V", "20 mA": a rounded quantity with its unit, "≈" where rounded.
std::string roundedText(const RoundedDecimal& value, std::string_view unit) {
    // The counterpart of roundedOhms for volts, amperes and watts, with the unit given by the
    // caller.
    return (value.exact ? "" : "≈ ") + quantityText(Quantity::of(value.significand, value.exponent), unit);
}

// No rating means that the power is too high for the largest one offered, 5 W.
std::string ratingText(const std::optional<PowerRating>& rating) {
    return rating ? powerRatingText(*rating) : std::string(_("none up to 5 W"));
}

// "= 331 kΩ", "≈ 65.9819 kΩ".
std::string equalsOhms(const RoundedDecimal& ohms) {
    // Brings its own "=" or "≈", so the phrases it goes into, such as "R1 + R2 %s", must not add a
    // sign.
    return (ohms.exact ? "= " : "≈ ") + Resistance::of(ohms.significand, ohms.exponent).siText();
}

// "27 kΩ: red violet orange gold", or for two parts "10 kΩ + 22 kΩ = 32 kΩ" and a line a part.
std::string legText(const LegFacts& leg, const RoundedDecimal& ohms) {
    // A leg is one part or two. The ohms are those of the whole leg and are shown only for two
    // parts, since a single part's value says it already. Each path ends its last line itself.
    const auto bands = [](const PartFacts& part) { return partLine(part.value, part.colours); };
    if (leg.parts.size() == 1) return bands(leg.parts[0]) + "\n";
    std::string text = leg.parts[0].value.siText() + (leg.leg.arrangement == Arrangement::series ? " + " : " ‖ ") +
                       leg.parts[1].value.siText() + " " + equalsOhms(ohms) + "\n";
    for (std::size_t i = 0; i < leg.parts.size(); ++i) {
        // Two equal parts have the same bands, so 10 kΩ + 10 kΩ gets a single line of colours.
        if (i == 1 && leg.parts[1].value == leg.parts[0].value) break;
        text += "      " + bands(leg.parts[i]) + "\n";
    }
    return text;
}

// The brackets keep a pair together in the heading: "R1 = (10 kΩ + 22 kΩ), R2 = 4.7 kΩ".
std::string legShort(const LegFacts& leg) {
    if (leg.parts.size() == 1) return leg.parts[0].value.siText();
    return "(" + leg.parts[0].value.siText() + (leg.leg.arrangement == Arrangement::series ? " + " : " ‖ ") +
           leg.parts[1].value.siText() + ")";
}

std::string ratioTerms(const Ratio& ratio) {
    return std::to_string(ratio.numerator) + ":" + std::to_string(ratio.denominator);
}

std::string approximate(const RoundedDecimal& value) { return (value.exact ? "" : "≈ ") + value.text(); }

// "150 Ω: ≈ 23.1 mA, ≈ 69.2 mW, rating 1/4 W: brown green brown gold".
std::string ledPartText(const LedPartFacts& part) {
    // TRANSLATORS: "150 Ω: ≈ 23.1 mA, ≈ 69.2 mW, rating 1/4 W: brown green brown gold".
    return formatted(_("%s: %s, %s, rating %s: %s"),
                     {part.part.value.siText(), roundedText(part.part.current, "A"), roundedText(part.part.watts, "W"),
                      ratingText(part.part.rating),
                      part.colours ? colourWords(*part.colours) : std::string(_("no colour code carries it"))}) +
           "\n";
}

// "1. R1 = ..., R2 = ...: VOUT ...", then its legs, totals, powers and worst case.
std::string dividerText(const DivideFacts& facts, std::size_t number, const DividerFacts& shown) {
    // divider.volts decides the form of the whole entry. With it, the heading shows VOUT and the
    // power line appears, and voltsLow, voltsHigh and facts.output must be set too; without it,
    // heading and worst case speak of the ratio alone.
    const Divider& divider = shown.divider;
    const std::string error = (divider.errorPercent.exact ? "" : "≈ ") + errorText(divider.errorPercent);
    std::string text = std::to_string(number) + ". R1 = " + legShort(shown.top) + ", R2 = " + legShort(shown.bottom) +
                       ": " +
                       (divider.volts ? formatted(_("VOUT %s (ratio %s), error %s"),
                                                  {roundedText(*divider.volts, "V"), approximate(divider.ratio), error})
                                      : formatted(_("ratio %s, error %s"), {approximate(divider.ratio), error})) +
                       "\n";
    // No newline is added here or for R2, because legText ends with one and the next indented line
    // follows directly.
    text += "   " + formatted(_("R1 (top, from VIN to the output): %s"), {legText(shown.top, divider.topOhms)});
    text +=
        "   " + formatted(_("R2 (bottom, from the output to ground): %s"), {legText(shown.bottom, divider.bottomOhms)});
    text += "   " + formatted(_("R1 + R2 %s, output resistance R1 ‖ R2 %s"),
                              {equalsOhms(divider.total), equalsOhms(divider.output)});
    // Continues the line of the totals, so the newline waits until after it.
    if (divider.current) text += formatted(_(", current at VIN %s"), {roundedText(*divider.current, "A")});
    text += "\n";
    const std::string tolerance = toleranceText(facts.tolerance);
    if (divider.volts) {
        // Rounds for display only. The ratings below are chosen from the unrounded power, so that
        // rounding cannot move a part across the limit of a rating.
        const auto watts = [](double power) { return roundedApproximation(power, 3); };
        text += "   " +
                formatted(_("power: R1 %s (%s), R2 %s (%s)"),
                          {roundedText(watts(divider.topWatts), "W"), ratingText(ratingWithMargin(divider.topWatts)),
                           roundedText(watts(divider.bottomWatts), "W"),
                           ratingText(ratingWithMargin(divider.bottomWatts))}) +
                "\n";
        // The output at the two extremes of the parts' tolerance; targetWithin then picks the
        // sentence that says whether the wanted voltage is held.
        const std::string range = fromTo(roundedText(*divider.voltsLow, "V"), roundedText(*divider.voltsHigh, "V"));
        text += "   " +
                formatted(divider.targetWithin ? _("worst case at %s: %s, holds %s")
                                               : _("worst case at %s: %s, does not hold %s"),
                          {tolerance, range, quantityText(*facts.output, "V")}) +
                "\n";
    } else {
        // With no voltages the same check is told in ratios, and the target appears by its terms,
        // such as 33:50.
        const std::string range = fromTo(approximate(divider.ratioLow), approximate(divider.ratioHigh));
        text += "   " +
                formatted(divider.targetWithin ? _("worst case at %s: ratio %s, holds %s")
                                               : _("worst case at %s: ratio %s, does not hold %s"),
                          {tolerance, range, ratioTerms(facts.ratio)}) +
                "\n";
    }
    return text;
}

} // namespace

std::string textAnswer(const DivideFacts& facts) {
    std::string text;
    // An input voltage comes with an output voltage: the output is read on the strength of this
    // test alone.
    if (facts.input) {
        text += formatted(_("input: %s"), {quantityText(*facts.input, "V")}) + "\n";
        text += formatted(_("output: %s"), {quantityText(*facts.output, "V")}) + "\n";
    }
    // Shows the ratio as a decimal and by its terms: a numerator of 33 and a denominator of 50, as
    // for 3.3 V from 5 V, read 0.66 and 33:50.
    text += formatted(_("ratio: %s (%s, VOUT / VIN)"),
                      {roundedQuotient(facts.ratio.numerator, facts.ratio.denominator, 0, 6).text(),
                       ratioTerms(facts.ratio)}) +
            "\n";
    text += toleranceLine(facts.tolerance, facts.toleranceGiven, facts.searched) + "\n";
    text += searchedLine(facts.searched, facts.maxParts);
    const std::string within = fromTo(facts.range.low.siText(), facts.range.high.siText());
    // The range is worded by what it limits, the sum R1 + R2 or the output resistance, and each
    // wording also tells how the dividers are ordered. With no goal it is a range the user did not
    // give, and the line says so. The newline after the switch serves all the cases.
    switch (facts.goal) {
    case DividerGoal::none:
        text += formatted(_("goal: R1 + R2 within %s (no range given), the lowest current first"), {within});
        break;
    case DividerGoal::total: text += formatted(_("goal: R1 + R2 within %s, nearest the middle first"), {within}); break;
    case DividerGoal::output:
        text += formatted(_("goal: output resistance R1 ‖ R2 within %s, nearest the middle first"), {within});
        break;
    }
    text += "\n";
    for (std::size_t i = 0; i < facts.dividers.size(); ++i) text += dividerText(facts, i + 1, facts.dividers[i]);
    // Ratings belong to powers, which need voltages, so an answer in ratios alone goes without
    // this explanation.
    if (facts.input)
        text += std::string(_("ratings: the smallest standard rating of which the power is at most 50 %")) + "\n";
    return withDecimalSeparator(text);
}

std::string textAnswer(const LedFacts& facts) {
    const LedResistor& resistor = facts.resistor;
    std::string text = formatted(_("supply: %s"), {quantityText(facts.supply, "V")}) + "\n";
    // One LED has its own wording; with three, the line reads "3 in series at 2 V each", the
    // voltage being that of one LED and not of the string.
    text +=
        formatted(facts.leds == 1 ? _("LEDs: %s at %s, %s") : _("LEDs: %s in series at %s each, %s"),
                  {std::to_string(facts.leds), quantityText(facts.forward, "V"), quantityText(facts.current, "A")}) +
        "\n";
    // This is the resistance calculated for the wanted current, before parts are chosen; the parts
    // below show the current and power they would really give.
    text += formatted(_("resistor: %s at %s: %s, %s, rating %s"),
                      {quantityText(resistor.drop, "V"), quantityText(facts.current, "A"), roundedOhms(resistor.ohms),
                       roundedText(resistor.watts, "W"), ratingText(resistor.rating)}) +
            "\n";
    text += formatted(_("searched: %s"), {searchedText(facts.searched)}) + "\n";
    // ledPartText ends its own line, so these three lines add no newline, while the "none" lines
    // for an empty side do. Those name the lowest or highest value searched, to show where the
    // search stopped.
    if (facts.member) text += formatted(_("member: %s"), {ledPartText(*facts.member)});
    for (const LedPartFacts& part : facts.below) text += formatted(_("below: %s"), {ledPartText(part)});
    if (facts.below.empty()) text += formatted(_("below: none from %s up"), {facts.searched.lowest().siText()}) + "\n";
    for (const LedPartFacts& part : facts.above) text += formatted(_("above: %s"), {ledPartText(part)});
    if (facts.above.empty()) text += formatted(_("above: none up to %s"), {facts.searched.highest().siText()}) + "\n";
    text += std::string(_("ratings: the smallest standard rating (1/16 W to 5 W) of which the power is at most 50 %")) +
            "\n";
    return withDecimalSeparator(text);
}

// Passed on as it stands, without the decimal separator step, as is the version below, whose dots
// are no decimal points.
std::string textAnswer(const HelpFacts& facts) { return std::string(facts.text); }

std::string textAnswer(const VersionFacts& facts) { return "ohmchromatix " + std::string(facts.version) + "\n"; }

} // namespace ohm::cli
