/*
 * Checks the code page 437 table in both directions, and the conversion of whole texts to UTF-8.
 * The round trip proves that no two codes share a code point, but a table with two entries swapped
 * would pass it too. The fixed pairs therefore pin chosen entries to their real characters.
 */
#include "platform/Cp437.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
    // An int, since a std::uint8_t counter would wrap before reaching 256 and never end the loop.
    for (int code = 0; code < 256; ++code) {
        const auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code)));
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code);
    }
}

TEST(Cp437, MapsCodesToThePcCharacterSet) {
    struct Case {
        std::uint8_t code;
        char32_t point;
    };
    const Case cases[] = {
        {0, 0x0000},   {1, 0x263A},   {10, 0x25D9},  {31, 0x25BC},  {32, 0x0020},  {65, 0x0041},  {126, 0x007E},
        {127, 0x2302}, {128, 0x00C7}, {179, 0x2502}, {205, 0x2550}, {219, 0x2588}, {225, 0x00DF}, {230, 0x00B5},
        {234, 0x03A9}, {249, 0x2219}, {250, 0x00B7}, {254, 0x25A0}, {255, 0x00A0},
    };
    for (const auto& [code, point] : cases) {
        EXPECT_EQ(cp437ToUnicode(code), point) << int{code};
    }
}

TEST(Cp437, ReverseLookupTakesAsciiControlsAliasesAndRefusesTheRest) {
    // Code 10 has two sources: this control character and U+25D9, the picture that cp437ToUnicode
    // gives for it.
    EXPECT_EQ(unicodeToCp437(U'\n'), 10);
    EXPECT_EQ(unicodeToCp437(0x007F), 127);
    EXPECT_EQ(unicodeToCp437(0x2126), 234); // ohm sign
    EXPECT_EQ(unicodeToCp437(0x03BC), 230); // Greek mu
    EXPECT_EQ(unicodeToCp437(0x03B2), 225); // Greek beta
    EXPECT_EQ(unicodeToCp437(0x0080), std::nullopt);
    EXPECT_EQ(unicodeToCp437(0x20AC), std::nullopt);
    EXPECT_EQ(unicodeToCp437(0x1F600), std::nullopt);
}

TEST(Cp437, EncodesTextAsUtf8) {
    EXPECT_EQ(cp437ToUtf8(""), "");
    EXPECT_EQ(cp437ToUtf8("10.00 \xEA"), "10.00 \u03A9");
    EXPECT_EQ(cp437ToUtf8("\x01\xB3\x9F\xFF"), "\u263A\u2502\u0192\u00A0");
}

} // namespace
} // namespace ohm
