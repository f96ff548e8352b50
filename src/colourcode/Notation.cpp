/*
 * Reads a written resistance into an exact value, or refuses it with a hint on how to write it.
 * parseValue first offers the text to letterCode, where a letter stands for the decimal point; an
 * empty optional from there means "not such a code", and the text is then read as a number, an
 * optional blank, a prefix and a unit. Both ways end in exactValue, which normalises the digits
 * and checks the limits. parseResistance runs the same reading but turns down a tolerance letter.
 */
#include "colourcode/Notation.h"

#include "colourcode/ToleranceLetter.h"
#include "text/Ascii.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ohm::colourcode {
namespace {

// Only shown in a refusal: toleranceFromLetter decides what is accepted, so the two must be kept
// in step.
constexpr std::string_view toleranceLetters = "B ±0.1 %, C ±0.25 %, D ±0.5 %, F ±1 %, G ±2 %, J ±5 %, K ±10 %, M ±20 %";

std::string replaced(std::string_view text, char from, std::string_view to) {
    std::string result;
    for (char c : text) {
        if (c == from) {
            result += to;
        } else {
            result += c;
        }
    }
    return result;
}

// Digits before and after the decimal position, and a power of ten from the prefix, into a
// normalised value with its limits checked.
Result<Resistance> exactValue(std::string_view whole, std::string_view fraction, int prefixPower) {
    // The point is dropped and paid for in the exponent: 4.7 with prefix power 3 becomes "47" and
    // 3 - 1 = 2, so 47 x 10^2.
    std::string digits = std::string(whole) + std::string(fraction);
    int exponent = prefixPower - static_cast<int>(fraction.size());
    const std::size_t first = digits.find_first_not_of('0');
    // All zeros: the value is zero, and the size limits below do not apply to it.
    if (first == std::string::npos) return Resistance{};
    digits.erase(0, first);
    // Ends at the first digit at the latest, which is not zero after the erase.
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // Counted after stripping, so leading and trailing zeros do not use up figures; it also bounds
    // the digits before they are gathered into 64 bits.
    if (digits.size() > static_cast<std::size_t>(Resistance::maxFigures)) {
        return Refusal{said("more than %s significant figures", Resistance::maxFigures)};
    }
    std::uint64_t significand = 0;
    for (char c : digits) significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
    const Resistance value = Resistance::of(significand, exponent);
    if (value.magnitude() > 14) return Refusal{said("too large: values stay below 10^15 Ω (1000000 GΩ)")};
    if (value.magnitude() < -9) return Refusal{said("too small: values go down to 1 nΩ (0.000001 mΩ)")};
    return value;
}

int letterPower(char letter) {
    switch (letter) {
    case 'K':
    case 'k': return 3;
    case 'M': return 6;
    case 'G':
    case 'g': return 9;
    default: return 0; // R, r
    }
}

bool isUnit(std::string_view suffix) {
    // The omega letter and the separate ohm sign U+2126 look alike but are different characters,
    // so both are accepted.
    return suffix == "Ω" || suffix == "\u2126" || text::equalsIgnoringAsciiCase(suffix, "ohm") ||
           text::equalsIgnoringAsciiCase(suffix, "ohms");
}

// 4K7, R47, 470R: digits around one letter that stands for the point; then a tolerance letter
// (4K7J) or a unit (4K7Ω), or nothing.
std::optional<Result<ValueReading>> letterCode(std::string_view text) {
    // Splits at the first character that is not a digit: 4K7J gives before "4", after "7" and tail
    // "J".
    const std::size_t letter = text.find_first_not_of("0123456789");
    if (letter == std::string_view::npos) return std::nullopt;
    const std::string_view before = text.substr(0, letter);
    const std::string_view rest = text.substr(letter + 1);
    // find_first_not_of returns npos when only digits follow; min turns that into the whole rest.
    const std::string_view after = rest.substr(0, std::min(rest.size(), rest.find_first_not_of("0123456789")));
    const std::string_view tail = rest.substr(after.size());
    if (before.empty() && after.empty()) return std::nullopt;
    const char code = text[letter];
    // 4m7 is refused with 4M7 and 4.7 mΩ as the choices, and m5 suggests 0.5 mΩ. With a tail, as
    // in 4mΩ, it is left to parseValue, where the unit settles it as milli.
    if (code == 'm' && tail.empty()) {
        return Refusal{said(
            "a lower-case m could mean milli or mega: write %s for mega or %s mΩ for milli", replaced(text, 'm', "M"),
            std::string(before.empty() ? "0" : before) + (after.empty() ? "" : ".") + std::string(after))};
    }
    // Also lets go of 4.7k, whose first non-digit is the point.
    if (std::string_view("RrKkMGg").find(code) == std::string_view::npos) return std::nullopt;
    std::optional<Tolerance> tolerance;
    // One byte can only be a tolerance letter here; Ω takes more than one in UTF-8 and goes to the
    // unit test.
    if (tail.size() == 1 && !text::isAsciiDigit(tail[0])) {
        tolerance = toleranceFromLetter(text::asciiUpper(tail[0]));
        if (!tolerance) {
            return Refusal{said("after %s comes a tolerance letter: %s", text.substr(0, text.size() - 1),
                                writtenValue(std::string(toleranceLetters)))};
        }
    } else if (!tail.empty() && !isUnit(tail)) {
        return std::nullopt;
    }
    const auto value = exactValue(before, after, letterPower(code));
    if (!value.ok()) return value.refusal();
    return ValueReading{value.value(), tolerance};
}

// Groups of three after a first group of one to three digits.
bool thousandsGroups(std::string_view whole) {
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const std::size_t comma = whole.find(',', start);
        const std::size_t length = (comma == std::string_view::npos ? whole.size() : comma) - start;
        // The first group may be short but not empty, the later ones must be full: 1,000 passes,
        // while ",000" and 1,00 fail. Callers ask only when there is a comma, since a plain 4700
        // would fail too.
        if (first ? (length < 1 || length > 3) : length != 3) return false;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
        first = false;
    }
}

std::string withoutCommas(std::string_view text) { return replaced(text, ',', ""); }

Refusal noDigits() { return Refusal{said("no digits; write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ")}; }

// The number part: digits with a decimal point or comma and thousands separators.
Result<Resistance> plainNumber(std::string_view original, std::string_view number, int prefixPower) {
    const std::size_t point = number.find('.');
    if (point != std::string_view::npos && number.find('.', point + 1) != std::string_view::npos) {
        return Refusal{said("more than one decimal point")};
    }
    std::size_t commas = 0;
    for (char c : number) commas += c == ',';
    std::string whole;
    std::string fraction;
    if (point != std::string_view::npos) {
        const std::string_view before = number.substr(0, point);
        fraction = number.substr(point + 1);
        // Checked first, so that the commas counted above are known to be all before the point.
        if (fraction.find(',') != std::string::npos) {
            return Refusal{said("a comma after the decimal point (the point is always the decimal point)")};
        }
        if (commas > 0 && !thousandsGroups(before)) {
            return Refusal{said("commas before a decimal point must separate thousands, as in 1,000.5")};
        }
        whole = withoutCommas(before);
    } else if (commas == 1) {
        const std::size_t comma = number.find(',');
        whole = number.substr(0, comma);
        fraction = number.substr(comma + 1);
        // 4,700 may be 4700 or 4.700, so it is refused. 4,7 and ,470 can only be decimals and are
        // read as such. The hint is built from the original text, so a prefix or unit stays in it.
        if (fraction.size() == 3 && !whole.empty()) {
            return Refusal{said("the comma could separate thousands or decimals: write %s or %s",
                                withoutCommas(original), replaced(original, ',', "."))};
        }
    } else if (commas > 1) {
        if (!thousandsGroups(number))
            return Refusal{said("commas must separate groups of three digits, as in 1,000,000")};
        whole = withoutCommas(number);
    } else {
        whole = number;
    }
    // Two or more commas without a point are separators of thousands, so no fraction is expected;
    // "4." and "4," are refused.
    const bool separated = point != std::string_view::npos || commas == 1;
    if (separated && fraction.empty()) return Refusal{said("no digits after the decimal separator")};
    if (whole.empty() && fraction.empty()) return noDigits();
    return exactValue(whole, fraction, prefixPower);
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

} // namespace

Result<ValueReading> parseValue(std::string_view text) {
    if (text.empty()) return Refusal{said("an empty value; write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ")};
    if (text.size() > maxNotationLength) {
        return Refusal{said("longer than %s characters", maxNotationLength)};
    }
    // Signs are caught before any parsing, which would otherwise give only a general refusal.
    if (text[0] == '-') return Refusal{said("a resistance cannot be negative")};
    if (text[0] == '+') return Refusal{said("write the value without a sign")};
    // Must run before the number path, where 4K7 would leave "K7" as a suffix and be refused.
    if (auto code = letterCode(text)) return *code;

    const std::size_t numberEnd = text.find_first_not_of("0123456789.,");
    const std::string_view number = text.substr(0, numberEnd);
    std::string_view suffix = numberEnd == std::string_view::npos ? std::string_view{} : text.substr(numberEnd);
    // One blank is allowed: a space, a no-break space or a narrow no-break space. A second one
    // stays in the suffix and fails the unit test.
    for (std::string_view blank : {" ", "\u00A0", "\u202F"}) {
        if (startsWith(suffix, blank)) {
            suffix.remove_prefix(blank.size());
            if (suffix.empty()) return Refusal{said("a blank with no prefix or unit after it")};
            break;
        }
    }
    // 4.7R: R as the unit, as in the letter code's 470R.
    const bool ohmLetter = suffix == "R" || suffix == "r";
    // ohmLetter is settled before the prefix is cut off, so 4.7R is read but 4.7kR is not.
    int prefixPower = 0;
    bool milli = false;
    if (!suffix.empty() && std::string_view("mkKMG").find(suffix[0]) != std::string_view::npos) {
        milli = suffix[0] == 'm';
        prefixPower = suffix[0] == 'm' ? -3 : suffix[0] == 'M' ? 6 : suffix[0] == 'G' ? 9 : 3;
        suffix.remove_prefix(1);
    }
    const bool unit = isUnit(suffix);
    if (!suffix.empty() && !unit && !ohmLetter) {
        return Refusal{
            said("not a resistance; write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ (prefixes m k M G, units Ω or ohm)")};
    }
    // Comes after the suffix test, so that a plain word is called not a resistance, and before the
    // milli hint, which needs digits to show.
    if (number.empty()) return noDigits();
    // Only a unit makes a lower-case m clear: 4.7 mΩ is read as 47 x 10^-4, while 4.7m is refused.
    if (milli && !unit) {
        const std::string_view digits = text.substr(0, numberEnd);
        return Refusal{said("a lower-case m could mean milli or mega: write %s for mega or %s mΩ for milli",
                            std::string(digits) + "M", digits)};
    }
    const auto value = plainNumber(text, number, prefixPower);
    if (!value.ok()) return value.refusal();
    return ValueReading{value.value(), std::nullopt};
}

Result<Resistance> parseResistance(std::string_view text) {
    const auto reading = parseValue(text);
    if (!reading.ok()) return reading.refusal();
    // A tolerance comes only from letterCode, where its letter is the last byte, so text.back() is
    // that letter.
    if (const auto tolerance = reading.value().tolerance) {
        return Refusal{said("a tolerance letter (%s, %s) is not taken here: write the value alone",
                            std::string(1, text.back()), writtenValue(toleranceText(*tolerance)))};
    }
    return reading.value().value;
}

} // namespace ohm::colourcode
