/*
 * Pins down the text helpers: UTF-8 decoding one sequence at a time and over whole strings,
 * encoding, and ASCII case changes. Malformed input must give no value from the single decoder and
 * be skipped by the whole-string one.
 */
#include "text/Ascii.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace ohm::text {
namespace {

TEST(Utf8, DecodesOnlyWellFormedSequences) {
    struct Case {
        std::string bytes;
        std::optional<char32_t> point;
    };
    // For example E2 84 A6 carries the bits 2, 04 and 26 (hex), so 0x2000 + 0x100 + 0x26 = 0x2126.
    const Case cases[] = {
        {"A", U'A'},
        {"\xC2\xA0", 0xA0},
        {"\xCE\xA9", 0x3A9},
        {"\xE2\x84\xA6", 0x2126},
        {"\xF0\x9F\x99\x82", 0x1F642},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
        {"\xC0\xAF", std::nullopt},         // overlong '/'
        {"\xE0\x80\xAF", std::nullopt},     // overlong, three bytes
        {"\xED\xA0\x80", std::nullopt},     // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt}, // past U+10FFFF
        {"\xE2\x84", std::nullopt},         // cut short
        {"\xE2\x41\xA6", std::nullopt},     // not a continuation byte
        {"\x80", std::nullopt},             // a lone continuation byte
        {"\xFF", std::nullopt},
    };
    for (const auto& [bytes, point] : cases) {
        const auto sequence = decodeUtf8At(bytes, 0);
        // ASSERT, not EXPECT: it leaves the test on a mismatch, so the dereferences below never
        // touch an empty result.
        ASSERT_EQ(sequence.has_value(), point.has_value()) << testing::PrintToString(bytes);
        if (point) {
            EXPECT_EQ(sequence->point, *point);
            EXPECT_EQ(sequence->length, bytes.size());
        }
    }
    // An offset equal to the length yields no value.
    EXPECT_FALSE(decodeUtf8At("abc", 3).has_value());
}

TEST(Utf8, SkipsMalformedBytesAndRoundTrips) {
    // The literal is split because b and c are hex digits and would otherwise extend the \x
    // escapes.
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b\xE2\x84"
                         "c"),
              (std::vector<char32_t>{'a', 'b', 'c'}));
    // Includes the first and last points of the two-, three- and four-byte forms.
    for (const char32_t point : {U'\0', U'~', char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF},
                                 char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string out;
        appendUtf8(out, point);
        EXPECT_EQ(decodeUtf8(out), std::vector<char32_t>{point}) << static_cast<unsigned>(point);
    }
    std::string replaced;
    // A surrogate has no UTF-8 form, so U+FFFD is written instead.
    appendUtf8(replaced, 0xD800);
    EXPECT_EQ(replaced, "\xEF\xBF\xBD");
}

TEST(Ascii, ChangesTheCaseOfAsciiLettersOnly) {
    EXPECT_EQ(asciiLowered("Brown GOLD 4K7 \xC3\x84"), "brown gold 4k7 \xC3\x84");
    EXPECT_EQ(asciiUpper('z'), 'Z');
    // '{' follows 'z' and '@' precedes 'A', which catches range checks off by one.
    EXPECT_EQ(asciiUpper('{'), '{');
    EXPECT_EQ(asciiLower('@'), '@');
    EXPECT_TRUE(equalsIgnoringAsciiCase("NoNe", "none"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("none", "non"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("\xC3\x84", "\xC3\xA4"));
}

} // namespace
} // namespace ohm::text
