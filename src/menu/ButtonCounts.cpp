/*
 * Runs one mouse driver count query and turns its pixel position into 1-based cells: dx 32 and cx
 * 80 give row 3, column 11.
 */
#include "menu/ButtonCounts.h"

namespace ohm {

ButtonReport queryButton(MouseDriver& mouse, ButtonQuery query, std::uint16_t button) {
    MouseRegisters in;
    in.ax = static_cast<std::uint16_t>(query);
    in.bx = button;
    const MouseRegisters out = mouse.call(in);
    return {out.bx, static_cast<std::int16_t>(out.dx / 16 + 1), static_cast<std::int16_t>(out.cx / 8 + 1)};
}

} // namespace ohm
