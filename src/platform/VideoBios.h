#pragma once

#include "Backend.h"

#include <cstdint>

namespace ohm {

struct VideoRegisters final {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

// The video service's display-combination function (AX = 1A00h). It answers AL = 1Ah and
// BX = 0008h (VGA, analogue colour display, no alternate) when the video system starts and can
// show a 640 x 480 screen; otherwise it leaves AX as it was, so the service counts as
// unsupported.
class VideoBios final {
public:
    explicit VideoBios(Backend& backend) : backend_(backend) {}

    VideoRegisters call(const VideoRegisters& in);

private:
    Backend& backend_;
};

} // namespace ohm
