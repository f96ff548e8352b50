/*
 * Draws a seeded stream of input events, words them for failure messages and hands them to the
 * headless backend. events() picks a gap, then a kind, then that kind's details, all from one
 * generator, so adding, dropping or reordering a draw changes what follows for a given seed.
 * Presses, releases and focus losses share held_, which lets releases mostly match buttons that
 * are down.
 */
#include "soak/SoakScript.h"

#include <algorithm>

namespace ohm::test {

namespace {

constexpr int altD = 32, altA = 30, altO = 24, altI = 23, altP = 25, altQ = 16;
constexpr int hotScanCodes[] = {altD, altA, altO, altI, altP, altQ};

// All four edges are included, since pointAt() draws with between().
struct PixelBox final {
    int left, top, right, bottom;
};

// The eight regions band selection looks at, in pixels: the bands on the picture and their
// table columns.
constexpr PixelBox bandRegions[] = {
    {200, 144, 239, 223}, {72, 384, 215, 447},  {256, 144, 295, 223}, {232, 384, 375, 447},
    {328, 144, 359, 223}, {392, 384, 519, 447}, {440, 144, 479, 223}, {528, 384, 631, 447},
};
constexpr int nearBy = 12; // pixels around a region, to cross its edges

const char* buttonName(MouseButton button) {
    switch (button) {
    case MouseButton::left: return "left";
    case MouseButton::right: return "right";
    case MouseButton::middle: return "middle";
    }
    return "?";
}

// The enumerator's value is the bit number. releasedButton() draws values 0 to 2, so a button
// outside that range could keep its loop from ending.
unsigned bitOf(MouseButton button) { return 1u << static_cast<unsigned>(button); }

std::string describeKey(const std::string& key) {
    // The leading NUL would otherwise end up inside the message.
    if (key.size() == 2 && key[0] == '\0') return "Alt/extended, scan code " + std::to_string(key[1]);
    if (key == "\x1b") return "Esc";
    if (key == "\r") return "Enter";
    return "\"" + key + "\"";
}

} // namespace

std::string describe(const ScriptEvent& event) {
    std::string text = std::to_string(event.at.count()) + " ms: ";
    switch (event.kind) {
    case ScriptEvent::Kind::key: return text + "key " + describeKey(event.key);
    case ScriptEvent::Kind::move:
        // Cells are 8 by 16 pixels and count from 1, row first: pixel (200, 144) is cell (10, 26).
        return text + "move to (" + std::to_string(event.x) + ", " + std::to_string(event.y) + "), cell (" +
               std::to_string(event.y / 16 + 1) + ", " + std::to_string(event.x / 8 + 1) + ")";
    case ScriptEvent::Kind::press: return text + "press " + buttonName(event.button);
    case ScriptEvent::Kind::release: return text + "release " + buttonName(event.button);
    case ScriptEvent::Kind::loseFocus: return text + "focus lost";
    }
    return text;
}

void schedule(HeadlessBackend& backend, const ScriptEvent& event) {
    switch (event.kind) {
    case ScriptEvent::Kind::key: backend.key(event.at, event.key); break;
    case ScriptEvent::Kind::move: backend.move(event.at, event.x, event.y); break;
    case ScriptEvent::Kind::press: backend.press(event.at, event.button); break;
    case ScriptEvent::Kind::release: backend.release(event.at, event.button); break;
    case ScriptEvent::Kind::loseFocus: backend.loseFocus(event.at); break;
    }
}

std::vector<ScriptEvent> SoakScript::events(int count, HeadlessBackend::Time from) {
    std::vector<ScriptEvent> events;
    events.reserve(static_cast<std::size_t>(count));
    HeadlessBackend::Time at = from;
    // No button is down when a new stream starts. The generator is not reset, so a second call
    // continues with fresh events instead of repeating the first ones.
    held_ = 0;
    for (int i = 0; i < count; ++i) {
        at += gap();
        ScriptEvent event;
        event.at = at;
        // The limits are cumulative: 30% keys, 34% moves, 17% presses, 17% releases and 2% focus
        // losses.
        const int kind = below(100);
        if (kind < 30) {
            event.kind = ScriptEvent::Kind::key;
            event.key = key();
        } else if (kind < 64) {
            event.kind = ScriptEvent::Kind::move;
            pointAt(event);
        } else if (kind < 81) {
            event.kind = ScriptEvent::Kind::press;
            event.button = pressedButton();
        } else if (kind < 98) {
            event.kind = ScriptEvent::Kind::release;
            event.button = releasedButton();
        } else {
            event.kind = ScriptEvent::Kind::loseFocus;
            // The focus loss lets go of all buttons, so none is left for a later release to match.
            held_ = 0;
        }
        events.push_back(std::move(event));
    }
    return events;
}

// Often nothing between events, so that they come as a burst; now and then long enough for a
// held button to repeat its band step.
HeadlessBackend::Time SoakScript::gap() {
    // The average gap is about 73 ms, so 3000 events span some 220 seconds of virtual time.
    const int kind = below(100);
    if (kind < 30) return HeadlessBackend::Time{0};
    if (kind < 80) return HeadlessBackend::Time{between(1, 40)};
    if (kind < 95) return HeadlessBackend::Time{between(41, 300)};
    return HeadlessBackend::Time{between(301, 1200)};
}

std::string SoakScript::key() {
    const int kind = below(100);
    if (kind < 45) {
        // The range 16 to 50 contains the hot codes too, so each of them makes up about 5.3% of
        // all keys: 0.45 * (0.65 / 6 + 0.35 / 35).
        const int scanCode = chance(65) ? hotScanCodes[below(6)] : between(16, 50);
        // The braces build the string from two characters; a C string starting with NUL would come
        // out empty.
        return std::string{'\0', static_cast<char>(scanCode)};
    }
    if (kind < 55) return "\x1b";
    if (kind < 59) return "\r";
    if (kind < 65) return chance(50) ? "y" : "Y";
    return std::string(1, static_cast<char>(between(32, 126)));
}

void SoakScript::pointAt(ScriptEvent& event) {
    const int kind = below(100);
    PixelBox box{0, 0, 639, 479};
    if (kind < 35) {
        const PixelBox& region = bandRegions[below(8)];
        // Clamping keeps the widened box on the screen: the last region becomes 516 to 639 across,
        // not 643, and 372 to 459 down.
        box = {std::max(0, region.left - nearBy), std::max(0, region.top - nearBy),
               std::min(639, region.right + nearBy), std::min(479, region.bottom + nearBy)};
    } else if (kind < 55) {
        box = {0, 0, 239, 15}; // the menu bar, past the second title's slot
    } else if (kind < 75) {
        box = {0, 16, 239, 79}; // the pull-down rows and the row under them
    } else if (kind < 83) {
        box = {160, 0, 479, 79}; // where the About and Quit boxes stand
    }
    event.x = between(box.left, box.right);
    event.y = between(box.top, box.bottom);
}

MouseButton SoakScript::pressedButton() {
    const int kind = below(100);
    const MouseButton button = kind < 55 ? MouseButton::left : kind < 90 ? MouseButton::right : MouseButton::middle;
    held_ |= bitOf(button);
    return button;
}

// Mostly a button that is held, so that presses come and go.
MouseButton SoakScript::releasedButton() {
    MouseButton button = static_cast<MouseButton>(below(3));
    // The test for a held button comes first because the loop redraws until it hits one and would
    // never end with none down. In the other cases the release may be for a button that is up.
    if (held_ != 0 && chance(85))
        while (!(held_ & bitOf(button))) button = static_cast<MouseButton>(below(3));
    held_ &= ~bitOf(button);
    return button;
}

} // namespace ohm::test
