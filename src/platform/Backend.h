#pragma once

#include "ScreenFacts.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ohm {

struct PaletteEntry final {
    std::uint8_t red = 0; // 0..63
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

using Palette = std::array<PaletteEntry, 16>;

// One picture as a backend shows it: 640 x 480 palette attributes, row by row, and the palette;
// and the characters on it, 30 rows of 80 code page 437 codes (Display::textRow), or none; and
// what the program says about it (Display::facts), or nothing.
struct FrameView final {
    std::span<const std::uint8_t> pixels;
    const Palette& palette;
    std::string_view text = {};
    const ScreenFacts* facts = nullptr;
};

enum class MouseButton { left = 0, right = 1, middle = 2 };

// A wait with no time limit, asked only of a backend whose every input ends a wait.
inline constexpr std::chrono::milliseconds untilInput{-1};

// Where a backend delivers input. Keys are in the form readKey gives them: one character, or
// code 0 followed by the PC scan code.
class InputSink {
public:
    virtual void keyPressed(std::string key) = 0;
    virtual void pointerMoved(int x, int y) = 0; // screen pixels, already clamped to 0..639, 0..479
    virtual void buttonPressed(MouseButton) = 0;
    virtual void buttonReleased(MouseButton) = 0;
    virtual void focusLost() = 0; // every held button counts as released

protected:
    ~InputSink() = default;
};

// The text screen the program was started from, used before graphics mode and after text mode.
class Terminal {
public:
    virtual ~Terminal() = default;
    virtual void clear() = 0;
    virtual void write(std::string_view utf8) = 0;
};

// What a concrete machine provides: a screen, input, a clock and a way to wait. A backend only
// translates; all behaviour of the display and the mouse driver lives in Display and MouseDriver.
class Backend {
public:
    virtual ~Backend() = default;

    virtual bool hasPointingDevice() = 0;
    // Starts the video system; true when a 640 x 480 screen can be shown.
    virtual bool startVideo() = 0;
    // Shows the graphics screen (a window on a desktop); false if that failed.
    virtual bool openScreen() = 0;
    // Back to the text screen: the window goes away.
    virtual void closeScreen() = 0;
    virtual void present(const FrameView& frame, bool pointerVisible) = 0;
    // True when input is waiting, so that waitForInput would return at once.
    virtual bool inputPending() = 0;
    // Waits at most `timeout` for input (`untilInput`: for as long as it takes), then delivers
    // what is waiting, in order, up to and including the first button press or release (a
    // focus loss releases them all): later input stays queued for the next call, so that every
    // press is seen held by at least one poll.
    virtual void waitForInput(InputSink& sink, std::chrono::milliseconds timeout) = 0;
    // True when every input ends a wait at once, so that an idle program may wait without a
    // time limit. A page's listeners queue every event; a desktop's event loop can miss a
    // wake-up, so the desktop keeps a limit.
    virtual bool wakesOnEveryInput() { return false; }
    // True once the user asked the program to end (close button, SIGINT, SIGTERM).
    virtual bool quitRequested() = 0;
    virtual std::chrono::milliseconds now() = 0; // monotonic
    virtual Terminal& terminal() = 0;
};

} // namespace ohm
