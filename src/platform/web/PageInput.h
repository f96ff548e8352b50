#pragma once

// The page's input in the program's terms: a keydown's `key` and `code` as a KeyStroke for the
// shared key table, a pointer button number as a MouseButton, and a position in the canvas box
// as a picture pixel. Header-only and free of emscripten, so that it is tested on the desktop.

#include "platform/Backend.h"
#include "platform/KeyMapping.h"
#include "platform/PictureScaling.h"
#include "platform/web/PageBridge.h"
#include "text/Ascii.h"
#include "text/Utf8.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ohm::pageinput {

// Positions and box sizes come from the page in these units (PageBridge.h).
inline constexpr int unitsPerCssPixel = pageUnitsPerCssPixel;

// The picture pixel under a position in the canvas box (both in 1/64 CSS pixels); the box plays
// the part of the desktop's window, so off the picture the position clamps to its edge.
constexpr PicturePoint picturePixel(int x, int y, int boxWidth, int boxHeight) {
    return picturePoint(pictureArea(boxWidth, boxHeight), x, y);
}

// Pointer Events number the buttons 0 left, 1 middle, 2 right; the others are not the mouse's.
constexpr std::optional<MouseButton> mouseButton(int number) {
    switch (number) {
    case 0: return MouseButton::left;
    case 1: return MouseButton::middle;
    case 2: return MouseButton::right;
    default: return std::nullopt;
    }
}

// The character `key` types, or nothing for a key name such as "Enter" or "Dead".
inline std::optional<char32_t> typedCharacter(std::string_view key) {
    const auto points = text::decodeUtf8(key);
    if (points.size() != 1 || points.front() < 0x20 || points.front() == 0x7F) return std::nullopt;
    return points.front();
}

inline bool typesCharacter(std::string_view key) { return typedCharacter(key).has_value(); }

// Whether a character lies in the blocks of the alphabets other than Latin that keyboards type
// (Greek, Cyrillic, Armenian, Hebrew, Arabic, the scripts of India, Thai, Georgian, ...):
// U+0370 to U+1FFF without Latin Extended Additional.
constexpr bool inNonLatinAlphabet(char32_t point) {
    return point >= 0x370 && point < 0x2000 && !(point >= 0x1E00 && point < 0x1F00);
}

namespace detail {

inline constexpr std::array<std::pair<std::string_view, DesktopKey>, 21> namedKeys{{
    {"Escape", DesktopKey::escape},     {"Esc", DesktopKey::escape},
    {"Enter", DesktopKey::enter},       {"Backspace", DesktopKey::backspace},
    {"Tab", DesktopKey::tab},           {"ArrowUp", DesktopKey::up},
    {"ArrowDown", DesktopKey::down},    {"ArrowLeft", DesktopKey::left},
    {"ArrowRight", DesktopKey::right},  {"Up", DesktopKey::up},
    {"Down", DesktopKey::down},         {"Left", DesktopKey::left},
    {"Right", DesktopKey::right},       {"Home", DesktopKey::home},
    {"End", DesktopKey::end},           {"PageUp", DesktopKey::pageUp},
    {"PageDown", DesktopKey::pageDown}, {"Insert", DesktopKey::insert},
    {"Delete", DesktopKey::del},        {"Del", DesktopKey::del},
    {"Return", DesktopKey::enter},
}};

// The keypad keys by their place on the keyboard, whatever NumLock makes them type.
inline std::optional<DesktopKey> keypadKey(std::string_view code) {
    constexpr std::string_view prefix = "Numpad";
    if (code.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view rest = code.substr(prefix.size());
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9')
        return static_cast<DesktopKey>(static_cast<int>(DesktopKey::keypad0) + (rest[0] - '0'));
    if (rest == "Decimal") return DesktopKey::keypadPeriod;
    if (rest == "Enter") return DesktopKey::keypadEnter;
    return std::nullopt;
}

} // namespace detail

// A keydown as the shared key table sees it. `key` is what the key means in the user's layout
// (a character or a name), `code` where it sits. The page is not told the layout, so it judges
// by the character: a letter key that types a letter of another alphabet (Cyrillic, Greek, ...)
// is on a layout without Latin letters and stands for the letter of its place. With Alt, a
// character outside ASCII, or none (what a Mac's Option key makes of a letter: ø, ∂, a dead
// key), hides the key's own letter too, and the place decides; a key that types ASCII with Alt
// is a Latin layout's key, and when that is no letter (AZERTY's comma key) it stands for none.
inline KeyStroke keyStroke(std::string_view key, std::string_view code, bool alt, bool repeat) {
    KeyStroke stroke;
    stroke.alt = alt;
    stroke.repeat = repeat;
    if (const auto keypad = detail::keypadKey(code)) {
        stroke.key = *keypad;
        stroke.numLock = typesCharacter(key); // a digit or the decimal point, not a cursor key
        return stroke;
    }
    if (key.size() == 1 && text::isAsciiLetter(key[0])) {
        stroke.key = DesktopKey::letter;
        stroke.letter = text::asciiLower(key[0]);
        return stroke;
    }
    if (code.size() == 4 && code.substr(0, 3) == "Key" && text::isAsciiUpper(code[3])) {
        stroke.physicalLetter = text::asciiLower(code[3]);
        const std::optional<char32_t> typed = typedCharacter(key);
        stroke.latinLayout = alt ? typed && *typed < 0x80 : !typed || !inNonLatinAlphabet(*typed);
        return stroke;
    }
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9') {
        const int number = key.size() == 2 ? key[1] - '0' : (key[1] - '0') * 10 + (key[2] - '0');
        if (number >= 1 && number <= 12)
            return stroke.key = static_cast<DesktopKey>(static_cast<int>(DesktopKey::f1) + number - 1), stroke;
    }
    for (const auto& [name, desktopKey] : detail::namedKeys)
        if (name == key) return stroke.key = desktopKey, stroke;
    return stroke;
}

// What one keydown gives: the program's keys, in order, and whether it asks for full screen.
struct PageKeys final {
    std::vector<std::string> keys;
    bool toggleFullScreen = false;
};

// A keydown through the shared key table: the key itself, then the character it types (which
// Alt+letter swallows, as on the desktop).
inline PageKeys translateKeyDown(KeyTranslator& translator, std::string_view key, std::string_view code, bool alt,
                                 bool repeat) {
    PageKeys result;
    const KeyAction action = translator.keyDown(keyStroke(key, code, alt, repeat));
    if (action.kind == KeyAction::Kind::toggleFullScreen)
        result.toggleFullScreen = true;
    else if (action.kind == KeyAction::Kind::key)
        result.keys.push_back(action.key);
    if (typesCharacter(key))
        for (std::string& typed : translator.text(key)) result.keys.push_back(std::move(typed));
    return result;
}

} // namespace ohm::pageinput
