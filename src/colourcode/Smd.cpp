/*
 * Reads the short code on a surface-mount resistor into resistance values, and writes a value back
 * as the codes that mark it exactly. Reading upper-cases and checks the characters, then lets the
 * shape choose: all digits, digits around one R, or two digits and a letter. The last two shapes
 * overlap, so one code can give two readings. Writing tries each scheme on its own and leaves out
 * those that cannot hold the value. Both directions share the multiplier table and the E96 series.
 */
#include "colourcode/Smd.h"

#include "colourcode/PreferredSeries.h"
#include "text/Ascii.h"

#include <array>
#include <cstdint>

namespace ohm::colourcode {
namespace {

Refusal refused(const Message& why) {
    return Refusal{
        said("%s; an SMD code is 3 digits (472), 4 digits (4702), digits around an R for the point (4R7, R47, "
             "1R00) or EIA-96's two digits and a letter (01C)",
             why)};
}

struct MultiplierLetter {
    char letter;
    int exponent;
};
// The letters written first are the ones markings are made with.
constexpr std::array<MultiplierLetter, 12> multiplierLetters{{{'Z', -3},
                                                              {'Y', -2},
                                                              {'X', -1},
                                                              {'A', 0},
                                                              {'B', 1},
                                                              {'C', 2},
                                                              {'D', 3},
                                                              {'E', 4},
                                                              {'F', 5},
                                                              {'R', -2},
                                                              {'S', -1},
                                                              {'H', 1}}};

// Also the test of which letters a code may contain: readSmdCode refuses a letter without an entry
// here. Expects a capital.
std::optional<int> multiplierOfLetter(char letter) {
    for (const MultiplierLetter& entry : multiplierLetters) {
        if (entry.letter == letter) return entry.exponent;
    }
    return std::nullopt;
}

std::uint64_t digitsValue(std::string_view digits) {
    std::uint64_t value = 0;
    for (char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

SmdScheme schemeOfLength(std::size_t length) { return length == 4 ? SmdScheme::fourDigit : SmdScheme::threeDigit; }

SmdReading digitReading(SmdScheme scheme, const Resistance& value) {
    return SmdReading{scheme, value, std::nullopt, value.isZero()};
}

// All digits: figures and a power of ten, or a lone 0.
Result<SmdReading> figuresAndPower(std::string_view code) {
    if (code == "0") return digitReading(SmdScheme::threeDigit, Resistance{});
    if (code.size() < 3) return refused(said("too few digits"));
    const std::string_view figures = code.substr(0, code.size() - 1);
    const std::uint64_t significand = digitsValue(figures);
    const int power = code.back() - '0';
    // 000 and 0000 pass, as their last digit is 0 too; 001 is refused.
    if (significand == 0 && power != 0) {
        return refused(said("zero figures with a multiplier (a zero-ohm link is 0, 000 or 0000)"));
    }
    return digitReading(schemeOfLength(code.size()), Resistance::of(significand, power));
}

// Digits around one R, which stands for the point.
Result<SmdReading> pointCode(std::string_view code) {
    if (code.size() < 3) return refused(said("an R code has 3 or 4 characters"));
    const std::size_t point = code.find('R');
    const std::string whole(code.substr(0, point));
    const std::string fraction(code.substr(point + 1));
    // Joining both sides drops the point, and the count of digits after it becomes the negative
    // exponent: 4R7 is 47 x 10^-1, R47 is 47 x 10^-2, 10R is 10 x 10^0.
    const std::uint64_t significand = digitsValue(whole + fraction);
    return digitReading(schemeOfLength(code.size()), Resistance::of(significand, -static_cast<int>(fraction.size())));
}

std::optional<std::size_t> e96Index(std::uint64_t figures) {
    const auto members = seriesMembers(Series::e96);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i] == figures) return i;
    }
    return std::nullopt;
}

// A code of `figures` figures (2 or 3) in digits, with R for the point below 10^(figures-1) Ω.
std::optional<std::string> digitCode(const Resistance& value, int figures) {
    if (value.isZero()) return std::string(static_cast<std::size_t>(figures) + 1, '0');
    if (value.figureCount() > figures) return std::nullopt;
    const int magnitude = value.magnitude();
    if (magnitude >= figures - 1) {
        // 4700 in two figures: magnitude 3 leaves power 2 and 47 needs no padding, so 472. For 10
        // the single figure 1 is padded to 10, giving 100.
        const int power = magnitude - (figures - 1);
        if (power > 9) return std::nullopt;
        return std::to_string(value.significand() * powerOfTen(figures - value.figureCount())) + std::to_string(power);
    }
    // Figures after the point: enough to put the leading figure first, at most all of them.
    const int after = std::min(figures, figures - 1 - magnitude);
    // How far the significand moves to the left so that the last printed digit is its unit. For 1
    // ohm in three figures `after` is 2, so 1 becomes 100 and then 1R00. A negative shift means
    // digits finer than the code can show: 0.047 in two figures gives -1.
    const int shift = value.exponent() + after;
    if (shift < 0) return std::nullopt;
    std::string digits = std::to_string(value.significand() * powerOfTen(shift));
    // Small values need zeros in front: 0.05 in two figures gives 5, then 05, then R05.
    digits.insert(0, static_cast<std::size_t>(figures) - digits.size(), '0');
    digits.insert(digits.begin() + (figures - after), 'R');
    return digits;
}

std::optional<std::string> eia96Code(const Resistance& value) {
    if (value.isZero() || value.figureCount() > 3) return std::nullopt;
    // E96 members are three-figure whole numbers, of magnitude 2, and the letter carries the
    // difference: 49.9 has magnitude 1, hence power -1 and X, while 499 is number 68.
    const int power = value.magnitude() - 2;
    const auto index = e96Index(value.significand() * powerOfTen(3 - value.figureCount()));
    if (!index) return std::nullopt;
    // Takes the first entry with this exponent, so the table's order decides that Y, X and B are
    // written, not R, S and H.
    for (const MultiplierLetter& entry : multiplierLetters) {
        if (entry.exponent == power) {
            // Positions count from 0, printed numbers from 1. Writing the digits singly keeps the
            // leading zero of 01.
            const std::size_t number = *index + 1;
            return std::string(1, static_cast<char>('0' + number / 10)) + static_cast<char>('0' + number % 10) +
                   entry.letter;
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view smdSchemeName(SmdScheme scheme) {
    switch (scheme) {
    case SmdScheme::threeDigit: return "3-digit";
    case SmdScheme::fourDigit: return "4-digit";
    case SmdScheme::eia96: return "EIA-96";
    }
    return "";
}

Result<std::vector<SmdReading>> readSmdCode(std::string_view code) {
    if (code.empty()) return refused(said("an empty code"));
    if (code.size() > maxSmdCodeLength) return refused(said("more than 4 characters"));
    std::string upper;
    std::size_t rs = 0;
    for (char c : code) {
        const char letter = text::asciiUpper(c);
        if (!text::isAsciiDigit(letter) && !multiplierOfLetter(letter)) {
            if (text::isAsciiLetter(letter))
                return refused(said("the letter %s, which no scheme uses", std::string(1, letter)));
            return refused(said("a character that is neither a digit nor a code letter"));
        }
        rs += letter == 'R';
        upper += letter;
    }
    // The split below looks for the first R only, so a second one has to be refused before it.
    if (rs > 1) return refused(said("two Rs (an R code has one, for the point)"));

    std::vector<SmdReading> readings;
    const std::string_view body(upper);
    // After the loop above a third character that is no digit must be a letter of the table, which
    // is why the multiplier can be dereferenced further down without a test.
    const bool eia96Shape =
        upper.size() == 3 && text::isAsciiDigits(body.substr(0, 2)) && !text::isAsciiDigit(upper[2]);
    const std::size_t point = body.find('R');
    const bool digitsAroundPoint =
        rs == 1 && text::isAsciiDigits(body.substr(0, point)) && text::isAsciiDigits(body.substr(point + 1));
    if (text::isAsciiDigits(body)) {
        const auto reading = figuresAndPower(body);
        if (!reading.ok()) return reading.refusal();
        readings.push_back(reading.value());
    } else if (digitsAroundPoint) {
        const auto reading = pointCode(body);
        if (!reading.ok()) return reading.refusal();
        readings.push_back(reading.value());
    } else if (!eia96Shape) {
        return refused(said("an EIA-96 letter goes after two digits"));
    }
    // Not an else of the branches above: 10R has already been read as 10 ohm and now gains 1.24
    // ohm, number 10 being 124 and R meaning x0.01.
    if (eia96Shape) {
        const std::uint64_t number = digitsValue(body.substr(0, 2));
        if (number >= 1 && number <= 96) {
            const std::uint16_t figures = seriesMembers(Series::e96)[number - 1];
            const Resistance value = Resistance::of(figures, *multiplierOfLetter(upper[2]));
            readings.push_back(SmdReading{SmdScheme::eia96, value, Tolerance{100}, false});
        } else if (readings.empty()) {
            // Reached by 97C or 00A. 97R keeps its digit reading, 97 ohm, and merely gets no
            // second one.
            return refused(said("EIA-96 numbers its values 01 to 96, not %s", body.substr(0, 2)));
        }
    }
    return readings;
}

// 10 kilohm gives 103, 1002 and 01C; 4.7 kilohm gives 472 and 4701 but no EIA-96 code, as 470 is
// no E96 member.
std::vector<SmdMarking> smdMarkings(const Resistance& value) {
    std::vector<SmdMarking> markings;
    if (const auto code = digitCode(value, 2)) markings.push_back({SmdScheme::threeDigit, *code});
    if (const auto code = digitCode(value, 3)) markings.push_back({SmdScheme::fourDigit, *code});
    if (const auto code = eia96Code(value)) markings.push_back({SmdScheme::eia96, *code});
    return markings;
}

} // namespace ohm::colourcode
