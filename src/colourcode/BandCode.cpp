/*
 * Reads a row of colour bands into a resistance, tolerance and temperature coefficient, and turns
 * a value back into bands. Both directions take their layout from figureCountOf: the figures, then
 * the multiplier, then the tolerance, then the temperature coefficient. decodeBands tries
 * readBands from both ends and weighs the two results; encodeBands lets markingFault settle the
 * band count and the optional bands before it works out a colour. Failures come back as a Refusal,
 * and no state is kept between calls.
 */
#include "colourcode/BandCode.h"

#include "colourcode/PreferredSeries.h"

#include <string>

namespace ohm::colourcode {
namespace {

// A band's place in the code, "1st" ... "6th" (a code has at most 6 bands).
Message ordinal(int position) {
    switch (position) {
    case 0: return saidIn("band position", "1st");
    case 1: return saidIn("band position", "2nd");
    case 2: return saidIn("band position", "3rd");
    case 3: return saidIn("band position", "4th");
    case 4: return saidIn("band position", "5th");
    default: return saidIn("band position", "6th");
    }
}

// 3 and 4 bands carry two figures, 5 and 6 carry three. The result is also the zero-based index of
// the multiplier band, and the tolerance follows at the next index.
int figureCountOf(int bandCount) { return bandCount <= 4 ? 2 : 3; }

Refusal misplaced(std::span<const Colour> bands, int position, BandKind accepted) {
    return Refusal{said("%s cannot be the %s band (%s) of a %s-band code: that band is %s",
                        colourMessage(colourName(bands[static_cast<std::size_t>(position)])), ordinal(position),
                        saidIn("band", bandRole(static_cast<int>(bands.size()), position)), bands.size(),
                        colourNamesSaid(accepted))};
}

} // namespace

// `position` is zero-based and must be below `bandCount`. With 5 bands, 0 to 2 are figures, 3 is
// the multiplier and 4 the tolerance; only a sixth band reaches the last return.
std::string_view bandRole(int bandCount, int position) {
    const int figures = figureCountOf(bandCount);
    if (position < figures) {
        static constexpr std::string_view names[] = {"first figure", "second figure", "third figure"};
        return names[position];
    }
    if (position == figures) return "multiplier";
    if (position == figures + 1) return "tolerance";
    return "temperature coefficient";
}

// `position` may be null. On a refusal it receives the zero-based index of the first band that
// does not fit, or the band count itself when the count is wrong, so it is not then a valid index
// into `bands`. A successful reading leaves it untouched.
Result<BandReading> readBands(std::span<const Colour> bands, int* position) {
    const int count = static_cast<int>(bands.size());
    auto fault = [&](int at) {
        if (position) *position = at;
    };
    if (count < 3 || count > 6) {
        fault(count);
        return Refusal{saidCount("%s band: a colour code has 3 to 6 bands", "%s bands: a colour code has 3 to 6 bands",
                                 static_cast<std::uint64_t>(count), count)};
    }
    const int figures = figureCountOf(count);
    std::uint64_t significand = 0;
    for (int i = 0; i < figures; ++i) {
        const auto figure = figureOf(bands[static_cast<std::size_t>(i)]);
        if (!figure) {
            fault(i);
            return misplaced(bands, i, BandKind::figure);
        }
        // Yellow, violet, red: the significand goes 4, then 47, and the multiplier exponent 2
        // makes 4700 ohms.
        significand = significand * 10 + static_cast<std::uint64_t>(*figure);
    }
    const auto exponent = multiplierExponentOf(bands[static_cast<std::size_t>(figures)]);
    if (!exponent) {
        fault(figures);
        return misplaced(bands, figures, BandKind::multiplier);
    }
    // A 3-band code keeps noBandTolerance; the longer codes replace it below.
    BandReading reading{Resistance::of(significand, *exponent), noBandTolerance, std::nullopt};
    if (count >= 4) {
        const auto tolerance = toleranceOf(bands[static_cast<std::size_t>(figures + 1)]);
        if (!tolerance) {
            fault(figures + 1);
            return misplaced(bands, figures + 1, BandKind::tolerance);
        }
        reading.tolerance = *tolerance;
    }
    if (count == 6) {
        const auto coefficient = temperatureCoefficientOf(bands[5]);
        if (!coefficient) {
            fault(5);
            return misplaced(bands, 5, BandKind::temperatureCoefficient);
        }
        reading.temperatureCoefficient = coefficient;
    }
    return reading;
}

Result<Decoding> decodeBands(std::span<const Colour> bands, int* position) {
    // A lone black band is the zero-ohm link. It has to be caught before readBands, which refuses
    // fewer than 3 bands.
    if (bands.size() == 1 && bands[0] == Colour::black) {
        return Decoding{BandReading{Resistance{}, noBandTolerance, std::nullopt}, {Colour::black}, false, true, {}, {}};
    }
    const std::vector<Colour> reversed(bands.rbegin(), bands.rend());
    const bool countFits = bands.size() >= 3 && bands.size() <= 6;
    // Brown, black, black is 10 ohms, but from the other end it reads 00 x 10. A backward reading
    // that starts black is therefore dropped, not offered as an alternative.
    const bool reversedStartsBlack = !reversed.empty() && reversed[0] == Colour::black;
    std::optional<BandReading> fromOtherEnd;
    if (countFits && !reversedStartsBlack) {
        // No `position` is passed, as an index counted from the other end would not match the
        // caller's order.
        auto backward = readBands(reversed);
        if (backward.ok()) fromOtherEnd = backward.value();
    }
    auto forward = readBands(bands, position);
    if (!forward.ok()) {
        // Only the other end gives a reading, so the bands are returned in the order they were
        // read, not the order given.
        if (fromOtherEnd) return Decoding{*fromOtherEnd, reversed, true, false, {}, {}};
        // The backward reading was skipped above for starting black; it is tried here only to
        // explain why turning the part round does not help.
        if (countFits && reversedStartsBlack && readBands(reversed).ok()) {
            return Refusal{said("%s; from the other end it would start with a black figure, which no part does",
                                forward.refusal().said)};
        }
        return forward.refusal();
    }
    Decoding decoding{forward.value(), {bands.begin(), bands.end()}, false, false, {}, {}};
    // A symmetrical row such as red, red, red reads the same both ways and has no other reading to
    // report.
    if (fromOtherEnd && reversed != decoding.bands) {
        decoding.otherReading = fromOtherEnd;
        const auto member = [](const BandReading& reading) {
            return inSeries(seriesForTolerance(reading.tolerance), reading.value);
        };
        const bool given = member(decoding.reading);
        const bool other = member(*fromOtherEnd);
        if (decoding.bands[0] == Colour::black) {
            decoding.likelier = Likelier::otherReading; // that end never starts black: see above
            decoding.likelierBy = LikelierBy::blackFirstFigure;
        } else if (given != other) {
            // Exactly one value belongs to the series its own tolerance implies, and that one
            // wins. When both or neither do, `likelier` keeps its default.
            decoding.likelier = given ? Likelier::reading : Likelier::otherReading;
        }
    }
    return decoding;
}

// An empty result means the marking is consistent: a tolerance is present exactly when there are
// more than 3 bands, a temperature coefficient exactly when there are 6, and both colours are
// valid for their bands. encodeBands relies on this to append them without further checks.
std::optional<Refusal> markingFault(const Marking& marking) {
    const int count = marking.bandCount;
    if (count < 3 || count > 6)
        return Refusal{saidCount("%s band: a colour code has 3, 4, 5 or 6 bands",
                                 "%s bands: a colour code has 3, 4, 5 or 6 bands",
                                 static_cast<std::uint64_t>(count < 0 ? 0 : count), count)};
    if (count == 3 && marking.tolerance) {
        return Refusal{said("a 3-band code has no tolerance band (it is ±20 %%); a tolerance band needs 4 to 6 bands")};
    }
    if (count > 3 && !marking.tolerance) {
        return Refusal{said("±20 %% is marked by leaving the tolerance band off: that is the 3-band code")};
    }
    if (marking.tolerance && !toleranceOf(*marking.tolerance)) {
        return Refusal{said("%s is no tolerance colour: a tolerance band is %s",
                            colourMessage(colourName(*marking.tolerance)), colourNamesSaid(BandKind::tolerance))};
    }
    if (count == 6 && !marking.temperatureCoefficient)
        return Refusal{said("a 6-band code needs a temperature coefficient")};
    if (count != 6 && marking.temperatureCoefficient) {
        return Refusal{said("only a 6-band code carries a temperature coefficient")};
    }
    if (marking.temperatureCoefficient && !temperatureCoefficientOf(*marking.temperatureCoefficient)) {
        return Refusal{said("%s is no temperature-coefficient colour: that band is %s",
                            colourMessage(colourName(*marking.temperatureCoefficient)),
                            colourNamesSaid(BandKind::temperatureCoefficient))};
    }
    return std::nullopt;
}

Result<std::vector<Colour>> encodeBands(const Resistance& value, const Marking& marking) {
    if (auto fault = markingFault(marking)) return *fault;
    const int count = marking.bandCount;
    if (value.isZero()) {
        return Refusal{said("zero has no figures to mark (a zero-ohm link carries one black band)")};
    }

    const int figures = figureCountOf(count);
    const int needed = value.figureCount();
    if (needed > figures) {
        // Three figures are too many only for a 3- or 4-band code, so this message can point to 5
        // and 6 bands; beyond three, no band count helps.
        if (needed == 3) {
            return Refusal{said("%s has %s significant figures; a %s-band code carries %s (5 and 6 bands carry 3)",
                                writtenValue(value.siText()), needed, count, figures)};
        }
        return Refusal{
            said("%s has %s significant figures; a %s-band code carries %s (no colour code carries more than 3)",
                 writtenValue(value.siText()), needed, count, figures)};
    }
    // The figures are the significand shifted left by `shift` places, the multiplier
    // 10^(exponent - shift); the first figure is non-zero, so the shift is the room left.
    const int exponent = value.exponent();
    // For 47 x 10^2 in a 5-band code the shift is 3 - 2 = 1: the figures become 470 and the
    // multiplier 10^1.
    const int shift = figures - needed;
    if (exponent - shift < -3) {
        // The smallest figures without a leading zero: 10 x 0.001 = 0.01 ohms with two figures,
        // 100 x 0.001 = 0.1 ohms with three.
        const Resistance smallest = Resistance::of(powerOfTen(figures - 1), -3);
        return Refusal{
            said("%s is below the smallest %s-band value, %s: the multiplier ends at x0.001 (pink) and no code "
                 "starts with a black figure",
                 writtenValue(value.siText()), count, writtenValue(smallest.siText()))};
    }
    if (exponent - shift > 9) {
        return Refusal{said("%s needs a multiplier above x10^9 (white); the largest %s-band value is %s",
                            writtenValue(value.siText()), count,
                            writtenValue(Resistance::of(powerOfTen(figures) - 1, 9).siText()))};
    }
    const std::uint64_t digits = value.significand() * powerOfTen(shift);
    std::vector<Colour> bands;
    for (int i = figures - 1; i >= 0; --i) {
        // Takes the digits from the left: 470 gives 470 / 100 % 10 = 4, then 7, then 0.
        bands.push_back(figureColour(static_cast<int>(digits / powerOfTen(i) % 10)));
    }
    // The optional is dereferenced untested, which relies on the two range checks above keeping
    // this exponent between -3 and 9.
    bands.push_back(*multiplierColour(exponent - shift));
    if (marking.tolerance) bands.push_back(*marking.tolerance);
    if (marking.temperatureCoefficient) bands.push_back(*marking.temperatureCoefficient);
    return bands;
}

ToleranceRange toleranceRange(const Resistance& value, Tolerance tolerance) {
    // value x (1 -/+ t / 10000); significands stay below 10^15, tolerances at most 20 %.
    const std::uint64_t t = tolerance.hundredthsOfPercent;
    // Lowering the exponent by 4 does the division by 10000 in integers, with no rounding here. 47
    // x 10^2 at 5 % has t = 500: 47 x 9500 = 446500 and 47 x 10500 = 493500, each x 10^-2, so 4465
    // to 4935 ohms. Within the stated bounds the product stays under 1.2 x 10^19, which fits 64
    // unsigned bits.
    return ToleranceRange{Resistance::of(value.significand() * (10000 - t), value.exponent() - 4),
                          Resistance::of(value.significand() * (10000 + t), value.exponent() - 4)};
}

} // namespace ohm::colourcode
