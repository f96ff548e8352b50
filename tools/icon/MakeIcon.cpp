// Draws the program's start screen headless and writes its resistor as a square RGBA icon:
// the picture halved by averaging 2 x 2 pixels, centred on a transparent background.
//   ohmchromatix-icon OUTPUT.png

#include "app/Program.h"
#include "platform/Machine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/PngImage.h"

#include <png.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    ohm::HeadlessBackend backend;
    ohm::Machine machine(backend);
    ohm::Program program(machine);
    program.startUp();
    program.enterMainLoop();
    // Everything outside the outline becomes the unused attribute 11, then transparent. The
    // corner the outline leaves open at the top right is closed first.
    ohm::Display& display = machine.display();
    constexpr int outside = 11;
    display.setPixel(501, 125, 12);
    display.floodFill(0, 300, outside, 12);
    const ohm::RgbImage screen = ohm::renderFrame(display.frame());

    // The resistor with its leads: x 96..559, y 116..295.
    constexpr int left = 96, top = 116, width = 464, height = 180, size = 256;
    std::vector<std::uint8_t> icon(size * size * 4, 0);
    const int offsetX = (size - width / 2) / 2, offsetY = (size - height / 2) / 2;
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            int sum[3] = {0, 0, 0};
            int lit = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int px = left + 2 * x + dx, py = top + 2 * y + dy;
                    if (display.pixel(px, py) == outside) continue;
                    const auto* p = &screen.rgb[static_cast<std::size_t>((py * screen.width + px) * 3)];
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++lit;
                }
            }
            std::uint8_t* out = &icon[static_cast<std::size_t>(((offsetY + y) * size + offsetX + x) * 4)];
            if (lit == 0) continue;
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / lit);
            out[3] = static_cast<std::uint8_t>(lit * 255 / 4);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size;
    image.height = size;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, argv[1], 0, icon.data(), 0, nullptr)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
