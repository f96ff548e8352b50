#pragma once

#include "platform/MouseDriver.h"

#include <cstdint>

namespace ohm {

// What the driver reports for one button's presses or releases since the last such query
// (the query resets the count), with the text cell of the last one.
struct ButtonReport final {
    std::uint16_t count = 0;
    std::int16_t row = 1;
    std::int16_t column = 1;
};

enum class ButtonQuery : std::uint16_t { presses = 5, releases = 6 };

// button: 0 left, 1 right.
ButtonReport queryButton(MouseDriver& mouse, ButtonQuery query, std::uint16_t button);

} // namespace ohm
