/*
 * Answers the program's numbered mouse calls from state that the backend's events keep up to date.
 * Movement, presses and releases write the position, the held-button bits and the per-button
 * counters; call() reads them, and the four named operations are thin wrappers around it. The
 * visibility counter is the one piece of state that calls alone change.
 */
#include "MouseDriver.h"

#include <algorithm>
#include <limits>

namespace ohm {

namespace {

constexpr std::uint16_t installedStatus = 0xFFFF;
constexpr std::uint16_t buttonCount = 3;

unsigned bitOf(MouseButton button) { return 1u << static_cast<unsigned>(button); }

} // namespace

MouseRegisters MouseDriver::call(const MouseRegisters& in) {
    MouseRegisters out = in;
    // Without a driver the registers come back as they went in, so resetMouse gives 0 instead of
    // -1 and pollMouse reports no buttons at row 1, column 1.
    if (!installed_) return out;
    switch (in.ax) {
    case 0:
        visibility_ = -1;
        presses_ = {};
        releases_ = {};
        out.ax = installedStatus;
        out.bx = buttonCount;
        break;
    case 1:
        if (visibility_ < 0) ++visibility_; // the counter never rises above 0
        break;
    // Hides nest: two of them from 0 give -2, and two shows must follow before the pointer is
    // visible again.
    case 2: --visibility_; break;
    case 3:
        out.bx = static_cast<std::uint16_t>(held_);
        out.cx = static_cast<std::uint16_t>(x_);
        out.dx = static_cast<std::uint16_t>(y_);
        break;
    case 5:
    case 6: {
        if (in.bx >= buttonCount) break;
        Counter& counter = (in.ax == 5 ? presses_ : releases_)[in.bx];
        out.ax = static_cast<std::uint16_t>(held_);
        out.bx = counter.count;
        out.cx = counter.x;
        out.dx = counter.y;
        // Reading starts a new count; the position of the last event stays for later calls.
        counter.count = 0;
        break;
    }
    default: break;
    }
    return out;
}

std::int16_t MouseDriver::resetMouse() { return static_cast<std::int16_t>(call({.ax = 0}).ax); }

void MouseDriver::hidePointer() { call({.ax = 2}); }

void MouseDriver::showPointer() { call({.ax = 1}); }

void MouseDriver::pollMouse(std::int16_t& rightDown, std::int16_t& leftDown, std::int16_t& row, std::int16_t& column) {
    const MouseRegisters out = call({.ax = 3});
    rightDown = 0;
    leftDown = 0;
    if (out.bx == 1) leftDown = 1;
    if (out.bx == 2) rightDown = 1;
    if (out.bx == 3) leftDown = 1, rightDown = 1;
    // Cells count from 1: the clamped maximum (639, 479) gives row 30, column 80.
    row = static_cast<std::int16_t>(out.dx / 16 + 1);
    column = static_cast<std::int16_t>(out.cx / 8 + 1);
}

void MouseDriver::movePointer(int x, int y) {
    x_ = std::clamp(x, 0, 639);
    y_ = std::clamp(y, 0, 479);
}

void MouseDriver::pressButton(MouseButton button) {
    // A press reported again before its release is ignored, so it counts once and keeps its first
    // position.
    if (held_ & bitOf(button)) return;
    held_ |= bitOf(button);
    Counter& counter = presses_[static_cast<std::size_t>(button)];
    if (counter.count < std::numeric_limits<std::uint16_t>::max()) ++counter.count;
    counter.x = static_cast<std::uint16_t>(x_);
    counter.y = static_cast<std::uint16_t>(y_);
}

void MouseDriver::releaseButton(MouseButton button) {
    if (!(held_ & bitOf(button))) return;
    held_ &= ~bitOf(button);
    Counter& counter = releases_[static_cast<std::size_t>(button)];
    if (counter.count < std::numeric_limits<std::uint16_t>::max()) ++counter.count;
    counter.x = static_cast<std::uint16_t>(x_);
    counter.y = static_cast<std::uint16_t>(y_);
}

void MouseDriver::releaseAll() {
    for (const auto button : {MouseButton::left, MouseButton::right, MouseButton::middle}) releaseButton(button);
}

} // namespace ohm
