#include "platform/KeyMapping.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ohm {
namespace {

std::string scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

KeyAction key(std::string text) { return {KeyAction::Kind::key, std::move(text)}; }
const KeyAction nothing{};
const KeyAction toggle{KeyAction::Kind::toggleFullScreen, {}};

KeyStroke stroke(DesktopKey key, bool alt = false) {
    KeyStroke stroke;
    stroke.key = key;
    stroke.alt = alt;
    return stroke;
}

KeyStroke letter(char letter, bool alt) {
    KeyStroke stroke;
    stroke.key = DesktopKey::letter;
    stroke.letter = letter;
    stroke.alt = alt;
    return stroke;
}

struct KeyCase {
    const char* name;
    KeyStroke stroke;
    KeyAction expected;
};

// Without it the test name printer dumps the bytes of the case, padding included.
void PrintTo(const KeyCase& keyCase, std::ostream* out) { *out << keyCase.name; }

class KeyDownTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDownTest, GivesTheProgramsKey) {
    KeyTranslator translator;
    EXPECT_EQ(translator.keyDown(GetParam().stroke), GetParam().expected);
}

KeyStroke numLocked(DesktopKey key) {
    KeyStroke s = stroke(key);
    s.numLock = true;
    return s;
}

KeyStroke repeated(KeyStroke s) {
    s.repeat = true;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTest,
    testing::Values(
        KeyCase{"Escape", stroke(DesktopKey::escape), key("\x1b")},
        KeyCase{"Enter", stroke(DesktopKey::enter), key("\r")},
        KeyCase{"KeypadEnter", stroke(DesktopKey::keypadEnter), key("\r")},
        KeyCase{"Backspace", stroke(DesktopKey::backspace), key("\b")},
        KeyCase{"Tab", stroke(DesktopKey::tab), key("\t")},
        KeyCase{"PlainLetterComesAsText", letter('q', false), nothing},
        KeyCase{"UnknownKey", stroke(DesktopKey::other), nothing}, KeyCase{"F1", stroke(DesktopKey::f1), key(scan(59))},
        KeyCase{"F5", stroke(DesktopKey::f5), key(scan(63))}, KeyCase{"F10", stroke(DesktopKey::f10), key(scan(68))},
        KeyCase{"F12", stroke(DesktopKey::f12), key(scan(88))},
        KeyCase{"AltF1IsF1", stroke(DesktopKey::f1, true), key(scan(59))},
        KeyCase{"Up", stroke(DesktopKey::up), key(scan(72))}, KeyCase{"Left", stroke(DesktopKey::left), key(scan(75))},
        KeyCase{"Right", stroke(DesktopKey::right), key(scan(77))},
        KeyCase{"Down", stroke(DesktopKey::down), key(scan(80))},
        KeyCase{"Home", stroke(DesktopKey::home), key(scan(71))},
        KeyCase{"End", stroke(DesktopKey::end), key(scan(79))},
        KeyCase{"PageUp", stroke(DesktopKey::pageUp), key(scan(73))},
        KeyCase{"PageDown", stroke(DesktopKey::pageDown), key(scan(81))},
        KeyCase{"Insert", stroke(DesktopKey::insert), key(scan(82))},
        KeyCase{"Delete", stroke(DesktopKey::del), key(scan(83))},
        KeyCase{"Keypad8WithoutNumLockIsUp", stroke(DesktopKey::keypad8), key(scan(72))},
        KeyCase{"Keypad1WithoutNumLockIsEnd", stroke(DesktopKey::keypad1), key(scan(79))},
        KeyCase{"Keypad0WithoutNumLockIsInsert", stroke(DesktopKey::keypad0), key(scan(82))},
        KeyCase{"KeypadPointWithoutNumLockIsDelete", stroke(DesktopKey::keypadPeriod), key(scan(83))},
        KeyCase{"Keypad5WithoutNumLockGivesNothing", stroke(DesktopKey::keypad5), nothing},
        KeyCase{"KeypadDigitWithNumLockComesAsText", numLocked(DesktopKey::keypad8), nothing},
        KeyCase{"AltEnterTogglesFullScreen", stroke(DesktopKey::enter, true), toggle},
        KeyCase{"AltKeypadEnterTogglesFullScreen", stroke(DesktopKey::keypadEnter, true), toggle},
        KeyCase{"F11TogglesFullScreen", stroke(DesktopKey::f11), toggle},
        KeyCase{"HeldF11TogglesOnlyOnce", repeated(stroke(DesktopKey::f11)), nothing},
        KeyCase{"HeldAltEnterTogglesOnlyOnce", repeated(stroke(DesktopKey::enter, true)), nothing},
        KeyCase{"HeldEscapeRepeats", repeated(stroke(DesktopKey::escape)), key("\x1b")}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A key press on some keyboard layout: SYMBOL is the letter the layout puts on the key (0 for
// none: a Cyrillic or Greek letter, a punctuation mark), PLACE the letter at the key's place on
// a US keyboard.
KeyStroke onLayout(bool latinLayout, char symbol, char place, bool alt) {
    KeyStroke s = symbol ? letter(symbol, alt) : stroke(DesktopKey::other, alt);
    s.physicalLetter = place;
    s.latinLayout = latinLayout;
    return s;
}
constexpr bool latin = true;
constexpr bool nonLatin = false;

// Alt+letter on a layout without Latin letters is the letter of the same key on a US keyboard;
// on a Latin layout it is the letter on the key, and a key without one gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyDownTest,
    testing::Values(KeyCase{"RussianAltShchaIsAltO", onLayout(nonLatin, 0, 'o', true), key(scan(24))},
                    KeyCase{"RussianAltShortIIsAltQ", onLayout(nonLatin, 0, 'q', true), key(scan(16))},
                    KeyCase{"RussianAltVeIsAltD", onLayout(nonLatin, 0, 'd', true), key(scan(32))},
                    KeyCase{"RussianPlainLetterComesAsText", onLayout(nonLatin, 0, 'y', false), nothing},
                    KeyCase{"GreekSemicolonKeyIsAltQ", onLayout(nonLatin, 0, 'q', true), key(scan(16))},
                    KeyCase{"NonLatinAltOnAKeyWithoutAPlaceLetter", onLayout(nonLatin, 0, 0, true), nothing},
                    KeyCase{"NonLatinAltF1IsF1",
                            [] {
                                KeyStroke s = stroke(DesktopKey::f1, true);
                                s.latinLayout = false;
                                return s;
                            }(),
                            key(scan(59))},
                    KeyCase{"AzertyAltQIsTheKeyLabelledQ", onLayout(latin, 'q', 'a', true), key(scan(16))},
                    KeyCase{"AzertyAltAIsTheKeyLabelledA", onLayout(latin, 'a', 'q', true), key(scan(30))},
                    KeyCase{"AzertyCommaKeyIsNotAltM", onLayout(latin, 0, 'm', true), nothing},
                    KeyCase{"QwertzAltZIsTheKeyLabelledZ", onLayout(latin, 'z', 'y', true), key(scan(44))}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The text a key press types. On a layout without Latin letters a letter key types the Latin
// letter of its place, so that Y answers the Quit box there; everywhere else the layout's own
// character comes through.
struct TypedCase {
    const char* name;
    KeyStroke stroke;
    const char* text; // SDL's text input, the page's key
    std::vector<std::string> expected;
};

void PrintTo(const TypedCase& typedCase, std::ostream* out) { *out << typedCase.name; }

class TypedOnLayoutTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedOnLayoutTest, TypesTheKeysCharacter) {
    KeyTranslator translator;
    EXPECT_EQ(translator.keyDown(GetParam().stroke), nothing);
    EXPECT_EQ(translator.text(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TypedOnLayoutTest,
    testing::Values(
        TypedCase{"RussianEnIsY", onLayout(nonLatin, 0, 'y', false), "\xD0\xBD", {"y"}},
        TypedCase{"RussianCapitalEnIsY", onLayout(nonLatin, 0, 'y', false), "\xD0\x9D", {"y"}},
        TypedCase{"GreekAlphaIsA", onLayout(nonLatin, 0, 'a', false), "\xCE\xB1", {"a"}},
        TypedCase{"GreekSemicolonKeyIsQ", onLayout(nonLatin, 0, 'q', false), ";", {"q"}},
        // Russian х sits where a US keyboard has [: no letter place, the layout's character.
        TypedCase{"RussianKhaOffTheLetterPlaces", onLayout(nonLatin, 0, 0, false), "\xD1\x85", {scan(0)}},
        TypedCase{"AzertyCommaKeyTypesAComma", onLayout(latin, 0, 'm', false), ",", {","}},
        TypedCase{"AzertyLetterTypesItself", onLayout(latin, 'a', 'q', false), "a", {"a"}},
        TypedCase{"LatinKeyTypingALetterOutsideTheCodePage", onLayout(latin, 0, 'i', false), "\xC4\xB1", {scan(0)}}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST(TypedTextTest, ThePlaceLetterIsTheTextOfItsOwnKeystrokeOnly) {
    KeyTranslator translator;
    translator.keyDown(onLayout(nonLatin, 0, 'y', false));
    EXPECT_EQ(translator.text("\xD0\xBD"), (std::vector<std::string>{"y"}));
    EXPECT_EQ(translator.text("\xD0\xBD"), (std::vector<std::string>{scan(0)})); // text with no key press
    translator.keyDown(onLayout(nonLatin, 0, 'y', false));
    translator.keyDown(stroke(DesktopKey::escape)); // its own key press typed nothing
    EXPECT_EQ(translator.text("\xCE\xB1"), (std::vector<std::string>{"\xE0"}));
}

TEST(TypedTextTest, AltOnANonLatinLayoutDropsTheTextOfItsKeystroke) {
    KeyTranslator translator;
    EXPECT_EQ(translator.keyDown(onLayout(nonLatin, 0, 'a', true)), key(scan(30))); // Greek alpha key
    EXPECT_TRUE(translator.text("\xCE\xB1").empty());
    EXPECT_EQ(translator.text("\xCE\xB1"), (std::vector<std::string>{"\xE0"}));
}

TEST(AltLetterTest, GivesTheScanCodeOfTheLetterOnTheKey) {
    // The PC keyboard's letter rows.
    const std::vector<std::pair<std::string, int>> rows = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
    for (const auto& [letters, first] : rows) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            KeyTranslator translator;
            EXPECT_EQ(translator.keyDown(letter(letters[i], true)), key(scan(first + static_cast<int>(i))))
                << "Alt+" << letters[i];
        }
    }
}

TEST(TypedTextTest, GivesOneCodePage437CharacterPerKey) {
    KeyTranslator translator;
    EXPECT_EQ(translator.text("Y"), (std::vector<std::string>{"Y"}));
    EXPECT_EQ(translator.text(" "), (std::vector<std::string>{" "}));
    EXPECT_EQ(translator.text("\xC3\xA4"), (std::vector<std::string>{"\x84"})); // a umlaut
    EXPECT_EQ(translator.text("\xC3\xA9"
                              "b"),
              (std::vector<std::string>{"\x82", "b"}));                         // e acute, b
    EXPECT_EQ(translator.text("\xCE\xB1"), (std::vector<std::string>{"\xE0"})); // alpha
}

// A character code page 437 lacks is still a key press: code 0 without a scan code, so that
// "any key" answers it on every layout and no letter or menu key is taken for it.
TEST(TypedTextTest, ACharacterCodePage437LacksIsAKeyWithoutAScanCode) {
    KeyTranslator translator;
    const std::string noScanCode = keymapping::scanKey(0);
    EXPECT_EQ(translator.text("\xE2\x82\xAC"), (std::vector<std::string>{noScanCode}));           // euro sign
    EXPECT_EQ(translator.text("\xD1\x89"), (std::vector<std::string>{noScanCode}));               // shcha
    EXPECT_EQ(translator.text("\xF0\x9F\x98\x80z"), (std::vector<std::string>{noScanCode, "z"})); // emoji, z
}

TEST(TypedTextTest, DropsMalformedBytes) {
    KeyTranslator translator;
    EXPECT_TRUE(translator.text("\xFF").empty());
    EXPECT_TRUE(translator.text("\xC3").empty()); // cut short
    EXPECT_EQ(translator.text("\x80"
                              "a"),
              (std::vector<std::string>{"a"}));
}

TEST(TypedTextTest, AltLetterDropsTheTextOfItsOwnKeystrokeOnly) {
    KeyTranslator translator;
    EXPECT_EQ(translator.keyDown(letter('o', true)), key(scan(24)));
    EXPECT_TRUE(translator.text("o").empty());
    EXPECT_EQ(translator.text("o"), (std::vector<std::string>{"o"}));
}

TEST(TypedTextTest, AltLetterWithoutTextDoesNotSwallowTheNextKeystroke) {
    KeyTranslator translator;
    translator.keyDown(letter('d', true));
    translator.keyDown(letter('y', false));
    EXPECT_EQ(translator.text("y"), (std::vector<std::string>{"y"}));
}

} // namespace
} // namespace ohm
