#pragma once

#include "platform/Backend.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace ohm {

// An RGB picture, 8 bits per component.
struct RgbImage final {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3

    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

// The frame as it shows on a screen: components 0..63 map to round(v * 255 / 63).
RgbImage renderFrame(const FrameView& frame);
bool writePng(const RgbImage& image, const std::filesystem::path& path);
std::optional<RgbImage> readPng(const std::filesystem::path& path);

} // namespace ohm
