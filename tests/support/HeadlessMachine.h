#pragma once

#include "platform/Machine.h"
#include "platform/headless/HeadlessBackend.h"

#include <string>

namespace ohm::test {

// A fresh headless machine; the backend is reachable for scripting.
struct HeadlessMachine {
    explicit HeadlessMachine(HeadlessBackend::Options options = {}) : backend(options), machine(backend) {}

    Display& display() { return machine.display(); }
    MouseDriver& mouse() { return machine.mouse(); }

    HeadlessBackend backend;
    Machine machine;
};

// The text of a row's cells from `first` to `last`, as read back from the picture.
inline std::string readRow(const Display& display, int row, int first, int last) {
    std::string text;
    for (int column = first; column <= last; ++column) text += static_cast<char>(display.readCell({row, column}).code);
    return text;
}

// The extended key for a PC scan code.
inline std::string extendedKey(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

} // namespace ohm::test
