#pragma once

#include <cstdint>

namespace ohm {

// The window's icon: the program's own resistor, as the installed icon shows it, `size` x `size`
// pixels of RGBA. Drawn from the start screen when the program is built (tools/icon).
struct WindowIcon final {
    int size;
    const std::uint8_t* rgba;
};

extern const WindowIcon windowIcon;

} // namespace ohm
