#pragma once

#include "Backend.h"

#include <array>
#include <cstdint>

namespace ohm {

// The registers of one driver call, in their order. The function number goes in ax; words a
// caller does not set are 0.
struct MouseRegisters final {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0;
};

// The mouse driver: functions 0 (reset), 1 (show), 2 (hide), 3 (position and buttons),
// 5 (press information) and 6 (release information), with per-button press and release counts,
// the positions of the last press and release, and the pointer visibility counter; and the four
// operations the program reaches it through. The backend feeds it pointer and button changes.
class MouseDriver final {
public:
    explicit MouseDriver(bool installed) : installed_(installed) {}

    MouseRegisters call(const MouseRegisters& in);

    std::int16_t resetMouse();
    void hidePointer();
    void showPointer();
    // A snapshot of the buttons held now and the text cell under the pointer.
    void pollMouse(std::int16_t& rightDown, std::int16_t& leftDown, std::int16_t& row, std::int16_t& column);

    // For the machine and its backends.
    void movePointer(int x, int y);
    void pressButton(MouseButton button);
    void releaseButton(MouseButton button);
    void releaseAll();
    bool pointerVisible() const { return visibility_ == 0; }
    int visibilityCounter() const { return visibility_; }
    bool anyButtonHeld() const { return held_ != 0; }
    int x() const { return x_; }
    int y() const { return y_; }

private:
    struct Counter final {
        std::uint16_t count = 0;
        std::uint16_t x = 0;
        std::uint16_t y = 0;
    };

    bool installed_;
    int visibility_ = -1;
    int x_ = 320;
    int y_ = 240;
    unsigned held_ = 0; // bit 0 left, 1 right, 2 middle
    std::array<Counter, 3> presses_{};
    std::array<Counter, 3> releases_{};
};

} // namespace ohm

namespace ohm {

// The program's one copy of the mouse state, written only by pollMouse.
struct MouseSnapshot final {
    std::int16_t rightDown = 0;
    std::int16_t leftDown = 0;
    std::int16_t mouseRow = 0;
    std::int16_t mouseColumn = 0;
};

inline void pollMouse(MouseDriver& mouse, MouseSnapshot& snapshot) {
    mouse.pollMouse(snapshot.rightDown, snapshot.leftDown, snapshot.mouseRow, snapshot.mouseColumn);
}

} // namespace ohm
