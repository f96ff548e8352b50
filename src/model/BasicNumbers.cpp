/*
 * Converts between numbers and BASIC-style text without using the locale. The two directions are
 * built to meet: ValueReadout joins two integerToText results, reads them back as one figure with
 * textToNumber, and prints the scaled product with singleToText. The functions share no state, and
 * malformed or extreme input gives a defined result rather than an error.
 */
#include "model/BasicNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace ohm {

namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading digits of text from pos on.
std::string takeDigits(const std::string& text, std::size_t& pos) {
    // Leaves pos on the first non-digit; with no digit there, pos stays put and the result is
    // empty.
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

} // namespace

std::string integerToText(long value) {
    std::string text = value >= 0 ? " " : "";
    text += std::to_string(value);
    return text;
}

std::string singleToText(float value, int significantDigits) {
    // Negative zero has its sign bit set too, so the second test keeps it from printing a minus.
    const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
    if (!std::isfinite(value)) return sign + (std::isnan(value) ? "nan" : "inf");
    if (value == 0) return " 0";

    // The significant digits in scientific form: d.dddddde+XX, or de+XX for a single digit.
    char buffer[32];
    // The precision counts digits after the point, hence one less than the significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                      std::chars_format::scientific, std::clamp(significantDigits, 1, 9) - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e))
        if (isDigit(c)) digits += c;
    // The exponent is read from the text because rounding can raise it: 9.9999999 at six digits
    // becomes 1.00000e+01.
    int exponent = 0;
    const char* exponentStart = scientific.data() + e + 1;
    // from_chars accepts a minus sign but rejects a plus.
    if (*exponentStart == '+') ++exponentStart;
    std::from_chars(exponentStart, result.ptr, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string plain;
    if (exponent < 0) {
        // 0.01 has digits "1" and exponent -2, so one zero goes between the point and the digit.
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        // 290 has digits "29" and exponent 2: three integer places, so one zero is appended. 4.7
        // has one integer place, so "47" is split after the 4.
        if (digits.size() <= integerDigits)
            plain = digits + std::string(integerDigits - digits.size(), '0');
        else
            plain = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
    return sign + plain;
}

double textToNumber(std::string_view text) {
    std::string compact;
    for (const char c : text)
        if (!isSkipped(c)) compact += c;

    std::size_t pos = 0;
    bool negative = false;
    if (pos < compact.size() && (compact[pos] == '+' || compact[pos] == '-')) negative = compact[pos++] == '-';
    const std::string integerPart = takeDigits(compact, pos);
    std::string fractionPart;
    if (pos < compact.size() && compact[pos] == '.') {
        ++pos;
        fractionPart = takeDigits(compact, pos);
    }
    // An exponent alone is no number: "E5" gives 0.
    if (integerPart.empty() && fractionPart.empty()) return 0;

    // Rebuilt in a form from_chars takes whole, with digits on both sides of the point: ".5"
    // becomes "0.50" and "5" becomes "5.0".
    std::string number = (integerPart.empty() ? "0" : integerPart) + "." + fractionPart + "0";
    bool negativeExponent = false;
    if (pos < compact.size() &&
        (compact[pos] == 'E' || compact[pos] == 'e' || compact[pos] == 'D' || compact[pos] == 'd')) {
        std::size_t exponentPos = pos + 1;
        std::string exponentSign;
        if (exponentPos < compact.size() && (compact[exponentPos] == '+' || compact[exponentPos] == '-'))
            exponentSign = compact[exponentPos++] == '-' ? "-" : "";
        const std::string exponentDigits = takeDigits(compact, exponentPos);
        // An E or D without digits after it is ignored, so "5E" reads as 5.
        if (!exponentDigits.empty()) {
            number += "e" + exponentSign + exponentDigits;
            negativeExponent = !exponentSign.empty();
        }
    }

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // from_chars leaves value untouched when out of range, so the exponent's sign decides between
    // underflow and overflow.
    if (error == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::int16_t roundToInt16(double value) {
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // NaN would pass both range checks below, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded < lowest) return std::numeric_limits<std::int16_t>::min();
    if (rounded > highest) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

} // namespace ohm
