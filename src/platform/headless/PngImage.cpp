/*
 * Expands a frame of palette indices into RGB bytes and moves such pictures to and from PNG files
 * through libpng. Writing uses its row-by-row interface, reading its simplified one; failures come
 * back as false or an empty optional.
 */
#include "PngImage.h"

#include "platform/PictureScaling.h"
#include "platform/TextCell.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace ohm {

namespace {

struct FileCloser final {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

RgbImage renderFrame(const FrameView& frame) {
    std::array<std::array<std::uint8_t, 3>, 16> colours{};
    for (std::size_t i = 0; i < 16; ++i) {
        const PaletteEntry& entry = frame.palette[i];
        colours[i] = {eightBits(entry.red), eightBits(entry.green), eightBits(entry.blue)};
    }
    // The size is fixed while the bytes follow the frame, so the frame must hold 640 * 480 pixels,
    // giving 921600 bytes.
    RgbImage image{screenWidth, screenHeight, {}};
    image.rgb.reserve(frame.pixels.size() * 3);
    for (const std::uint8_t attribute : frame.pixels) {
        // Only the low four bits choose a colour, which keeps the index inside the table: 0x1F
        // gives 15.
        const auto& colour = colours[attribute & 15];
        image.rgb.insert(image.rgb.end(), colour.begin(), colour.end());
    }
    return image;
}

bool writePng(const RgbImage& image, const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here. Both pointers are set before this point and not
    // changed until cleanup, so they are still valid; the file closes on return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed without padding: in a 640-wide picture, row 2 starts at byte 3840.
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, &image.rgb[static_cast<std::size_t>(y * image.width * 3)]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::optional<RgbImage> readPng(const std::filesystem::path& path) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str())) return std::nullopt;
    // Must come between the two read calls and before the buffer is sized, because PNG_IMAGE_SIZE
    // depends on the format.
    reader.format = PNG_FORMAT_RGB;
    RgbImage image{static_cast<int>(reader.width), static_cast<int>(reader.height), {}};
    image.rgb.resize(PNG_IMAGE_SIZE(reader));
    if (!png_image_finish_read(&reader, nullptr, image.rgb.data(), 0, nullptr)) {
        png_image_free(&reader);
        return std::nullopt;
    }
    return image;
}

} // namespace ohm
