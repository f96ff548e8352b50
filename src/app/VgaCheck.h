#pragma once

#include "platform/VideoBios.h"

#include <cstdint>

namespace ohm {

// The VGA check result for an answer of the display-combination service: 0 when it names a
// VGA with an analogue display (monochrome 0007h or colour 0008h) and no alternate display,
// 1 otherwise.
std::int16_t vgaFlagFor(const VideoRegisters& answer);

// Asks the video service; 0 = VGA present, 1 = missing.
std::int16_t detectVga(VideoBios& bios);

} // namespace ohm
