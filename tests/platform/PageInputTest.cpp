#include "platform/web/PageInput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ohm::pageinput {
namespace {

// The braces build a string of two characters, so the leading zero byte is kept; a C string would
// end there.
std::string scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

// The key is what the layout produces and the code is the key's place on the keyboard. Cases where
// the two disagree show which one decides.
struct KeyDownCase {
    const char* name;
    const char* key;  // KeyboardEvent.key
    const char* code; // KeyboardEvent.code
    bool alt;
    std::vector<std::string> expected;
    // Comes last with a default, so that only the toggling cases need to name it.
    bool fullScreen = false;
};

// Must stay in the namespace of KeyDownCase, where the test library finds it by argument-dependent
// lookup.
void PrintTo(const KeyDownCase& keyCase, std::ostream* out) { *out << keyCase.name; }

class PageKeyDownTest : public testing::TestWithParam<KeyDownCase> {};

TEST_P(PageKeyDownTest, GivesTheDesktopsKeys) {
    // Each case gets its own translator, since one remembers a keystroke whose text is still to be
    // replaced or dropped.
    KeyTranslator translator;
    const KeyDownCase& keyCase = GetParam();
    const PageKeys keys = translateKeyDown(translator, keyCase.key, keyCase.code, keyCase.alt, false);
    EXPECT_EQ(keys.keys, keyCase.expected);
    EXPECT_EQ(keys.toggleFullScreen, keyCase.fullScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeyDownTest,
    testing::Values(
        KeyDownCase{"letter", "a", "KeyA", false, {"a"}}, KeyDownCase{"capital", "Y", "KeyY", false, {"Y"}},
        KeyDownCase{"space", " ", "Space", false, {" "}}, KeyDownCase{"digit", "7", "Digit7", false, {"7"}},
        KeyDownCase{"micro sign in code page 437", "\xc2\xb5", "KeyM", false, {"\xe6"}},
        KeyDownCase{"character code page 437 lacks", "\xe2\x82\xac", "KeyE", false, {std::string{"\0\0", 2}}},
        // A letter key of another alphabet types the Latin letter of its place, as on the desktop.
        KeyDownCase{"Cyrillic letter", "\xd1\x89", "KeyO", false, {"o"}},
        KeyDownCase{"Cyrillic en on the Y key", "\xd0\xbd", "KeyY", false, {"y"}},
        KeyDownCase{
            "Cyrillic letter off the letter places", "\xd1\x85", "BracketLeft", false, {std::string{"\0\0", 2}}},
        KeyDownCase{"Greek alpha", "\xce\xb1", "KeyA", false, {"a"}},
        KeyDownCase{"comma on AZERTY", ",", "KeyM", false, {","}},
        KeyDownCase{"escape", "Escape", "Escape", false, {"\x1b"}},
        KeyDownCase{"enter", "Enter", "Enter", false, {"\r"}},
        KeyDownCase{"keypad enter", "Enter", "NumpadEnter", false, {"\r"}},
        KeyDownCase{"backspace", "Backspace", "Backspace", false, {"\b"}},
        KeyDownCase{"tab", "Tab", "Tab", false, {"\t"}}, KeyDownCase{"F1", "F1", "F1", false, {scan(59)}},
        KeyDownCase{"F10", "F10", "F10", false, {scan(68)}}, KeyDownCase{"F12", "F12", "F12", false, {scan(88)}},
        KeyDownCase{"up", "ArrowUp", "ArrowUp", false, {scan(72)}},
        KeyDownCase{"page down", "PageDown", "PageDown", false, {scan(81)}},
        KeyDownCase{"delete", "Delete", "Delete", false, {scan(83)}},
        KeyDownCase{"keypad 7 with NumLock", "7", "Numpad7", false, {"7"}},
        KeyDownCase{"keypad 7 without NumLock", "Home", "Numpad7", false, {scan(71)}},
        KeyDownCase{"keypad point without NumLock", "Delete", "NumpadDecimal", false, {scan(83)}},
        KeyDownCase{"keypad 5 without NumLock", "Clear", "Numpad5", false, {}},
        KeyDownCase{"Alt+O", "o", "KeyO", true, {scan(24)}},
        KeyDownCase{"Alt+O with Shift", "O", "KeyO", true, {scan(24)}},
        // The letter on the key decides, whatever its place: AZERTY's A sits where QWERTY has Q.
        KeyDownCase{"Alt+A on AZERTY", "a", "KeyQ", true, {scan(30)}},
        // Alt+letter typing another character (a Mac's Option key): the letter of its place.
        KeyDownCase{"Option+O on a Mac", "\xc3\xb8", "KeyO", true, {scan(24)}},
        KeyDownCase{"Option+I on a Mac, a dead key", "Dead", "KeyI", true, {scan(23)}},
        KeyDownCase{"Alt+Cyrillic shcha is Alt+O", "\xd1\x89", "KeyO", true, {scan(24)}},
        // A Latin layout's key without a letter is no menu key, as on the desktop.
        KeyDownCase{"Alt+comma on AZERTY", ",", "KeyM", true, {","}},
        KeyDownCase{"Alt+Enter", "Enter", "Enter", true, {}, true}, KeyDownCase{"F11", "F11", "F11", false, {}, true},
        KeyDownCase{"a modifier alone", "Shift", "ShiftLeft", false, {}},
        KeyDownCase{"a dead key", "Dead", "BracketLeft", false, {}},
        KeyDownCase{"an unknown key", "Unidentified", "", false, {}}),
    [](const testing::TestParamInfo<KeyDownCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(PageKeyRepeatTest, HeldKeysRepeatButFullScreenDoesNot) {
    KeyTranslator translator;
    EXPECT_EQ(translateKeyDown(translator, "ArrowDown", "ArrowDown", false, true).keys,
              std::vector<std::string>{scan(80)});
    EXPECT_FALSE(translateKeyDown(translator, "F11", "F11", false, true).toggleFullScreen);
}

TEST(PageButtonTest, NumbersThePointerEventsButtons) {
    EXPECT_EQ(mouseButton(0), MouseButton::left);
    EXPECT_EQ(mouseButton(1), MouseButton::middle);
    EXPECT_EQ(mouseButton(2), MouseButton::right);
    EXPECT_EQ(mouseButton(3), std::nullopt);  // back
    EXPECT_EQ(mouseButton(-1), std::nullopt); // no button changed
}

// picturePixel takes whole numbers, so positions and box sizes are passed as CSS pixels times this
// factor, which keeps fractions of a pixel.
constexpr int u = unitsPerCssPixel;

// Positions in the canvas box map to the picture pixel drawn under them, whatever the box's size.
TEST(PagePointTest, MapsTheCanvasBoxToPicturePixels) {
    struct Case {
        double x, y, width, height; // CSS pixels
        PicturePoint expected;
    };
    // In the 1280 x 960 box two CSS pixels show one picture pixel: x 541.9 lies at 270.95 and y
    // 360.1 at 180.05, giving 270 and 180. The 360 x 270 cases aim at the middle of a picture
    // pixel, half a pixel away from a neighbour, so rounding to units does not tip them over.
    const Case cases[] = {
        {0.5, 0.5, 640, 480, {0, 0}},
        {639.5, 479.5, 640, 480, {639, 479}},
        {270.5, 180.5, 640, 480, {270, 180}},
        {2 * 270 + 1.9, 2 * 180 + 0.1, 1280, 960, {270, 180}},
        // A fractional box, as on a phone: 360 x 270 CSS pixels show 640 x 480.
        {(270 + 0.5) * 360 / 640.0, (180 + 0.5) * 270 / 480.0, 360, 270, {270, 180}},
        {(639 + 0.5) * 360 / 640.0, (479 + 0.5) * 270 / 480.0, 360, 270, {639, 479}},
        // Off the box (a drag with the pointer captured): clamped to the edge.
        {-30, -4, 640, 480, {0, 0}},
        {700, 500, 640, 480, {639, 479}},
    };
    for (const Case& c : cases) {
        // Rounds to the nearest unit on both sides of zero. The cast cuts toward zero, so a
        // negative position needs 0.5 taken off instead of added; otherwise -30 CSS pixels would
        // come out one unit too high.
        const auto units = [](double css) { return static_cast<int>(css * u + 0.5 - (css < 0)); };
        EXPECT_EQ(picturePixel(units(c.x), units(c.y), units(c.width), units(c.height)), c.expected)
            << "at " << c.x << ", " << c.y << " in " << c.width << " x " << c.height;
    }
}

TEST(PagePointTest, AnEmptyBoxGivesTheCorner) { EXPECT_EQ(picturePixel(10 * u, 10 * u, 0, 0), (PicturePoint{0, 0})); }

} // namespace
} // namespace ohm::pageinput
