/*
 * Checks the glyph table in three ways: no two visible characters look alike, a few glyphs match
 * bitmaps written out here, and the codes from 1 up match the installed unifont file. The last
 * check goes through cp437ToUnicode, so a wrong entry in either table makes it fail. Without the
 * font file it is skipped and the other two still run.
 */
#include "platform/Font.h"
#include "platform/Cp437.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace ohm {
namespace {

constexpr Glyph blank{};

bool isBlankCode(int code) { return code == 0 || code == 32 || code == 255; }

// Cell read-back needs one code per glyph; only the blanks may share one.
TEST(Font, OnlyTheBlanksShareAGlyph) {
    std::map<Glyph, int> firstCodeOfGlyph;
    for (int code = 0; code < 256; ++code) {
        const Glyph& glyph = cp437Font[code];
        EXPECT_EQ(glyph == blank, isBlankCode(code)) << code;
        // try_emplace keeps the first code stored for a glyph, so the failure message can name
        // both codes of a clash.
        const auto [it, fresh] = firstCodeOfGlyph.try_emplace(glyph, code);
        if (!fresh && !isBlankCode(code)) {
            ADD_FAILURE() << "codes " << it->second << " and " << code << " share a glyph";
        }
    }
}

TEST(Font, DrawsKnownGlyphs) {
    EXPECT_EQ(cp437Font['A'],
              (Glyph{0x00, 0x00, 0x00, 0x00, 0x18, 0x24, 0x24, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x00, 0x00}));
    EXPECT_EQ(cp437Font[234],
              (Glyph{0x00, 0x00, 0x00, 0x00, 0x3E, 0x41, 0x41, 0x41, 0x41, 0x41, 0x22, 0x14, 0x14, 0x77, 0x00, 0x00}));
    Glyph verticalLine;
    verticalLine.fill(0x08);
    EXPECT_EQ(cp437Font[179], verticalLine);
    Glyph doubleHorizontal{};
    doubleHorizontal[6] = doubleHorizontal[8] = 0xFF;
    EXPECT_EQ(cp437Font[205], doubleHorizontal);
}

// Checks the code table against the font: each generated glyph is unifont's glyph for the
// code point this program maps the code to.
TEST(Font, MatchesUnifontForTheMappedCodePoints) {
    std::ifstream hex("/usr/share/unifont/unifont.hex");
    if (!hex) {
        GTEST_SKIP() << "unifont.hex is not installed";
    }
    std::map<char32_t, std::string> bitmaps;
    for (std::string line; std::getline(hex, line);) {
        // A line holds a code point in hex, a colon and the bitmap; lines without a colon are
        // passed over.
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            bitmaps.emplace(static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16)),
                            line.substr(colon + 1));
        }
    }
    for (int code = 1; code < 256; ++code) {
        const char32_t point = cp437ToUnicode(static_cast<std::uint8_t>(code));
        const auto found = bitmaps.find(point);
        ASSERT_NE(found, bitmaps.end()) << code;
        // 32 hex digits are 16 rows of 8 pixels. A double-width glyph has 64 and would not fit a
        // cell.
        ASSERT_EQ(found->second.size(), 32U) << code;
        Glyph expected;
        for (std::size_t row = 0; row < expected.size(); ++row) {
            // Two digits make one row: row 4 is read from digits 8 and 9.
            expected[row] = static_cast<std::uint8_t>(std::stoul(found->second.substr(row * 2, 2), nullptr, 16));
        }
        EXPECT_EQ(cp437Font[code], expected) << "code " << code;
    }
}

} // namespace
} // namespace ohm
