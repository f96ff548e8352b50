#pragma once

// The page's input in the program's terms: a keydown's `key` and `code` as a KeyStroke for the
// shared key table, a pointer button number as a MouseButton, and a position in the canvas box
// as a picture pixel. Header-only and free of emscripten, so that it is tested on the desktop.

#include "platform/Backend.h"
#include "platform/KeyMapping.h"
#include "platform/PictureScaling.h"
#include "platform/web/PageBridge.h"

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

// True when `key` is one typed character rather than a key name such as "Enter" or "Dead".
inline bool typesCharacter(std::string_view key) {
    const auto points = keymapping::decodeUtf8(key);
    return points.size() == 1 && points.front() >= 0x20 && points.front() != 0x7F;
}

namespace detail {

inline constexpr std::array<std::pair<std::string_view, DesktopKey>, 21> namedKeys{{
    {"Escape", DesktopKey::escape},   {"Esc", DesktopKey::escape},       {"Enter", DesktopKey::enter},
    {"Backspace", DesktopKey::backspace}, {"Tab", DesktopKey::tab},      {"ArrowUp", DesktopKey::up},
    {"ArrowDown", DesktopKey::down},  {"ArrowLeft", DesktopKey::left},   {"ArrowRight", DesktopKey::right},
    {"Up", DesktopKey::up},           {"Down", DesktopKey::down},        {"Left", DesktopKey::left},
    {"Right", DesktopKey::right},     {"Home", DesktopKey::home},        {"End", DesktopKey::end},
    {"PageUp", DesktopKey::pageUp},   {"PageDown", DesktopKey::pageDown}, {"Insert", DesktopKey::insert},
    {"Delete", DesktopKey::del},      {"Del", DesktopKey::del},          {"Return", DesktopKey::enter},
}};

// The keypad keys by their place on the keyboard, whatever NumLock makes them type.
inline std::optional<DesktopKey> keypadKey(std::string_view code) {
    constexpr std::string_view prefix = "Numpad";
    if (code.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    const std::string_view rest = code.substr(prefix.size());
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9')
        return static_cast<DesktopKey>(static_cast<int>(DesktopKey::keypad0) + (rest[0] - '0'));
    if (rest == "Decimal")
        return DesktopKey::keypadPeriod;
    if (rest == "Enter")
        return DesktopKey::keypadEnter;
    return std::nullopt;
}

inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace detail

// A keydown as the shared key table sees it. `key` is what the key means in the user's layout
// (a character or a name), `code` where it sits. The letter of Alt+letter is the letter on the
// key: the layout's letter when the key types one, else (Alt+letter typing another character,
// as on a Mac) the letter of its place.
inline KeyStroke keyStroke(std::string_view key, std::string_view code, bool alt, bool repeat) {
    KeyStroke stroke;
    stroke.alt = alt;
    stroke.repeat = repeat;
    if (const auto keypad = detail::keypadKey(code)) {
        stroke.key = *keypad;
        stroke.numLock = typesCharacter(key); // a digit or the decimal point, not a cursor key
        return stroke;
    }
    if (key.size() == 1 && detail::asciiLower(key[0]) >= 'a' && detail::asciiLower(key[0]) <= 'z') {
        stroke.key = DesktopKey::letter;
        stroke.letter = detail::asciiLower(key[0]);
        return stroke;
    }
    if (alt && code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        stroke.key = DesktopKey::letter;
        stroke.letter = detail::asciiLower(code[3]);
        return stroke;
    }
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9') {
        const int number = key.size() == 2 ? key[1] - '0' : (key[1] - '0') * 10 + (key[2] - '0');
        if (number >= 1 && number <= 12)
            return stroke.key = static_cast<DesktopKey>(static_cast<int>(DesktopKey::f1) + number - 1), stroke;
    }
    for (const auto& [name, desktopKey] : detail::namedKeys)
        if (name == key)
            return stroke.key = desktopKey, stroke;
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
        for (std::string& typed : translator.text(key))
            result.keys.push_back(std::move(typed));
    return result;
}

} // namespace ohm::pageinput
