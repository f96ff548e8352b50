/*
 * Copies the caller's registers and overwrites AX and BX only when the query matches and video
 * starts; any other AX never reaches the backend.
 */
#include "VideoBios.h"

namespace ohm {

namespace {

constexpr std::uint16_t readCombinationCode = 0x1A00;
constexpr std::uint16_t supported = 0x001A;
constexpr std::uint16_t vgaColourDisplay = 0x0008;

} // namespace

VideoRegisters VideoBios::call(const VideoRegisters& in) {
    VideoRegisters out = in;
    if (in.ax == readCombinationCode && backend_.startVideo()) {
        out.ax = supported;
        out.bx = vgaColourDisplay;
    }
    return out;
}

} // namespace ohm
