// Draws the program's start screen headless and writes its resistor as a square RGBA icon.
//   ohmchromatix-icon OUTPUT.png|OUTPUT.cpp [SIZE [maskable]]
// A .cpp is the icon as C++ source, the window's icon (platform/sdl/WindowIcon.h), so that the
// window program needs no image library to set it.
// SIZE (default 256) is a multiple of 64; the resistor is drawn at SIZE/512 of the picture's
// scale by averaging the pixels each icon pixel covers, centred on a transparent background.
// A maskable icon keeps the resistor inside the middle circle (80 % of the width) that any
// mask leaves visible, at 3/4 of that scale, on the picture's black, opaque to the edges.

#include "app/Program.h"
#include "platform/Machine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/PngImage.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace {

bool writeSource(const std::string& name, int size, const std::vector<std::uint8_t>& icon) {
    std::ofstream out(name);
    out << "// Written by ohmchromatix-icon: the resistor of the start screen, " << size << " x " << size
        << " RGBA.\n#include \"platform/sdl/WindowIcon.h\"\n\nnamespace ohm {\nnamespace {\n"
        << "constexpr std::uint8_t pixels[] = {";
    for (std::size_t i = 0; i < icon.size(); ++i) out << (i % 16 == 0 ? "\n    " : " ") << int(icon[i]) << ',';
    out << "\n};\n} // namespace\n\nconst WindowIcon windowIcon{" << size << ", pixels};\n\n} // namespace ohm\n";
    out.close();
    if (!out) std::fprintf(stderr, "cannot write %s\n", name.c_str());
    return static_cast<bool>(out);
}

constexpr int outside = 11; // the unused attribute everything outside the outline becomes

// The start screen, with everything outside the resistor's outline painted `outside`. The
// corner the outline leaves open at the top right is closed first.
ohm::Display& drawResistor(ohm::Machine& machine, ohm::Program& program) {
    program.startUp();
    program.enterMainLoop();
    ohm::Display& display = machine.display();
    display.setPixel(501, 125, 12);
    display.floodFill(0, 300, outside, 12);
    return display;
}

// How the resistor with its leads (x 96..559, y 116..295) maps onto the icon: each picture
// pixel is split into scaleUp x scaleUp parts and each icon pixel covers scaleDown x scaleDown
// of those parts.
struct IconScale final {
    static constexpr int left = 96, top = 116, width = 464, height = 180;

    IconScale(int size, bool maskable) : scaleUp(maskable ? size * 3 : size), scaleDown(maskable ? 2048 : 512) {
        const int common = std::gcd(scaleUp, scaleDown);
        scaleUp /= common;
        scaleDown /= common;
        iconWidth = (width * scaleUp + scaleDown - 1) / scaleDown;
        iconHeight = (height * scaleUp + scaleDown - 1) / scaleDown;
        offsetX = (size - iconWidth) / 2;
        offsetY = (size - iconHeight) / 2;
    }

    int parts() const { return scaleDown * scaleDown; }

    int scaleUp, scaleDown;
    int iconWidth = 0, iconHeight = 0, offsetX = 0, offsetY = 0;
};

// The sums of the colours of the resistor's parts that icon pixel (x, y) covers, and how many
// of them were inside the outline.
struct Coverage final {
    long sum[3] = {0, 0, 0};
    int lit = 0;
};

Coverage coverage(const ohm::Display& display, const ohm::RgbImage& screen, const IconScale& scale, int x, int y) {
    Coverage covered;
    for (int sy = y * scale.scaleDown; sy < (y + 1) * scale.scaleDown; ++sy) {
        for (int sx = x * scale.scaleDown; sx < (x + 1) * scale.scaleDown; ++sx) {
            const int px = IconScale::left + sx / scale.scaleUp, py = IconScale::top + sy / scale.scaleUp;
            if (display.pixel(px, py) == outside) continue;
            const auto* p = &screen.rgb[(static_cast<std::size_t>(py) * screen.width + px) * 3];
            for (int c = 0; c < 3; ++c) covered.sum[c] += p[c];
            ++covered.lit;
        }
    }
    return covered;
}

// The icon's RGBA pixels, size x size.
std::vector<std::uint8_t> drawIcon(const ohm::Display& display, int size, bool maskable) {
    const ohm::RgbImage screen = ohm::renderFrame(display.frame());
    const IconScale scale(size, maskable);
    std::vector<std::uint8_t> icon(static_cast<std::size_t>(size) * size * 4, 0);
    if (maskable) {
        for (std::size_t i = 3; i < icon.size(); i += 4) icon[i] = 255;
    }
    for (int y = 0; y < scale.iconHeight; ++y) {
        for (int x = 0; x < scale.iconWidth; ++x) {
            const Coverage covered = coverage(display, screen, scale, x, y);
            if (covered.lit == 0) continue;
            std::uint8_t* out = &icon[(static_cast<std::size_t>(scale.offsetY + y) * size + scale.offsetX + x) * 4];
            if (maskable) {
                // Over black: the covered share of each colour.
                for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(covered.sum[c] / scale.parts());
            } else {
                for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(covered.sum[c] / covered.lit);
                out[3] = static_cast<std::uint8_t>(covered.lit * 255 / scale.parts());
            }
        }
    }
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    const bool maskable = argc == 4 && std::string(argv[3]) == "maskable";
    const int size = argc >= 3 ? std::atoi(argv[2]) : 256;
    if (argc < 2 || argc > 4 || (argc == 4 && !maskable) || size < 64 || size > 1024 || size % 64 != 0) {
        std::fprintf(stderr, "usage: %s OUTPUT.png|OUTPUT.cpp [SIZE [maskable]]  (SIZE a multiple of 64, 64..1024)\n",
                     argv[0]);
        return 2;
    }
    ohm::HeadlessBackend backend;
    ohm::Machine machine(backend);
    ohm::Program program(machine);
    std::vector<std::uint8_t> icon = drawIcon(drawResistor(machine, program), size, maskable);
    const std::string output = argv[1];
    if (output.ends_with(".cpp")) return writeSource(output, size, icon) ? 0 : 1;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, argv[1], 0, icon.data(), 0, nullptr)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
