#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ohm {

// The Unicode code point of a code page 437 character (0 is U+0000; 1..31 and 127 are the
// graphic symbols of the PC character set).
char32_t cp437ToUnicode(std::uint8_t code);
// The code page 437 character for a code point, if there is one.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);
// Code page 437 text as UTF-8.
std::string cp437ToUtf8(std::string_view text);

} // namespace ohm
