#pragma once

// Keyboard keys to the keys the program reads, one table for every backend. Kept free of SDL
// and the browser (and header-only) so that it can be tested without either: the desktop
// backend fills a KeyStroke from each SDL key event, the browser backend from each keydown.

#include "platform/Cp437.h"
#include "text/Ascii.h"
#include "text/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ohm {

// The keys translated from key presses. Keys that type a character arrive as text instead.
enum class DesktopKey {
    other,
    letter,
    escape,
    enter,
    keypadEnter,
    backspace,
    tab,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    up,
    down,
    left,
    right,
    home,
    end,
    pageUp,
    pageDown,
    insert,
    del,
    keypad0,
    keypad1,
    keypad2,
    keypad3,
    keypad4,
    keypad5,
    keypad6,
    keypad7,
    keypad8,
    keypad9,
    keypadPeriod,
};

struct KeyStroke final {
    DesktopKey key = DesktopKey::other;
    char letter = 0;         // 'a'..'z', the letter on the key, for DesktopKey::letter
    char physicalLetter = 0; // 'a'..'z', the letter at the key's place on a US keyboard; 0 elsewhere
    bool latinLayout = true; // the keyboard layout puts Latin letters on the letter keys
    bool alt = false;
    bool numLock = false;
    bool repeat = false;
};

struct KeyAction final {
    enum class Kind { none, key, toggleFullScreen };
    Kind kind = Kind::none;
    std::string key; // for Kind::key: one character, or code 0 and the PC scan code

    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

namespace keymapping {

inline std::string scanKey(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// PC scan codes of the letter keys, 'a' to 'z'.
inline int letterScanCode(char letter) {
    static constexpr std::uint8_t codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    return codes[letter - 'a'];
}

// The cursor-pad scan codes that the keypad digits and point give with NumLock off; 0 for 5.
inline int keypadCursorScanCode(DesktopKey key) {
    static constexpr std::uint8_t codes[11] = {82, 79, 80, 81, 75, 0, 77, 71, 72, 73, 83};
    return codes[static_cast<int>(key) - static_cast<int>(DesktopKey::keypad0)];
}

inline int scanCode(DesktopKey key) {
    switch (key) {
    case DesktopKey::f12: return 88;
    case DesktopKey::up: return 72;
    case DesktopKey::down: return 80;
    case DesktopKey::left: return 75;
    case DesktopKey::right: return 77;
    case DesktopKey::home: return 71;
    case DesktopKey::end: return 79;
    case DesktopKey::pageUp: return 73;
    case DesktopKey::pageDown: return 81;
    case DesktopKey::insert: return 82;
    case DesktopKey::del: return 83;
    default: break;
    }
    if (key >= DesktopKey::f1 && key <= DesktopKey::f10)
        return 59 + static_cast<int>(key) - static_cast<int>(DesktopKey::f1);
    if (key >= DesktopKey::keypad0 && key <= DesktopKey::keypadPeriod) return keypadCursorScanCode(key);
    return 0;
}

// The Latin letter a key stands for, 0 for none: the letter on the key; on a layout without
// Latin letters (Cyrillic, Greek, Hebrew, ...) the Latin letter at the same place on a US
// keyboard, as desktop toolkits answer shortcuts there. A Latin layout decides by the letter on
// the key alone (AZERTY's Alt+Q is the key labelled Q, its comma key is no Alt+M).
inline char keyLetter(const KeyStroke& stroke) {
    char letter = 0;
    if (stroke.key == DesktopKey::letter)
        letter = stroke.letter;
    else if (stroke.key == DesktopKey::other && !stroke.latinLayout)
        letter = stroke.physicalLetter;
    return text::isAsciiLower(letter) ? letter : '\0';
}

} // namespace keymapping

// Turns key presses and typed text into the program's keys. A key that types a character gives
// it through text(); keyDown() gives the keys without one. Alt+letter gives code 0 and the
// letter's scan code (keymapping::keyLetter), and the text that the same keystroke types is
// dropped. On a layout without Latin letters a letter key types its Latin letter
// (keymapping::keyLetter, in lower case) in place of the layout's character, so that a letter
// the program asks for (Y in the Quit box) is the same key as on a US keyboard, as the menu
// letters are.
class KeyTranslator final {
public:
    KeyAction keyDown(const KeyStroke& stroke) {
        swallowText_ = false;
        typedLetter_ = 0;
        const bool enter = stroke.key == DesktopKey::enter || stroke.key == DesktopKey::keypadEnter;
        if ((enter && stroke.alt) || stroke.key == DesktopKey::f11)
            return stroke.repeat ? KeyAction{} : KeyAction{KeyAction::Kind::toggleFullScreen, {}};
        const char letter = keymapping::keyLetter(stroke);
        if (letter && stroke.alt) {
            swallowText_ = true;
            return key(keymapping::scanKey(keymapping::letterScanCode(letter)));
        }
        if (stroke.key == DesktopKey::other) typedLetter_ = letter;
        switch (stroke.key) {
        case DesktopKey::other:
        case DesktopKey::letter: return {};
        case DesktopKey::escape: return key("\x1b");
        case DesktopKey::enter:
        case DesktopKey::keypadEnter: return key("\r");
        case DesktopKey::backspace: return key("\b");
        case DesktopKey::tab: return key("\t");
        default: break;
        }
        const bool keypad = stroke.key >= DesktopKey::keypad0 && stroke.key <= DesktopKey::keypadPeriod;
        if (keypad && stroke.numLock) return {}; // the digit comes as text
        const int code = keymapping::scanCode(stroke.key);
        return code == 0 ? KeyAction{} : key(keymapping::scanKey(code));
    }

    // Each typed character becomes one key: its code page 437 code, or, for a character the code
    // page lacks (the euro sign, a Cyrillic letter off the letter keys, ...), code 0 with no scan
    // code, which is still a key for "any key" and no answer where a letter is asked for.
    std::vector<std::string> text(std::string_view utf8) {
        std::vector<std::string> keys;
        if (std::exchange(swallowText_, false)) return keys;
        if (const char letter = std::exchange(typedLetter_, 0); letter && !utf8.empty()) {
            keys.emplace_back(1, letter);
            return keys;
        }
        for (const char32_t point : text::decodeUtf8(utf8)) {
            const auto code = unicodeToCp437(point);
            if (code && *code != 0)
                keys.emplace_back(1, static_cast<char>(*code));
            else
                keys.push_back(keymapping::scanKey(0));
        }
        return keys;
    }

private:
    static KeyAction key(std::string key) { return {KeyAction::Kind::key, std::move(key)}; }

    bool swallowText_ = false;
    char typedLetter_ = 0; // the Latin letter the text of the last keystroke stands for
};

} // namespace ohm
