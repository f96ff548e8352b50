#include "platform/Cp437.h"

#include "platform/Font.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>

namespace ohm {

namespace {

struct Alias final {
    char32_t codePoint;
    std::uint8_t code;
};

// Other code points the PC glyphs are commonly read as; text may arrive with either.
constexpr std::array<Alias, 3> aliases = {{
    {0x03B2, 225}, // Greek beta, drawn like sharp s
    {0x03BC, 230}, // Greek mu, same glyph as the micro sign
    {0x2126, 234}, // ohm sign, same glyph as Greek capital omega
}};

} // namespace

char32_t cp437ToUnicode(std::uint8_t code) { return cp437CodePoints[code]; }

std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<std::uint8_t>(codePoint);
    }
    if (const auto* found = std::find(cp437CodePoints.begin(), cp437CodePoints.end(), codePoint);
        found != cp437CodePoints.end()) {
        return static_cast<std::uint8_t>(found - cp437CodePoints.begin());
    }
    const auto same = [codePoint](const Alias& entry) { return entry.codePoint == codePoint; };
    if (const auto* alias = std::find_if(aliases.begin(), aliases.end(), same); alias != aliases.end()) {
        return alias->code;
    }
    return std::nullopt;
}

std::string cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        text::appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(c)));
    }
    return out;
}

} // namespace ohm
