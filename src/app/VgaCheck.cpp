#include "VgaCheck.h"

namespace ohm {

std::int16_t vgaFlagFor(const VideoRegisters& answer) {
    if ((answer.ax & 0xFF) != 0x1A) return 1; // the service is not supported
    return answer.bx == 0x0007 || answer.bx == 0x0008 ? 0 : 1;
}

std::int16_t detectVga(VideoBios& bios) { return vgaFlagFor(bios.call({.ax = 0x1A00})); }

} // namespace ohm
