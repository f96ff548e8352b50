/*
 * Turns the words given to options into numbers and colours, or into a message that says what
 * would be accepted. Tolerances are compared as whole hundredths of a percent, so no rounding
 * comes into it. A word for a tolerance is tried as "none", a letter, a colour and a percentage,
 * and letters and percentages then go through the same search for a band. The lists in the
 * refusals are built from the colour tables that the lookups use, so the two agree.
 */
#include "cli/OptionValues.h"

#include "cli/Arguments.h"
#include "colourcode/ToleranceLetter.h"
#include "text/Ascii.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace ohm::cli {
namespace {

using namespace ohm::colourcode;

// "0.25" for 25 hundredths.
std::string percentFigure(std::uint32_t hundredths) {
    // Trailing zeros are dropped: 50 gives "0.5", 5 gives "0.05" and 100 gives "1".
    std::string figure = std::to_string(hundredths / 100);
    if (const std::uint32_t fraction = hundredths % 100) {
        figure += '.';
        figure += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) figure += static_cast<char>('0' + fraction % 10);
    }
    return figure;
}

// What --tolerance takes: "20% (no band, 3 bands), 10, 5, ... 0.02%" (the tolerances of the
// colours, widest first), "the letters M K J G F D C B, or brown, red, ..., gold, silver or none".
Message toleranceWords() {
    std::vector<std::uint32_t> tolerances;
    for (Colour colour : allColours) {
        if (const auto tolerance = toleranceOf(colour)) tolerances.push_back(tolerance->hundredthsOfPercent);
    }
    std::sort(tolerances.begin(), tolerances.end(), std::greater<>());
    // Two colours can mark the same tolerance. unique drops only neighbours, so the sort has to
    // come first.
    tolerances.erase(std::unique(tolerances.begin(), tolerances.end()), tolerances.end());
    std::vector<Message> figures;
    figures.reserve(tolerances.size());
    for (std::uint32_t hundredths : tolerances) figures.push_back(writtenValue(percentFigure(hundredths)));
    // The 20% is written out because it stands for the lack of a band, and the loop above collects
    // only what colours mark.
    return said("20%% (no band, 3 bands), %s%%, the letters %s, or %s or none", listMessage(std::move(figures)),
                toleranceLetterList(), colourNamesSaid(BandKind::tolerance, ListEnd::withComma));
}

// What --tempco takes: the coefficients, largest first, and their colours in that order.
Message coefficientWords() {
    std::vector<std::pair<int, Colour>> coefficients;
    for (Colour colour : allColours) {
        if (const auto ppm = temperatureCoefficientOf(colour)) coefficients.emplace_back(*ppm, colour);
    }
    // Stable, so colours with equal coefficients would keep the table's order. One loop then fills
    // both lists, which keeps the nth name with the nth figure.
    std::stable_sort(coefficients.begin(), coefficients.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Message> figures;
    std::vector<Message> names;
    for (const auto& [ppm, colour] : coefficients) {
        figures.push_back(writtenValue(std::to_string(ppm)));
        names.push_back(colourMessage(colourName(colour)));
    }
    return said("%s (ppm/K), or %s", listMessage(std::move(figures)), listMessage(std::move(names)));
}

// "±", "+-" or "+/-" before a figure, taken off.
std::string_view withoutPlusMinus(std::string_view word) {
    // Takes off one sign at most; a second one stays in the word and makes the number parsers
    // refuse it.
    for (std::string_view sign : {"±", "+/-", "+-"}) {
        if (word.starts_with(sign)) return word.substr(sign.size());
    }
    return word;
}

// `word` ends in `unit` (ASCII letters in any case), then taken off with a blank before it.
bool takeUnit(std::string_view& word, std::string_view unit) {
    // The length is compared first, as the subtraction would wrap for a word shorter than the
    // unit. On false `word` is unchanged, so the caller can try the next unit.
    if (word.size() < unit.size() || !text::equalsIgnoringAsciiCase(word.substr(word.size() - unit.size()), unit))
        return false;
    word.remove_suffix(unit.size());
    if (word.ends_with(" ")) word.remove_suffix(1);
    return true;
}

// "5%", "±0.5 %", "+/-1%", "+-1%", "0,25%", "10": hundredths of a percent, or nothing.
std::optional<std::uint32_t> percentFrom(std::string_view word) {
    word = withoutPlusMinus(word);
    if (word.ends_with("%")) word.remove_suffix(1);
    if (word.ends_with(" ")) word.remove_suffix(1);
    std::uint32_t hundredths = 0;
    std::size_t i = 0;
    std::size_t wholeDigits = 0;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        // At most 9999, so the multiplication by 100 below stays far inside 32 bits.
        if (++wholeDigits > 4) return std::nullopt;
        hundredths = hundredths * 10 + static_cast<std::uint32_t>(word[i] - '0');
    }
    hundredths *= 100;
    if (i < word.size() && (word[i] == '.' || word[i] == ',')) {
        ++i;
        // The weight of the next decimal in hundredths: 10, then 1, then 0. "0,25" adds 2 x 10 and
        // 5 x 1, which is 25.
        std::uint32_t scale = 10;
        const std::size_t start = i;
        for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
            if (scale == 0) {
                // Beyond two decimals only zeros pass: "0.250" is 25, while "0.255" is refused
                // rather than rounded.
                if (word[i] != '0') return std::nullopt;
                continue;
            }
            hundredths += scale * static_cast<std::uint32_t>(word[i] - '0');
            scale /= 10;
        }
        // A separator needs a digit after it, so "5." is refused.
        if (i == start) return std::nullopt;
    }
    // Anything left over is refused, and so is an empty word. ".5" passes without whole digits, as
    // `i` has moved on, and gives 50.
    if (i != word.size() || (wholeDigits == 0 && i == 0)) return std::nullopt;
    return hundredths;
}

} // namespace

std::string coefficientText(int ppm) { return std::to_string(ppm) + " ppm/K"; }

std::optional<int> bandCountFrom(std::string_view word) {
    if (word.size() == 1 && word[0] >= '3' && word[0] <= '6') return word[0] - '0';
    return std::nullopt;
}

// The tolerance band: a colour, or none for the 3-band code.
std::variant<std::optional<Colour>, OptionFailure> toleranceFrom(std::string_view word) {
    const auto refuse = [&](const Message& why) {
        return OptionFailure{said("--tolerance %s: %s", quoted(word), why)};
    };
    if (text::equalsIgnoringAsciiCase(word, "none")) return std::optional<Colour>{};
    std::optional<std::uint32_t> hundredths;
    // A single character is tried as a letter and not as a colour. A digit such as "5" is no
    // letter and goes on to percentFrom.
    if (word.size() == 1) {
        const auto lettered = toleranceFromLetter(text::asciiUpper(word[0]));
        if (lettered) hundredths = lettered->hundredthsOfPercent;
    } else if (const auto colour = colourFromWord(word)) {
        // A colour that marks no tolerance is refused here, with its name, instead of falling
        // through to "not a tolerance".
        if (!toleranceOf(*colour)) {
            return refuse(
                said("%s is no tolerance colour: give %s", colourMessage(colourName(*colour)), toleranceWords()));
        }
        // The colour is returned as given, without a search by tolerance, so a colour that shares
        // its tolerance with another can still be chosen by name.
        return colour;
    }
    if (!hundredths) hundredths = percentFrom(word);
    if (!hundredths) return refuse(said("not a tolerance: give %s", toleranceWords()));
    auto band = toleranceBand(Tolerance{*hundredths});
    // toleranceBand leaves the option and its word out of the message; they are put in front here.
    if (auto* failure = std::get_if<OptionFailure>(&band)) return refuse(failure->message);
    return band;
}

std::variant<std::optional<Colour>, OptionFailure> toleranceBand(Tolerance tolerance) {
    // Answered before the search, since the lack of a band is a valid result and not a failed
    // match.
    if (tolerance == noBandTolerance) return std::optional<Colour>{};
    std::vector<Colour> matches;
    for (Colour colour : allColours) {
        // A colour without a tolerance gives an empty optional, which equals no tolerance.
        if (toleranceOf(colour) == tolerance) matches.push_back(colour);
    }
    if (matches.size() > 1) {
        return OptionFailure{said("%s is marked %s or %s: give the colour", writtenValue(toleranceText(tolerance)),
                                  colourMessage(colourName(matches[0])), colourMessage(colourName(matches[1])))};
    }
    if (matches.empty())
        return OptionFailure{
            said("no band marks %s: give %s", writtenValue(toleranceText(tolerance)), toleranceWords())};
    return std::optional<Colour>{matches[0]};
}

// A band passed in must be a colour that marks a tolerance, as the ones from toleranceFrom and
// toleranceBand are; its tolerance is read without a check.
Tolerance toleranceOfBand(std::optional<Colour> band) { return band ? *toleranceOf(*band) : noBandTolerance; }

std::optional<int> wholeNumberFrom(std::string_view word, int low, int high) {
    // Four digits keep the int from overflowing, and they also limit `high` to 9999. Leading zeros
    // count as digits: "0005" is 5, "00005" is refused.
    if (word.empty() || word.size() > 4) return std::nullopt;
    int number = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < low || number > high) return std::nullopt;
    return number;
}

std::variant<Colour, OptionFailure> coefficientFrom(std::string_view word) {
    const auto refuse = [&](const Message& why) { return OptionFailure{said("--tempco %s: %s", quoted(word), why)}; };
    if (const auto colour = colourFromWord(word)) {
        if (!temperatureCoefficientOf(*colour)) {
            return refuse(said("%s is no temperature-coefficient colour: give %s", colourMessage(colourName(*colour)),
                               coefficientWords()));
        }
        return *colour;
    }
    std::string_view number = withoutPlusMinus(word);
    // One unit is taken off at most, with one blank before it: "±50 ppm/K" becomes "50 ppm/K" and
    // then "50".
    for (std::string_view unit : {"ppm/K", "ppm/°C", "ppm"}) {
        if (takeUnit(number, unit)) break;
    }
    // The length limit keeps the figure to 999. A unit with no figure leaves an empty word, which
    // goes to the last refusal.
    if (!number.empty() && number.size() <= 3 && number.find_first_not_of("0123456789") == std::string_view::npos) {
        int ppm = 0;
        for (char c : number) ppm = ppm * 10 + (c - '0');
        for (Colour colour : allColours) {
            // Colours without a coefficient compare unequal to every number. Where several match,
            // the first in the table's order is taken.
            if (temperatureCoefficientOf(colour) == ppm) return colour;
        }
        return refuse(said("no band marks %s: give %s", writtenValue(coefficientText(ppm)), coefficientWords()));
    }
    return refuse(said("not a temperature coefficient: give %s", coefficientWords()));
}

} // namespace ohm::cli
