#include "platform/PictureScaling.h"

#include "platform/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string_view>
#include <vector>

namespace ohm {
namespace {

TEST(PictureAreaTest, FitsTheLargest4To3AreaCentred) {
    struct Case {
        int width, height;
        PictureArea expected;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
        {1000, 500, {167, 0, 666, 500}}, // bars left and right
        {800, 1000, {0, 200, 800, 600}}, // bars above and below
        {1920, 1080, {240, 0, 1440, 1080}}, {1, 1, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(pictureArea(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(PicturePointTest, MapsWindowPositionsAndClampsOffThePicture) {
    const PictureArea doubled = pictureArea(1280, 960);
    EXPECT_EQ(picturePoint(doubled, 0, 0), (PicturePoint{0, 0}));
    EXPECT_EQ(picturePoint(doubled, 1, 1), (PicturePoint{0, 0}));
    EXPECT_EQ(picturePoint(doubled, 2, 3), (PicturePoint{1, 1}));
    EXPECT_EQ(picturePoint(doubled, 1279, 959), (PicturePoint{639, 479}));
    EXPECT_EQ(picturePoint(doubled, -40, -1), (PicturePoint{0, 0}));
    EXPECT_EQ(picturePoint(doubled, 5000, 5000), (PicturePoint{639, 479}));

    const PictureArea letterboxed = pictureArea(1000, 500); // picture at x 167..832
    EXPECT_EQ(picturePoint(letterboxed, 166, 250), (PicturePoint{0, 240}));
    EXPECT_EQ(picturePoint(letterboxed, 167, 0), (PicturePoint{0, 0}));
    EXPECT_EQ(picturePoint(letterboxed, 832, 499), (PicturePoint{639, 479}));
    EXPECT_EQ(picturePoint(letterboxed, 999, 250), (PicturePoint{639, 240}));
}

TEST(PictureCoordinateTest, AWholeMultipleRepeatsEveryPixelEqually) {
    for (int scale = 1; scale <= 4; ++scale)
        for (int offset = 0; offset < screenWidth * scale; ++offset)
            ASSERT_EQ(pictureCoordinate(offset, screenWidth * scale, screenWidth), offset / scale)
                << "scale " << scale << ", offset " << offset;
}

TEST(PictureCoordinateTest, AnEmptyAreaShowsPixelZero) { EXPECT_EQ(pictureCoordinate(5, 0, screenWidth), 0); }

TEST(PictureCoordinateTest, IsThePicturePixelUnderTheMiddleOfTheWindowPixel) {
    // 1000 window pixels for 640: window pixel 3 spans picture 1.92 .. 2.56, its middle at 2.24.
    EXPECT_EQ(pictureCoordinate(3, 1000, screenWidth), 2);
    // 2.56 .. 3.2: mostly picture pixel 2, its middle at 2.88.
    EXPECT_EQ(pictureCoordinate(4, 1000, screenWidth), 2);
    EXPECT_EQ(pictureCoordinate(5, 1000, screenWidth), 3);
    EXPECT_EQ(pictureCoordinate(499, 500, screenWidth), 639);
}

// Window widths and heights the picture is shown at: whole multiples, between them, and below.
struct Span {
    int shown;
    int size;
};
const Span spans[] = {{640, 640},  {1280, 640}, {1920, 640}, {1000, 640}, {1366, 640}, {1401, 640},
                      {1440, 640}, {700, 640},  {500, 640},  {213, 640},  {1, 640},    {750, 480},
                      {1080, 480}, {1050, 480}, {375, 480},  {479, 480}};

// Every window pixel takes a whole window pixel's worth of the picture, in order, and every
// picture pixel gives a whole picture pixel's worth: nothing dropped, nothing counted twice.
TEST(BoxFilterTest, CoversThePictureExactlyOnce) {
    for (const Span& span : spans) {
        const BoxFilter filter = boxFilter(span.shown, span.size);
        std::vector<std::uint32_t> given(span.size, 0);
        int next = 0;
        for (int p = 0; p < span.shown; ++p) {
            const int first = filter.first[p];
            ASSERT_TRUE(first == next || first == next - 1) << span.shown << " for " << span.size << ", pixel " << p;
            std::uint32_t taken = 0;
            for (int k = 0; k < filter.count(p); ++k) {
                const std::uint32_t weight = filter.weights[filter.begin[p] + k];
                ASSERT_GT(weight, 0u);
                taken += weight;
                given[first + k] += weight;
            }
            ASSERT_EQ(taken, std::uint32_t(span.size)) << span.shown << " for " << span.size << ", pixel " << p;
            next = first + filter.count(p);
        }
        EXPECT_EQ(next, span.size) << span.shown << " for " << span.size;
        for (int i = 0; i < span.size; ++i)
            ASSERT_EQ(given[i], std::uint32_t(span.shown))
                << span.shown << " for " << span.size << ", picture pixel " << i;
        EXPECT_EQ(filter.replicates(), span.shown % span.size == 0) << span.shown << " for " << span.size;
    }
}

// What the pointer is over is what is drawn there: the picture pixel under a window pixel is
// one of those it shows.
TEST(BoxFilterTest, ThePointersPixelIsOneDrawnUnderIt) {
    for (const Span& span : spans) {
        const BoxFilter filter = boxFilter(span.shown, span.size);
        for (int p = 0; p < span.shown; ++p) {
            const int under = pictureCoordinate(p, span.shown, span.size);
            ASSERT_GE(under, filter.first[p]) << span.shown << " for " << span.size << ", pixel " << p;
            ASSERT_LT(under, filter.first[p] + filter.count(p))
                << span.shown << " for " << span.size << ", pixel " << p;
        }
    }
}

using Picture = std::vector<std::uint8_t>;

// The 16 colours as a picture's palette may hold them, all different.
std::array<std::uint32_t, 16> testColours() {
    std::array<std::uint32_t, 16> colours{};
    for (std::uint32_t i = 0; i < 16; ++i) colours[i] = (i * 17) << 16 | (255 - i * 13) << 8 | (i * 7 + 40);
    return colours;
}

struct Scaled {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// Drawn into a target wider than the picture, so that a row written past its end would show.
Scaled scale(PictureScaler& scaler, const Picture& picture, int width, int height,
             const std::array<std::uint32_t, 16>& colours = testColours()) {
    constexpr std::uint32_t untouched = 0xDEADBEEF;
    const int pitch = width + 3;
    std::vector<std::uint32_t> target(std::size_t(pitch) * height, untouched);
    scaler.draw(picture, colours, width, height, target.data(), pitch);
    Scaled scaled{width, height, {}};
    for (int y = 0; y < height; ++y) {
        scaled.pixels.insert(scaled.pixels.end(), target.begin() + std::ptrdiff_t(y) * pitch,
                             target.begin() + std::ptrdiff_t(y) * pitch + width);
        for (int x = width; x < pitch; ++x)
            EXPECT_EQ(target[std::size_t(y) * pitch + x], untouched) << "written past row " << y;
    }
    return scaled;
}

Picture patterned() {
    Picture picture(std::size_t(screenWidth) * screenHeight);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            picture[std::size_t(y) * screenWidth + x] = static_cast<std::uint8_t>((x * 7 + y * 3 + x * y) % 16);
    return picture;
}

TEST(PictureScalerTest, AWholeMultipleRepeatsEveryPixel) {
    const Picture picture = patterned();
    const auto colours = testColours();
    PictureScaler scaler;
    for (const int k : {1, 2, 3}) {
        const Scaled scaled = scale(scaler, picture, screenWidth * k, screenHeight * k);
        for (int y = 0; y < scaled.height; ++y)
            for (int x = 0; x < scaled.width; ++x)
                ASSERT_EQ(scaled.at(x, y), colours[picture[std::size_t(y / k) * screenWidth + x / k]])
                    << k << "x, at " << x << ", " << y;
    }
}

TEST(PictureScalerTest, OneColourStaysThatColourAtEverySize) {
    const Picture picture(std::size_t(screenWidth) * screenHeight, 13);
    const auto colours = testColours();
    PictureScaler scaler;
    const std::pair<int, int> sizes[] = {{1000, 750}, {1440, 1080}, {1401, 1050}, {500, 375}, {213, 160}, {3, 2}};
    for (const auto& [width, height] : sizes) {
        const Scaled scaled = scale(scaler, picture, width, height);
        for (const std::uint32_t pixel : scaled.pixels) ASSERT_EQ(pixel, colours[13]) << width << " x " << height;
    }
}

// A white picture pixel at (1, 0) on black, shown 1000 wide: window pixel 1 spans picture
// 0.64 .. 1.28 (0.28 of it white), pixel 2 spans 1.28 .. 1.92, pixel 3 spans 1.92 .. 2.56
// (0.08 white). Window row 0 spans picture row 0 .. 0.64, all of it in row 0.
TEST(PictureScalerTest, APixelCoversTheWindowPixelsItLiesUnderByItsShare) {
    Picture picture(std::size_t(screenWidth) * screenHeight, 0);
    picture[1] = 1;
    std::array<std::uint32_t, 16> colours{};
    colours[1] = 0xFFFFFF;
    PictureScaler scaler;
    const Scaled scaled = scale(scaler, picture, 1000, 750, colours);
    const auto grey = [](std::uint32_t v) { return v << 16 | v << 8 | v; };
    EXPECT_EQ(scaled.at(0, 0), grey(0));
    EXPECT_EQ(scaled.at(1, 0), grey(112)); // 255 * 0.4375
    EXPECT_EQ(scaled.at(2, 0), grey(255));
    EXPECT_EQ(scaled.at(3, 0), grey(32)); // 255 * 0.125
    EXPECT_EQ(scaled.at(4, 0), grey(0));
    // Window row 1 spans picture rows 0.64 .. 1.28: 0.36 / 0.64 of it in row 0.
    EXPECT_EQ(scaled.at(2, 1), grey(143)); // 255 * 0.5625
    EXPECT_EQ(scaled.at(1, 1), grey(63));  // 255 * 0.4375 * 0.5625
    EXPECT_EQ(scaled.at(2, 2), grey(0));
}

// The program's own text, white on black: the first rows of the info page's kind of screen.
Picture text(std::string_view line) {
    Picture picture(std::size_t(screenWidth) * screenHeight, 0);
    for (int row = 0; row < 4; ++row)
        for (std::size_t c = 0; c < line.size() && c < 80; ++c) {
            const Glyph& glyph = cp437Font[static_cast<std::uint8_t>(line[(c + std::size_t{7} * row) % line.size()])];
            for (int gy = 0; gy < cellHeight; ++gy)
                for (int gx = 0; gx < cellWidth; ++gx)
                    if (glyph[gy] & (0x80 >> gx))
                        picture[std::size_t(row * cellHeight + gy) * screenWidth + c * cellWidth + gx] = 1;
        }
    return picture;
}

// The ink of each stroke of a line of picture pixels: each run of lit pixels, with its length,
// against the sum of the window pixels it is drawn in (lit 1, black 0). At a scale of 1.56 a
// one-pixel stroke drawn by nearest neighbour is 1 or 2 window pixels; averaged, it is 1.56
// wherever it lies.
struct Stroke {
    int start;  // picture pixel
    int length; // picture pixels
};

std::vector<Stroke> strokes(const Picture& picture, int line, bool across) {
    std::vector<Stroke> found;
    const int size = across ? screenWidth : screenHeight;
    const auto lit = [&](int i) {
        return i >= 0 && i < size &&
               picture[across ? std::size_t(line) * screenWidth + i : std::size_t(i) * screenWidth + line] != 0;
    };
    for (int i = 0; i < size; ++i)
        if (lit(i) && !lit(i - 1)) {
            int end = i;
            while (lit(end)) ++end;
            found.push_back({i, end - i});
        }
    return found;
}

// Checks each stroke of the picture's line under window line `windowLine` (a window row when
// `across`, else a window column) for as much ink as the scale gives it.
void expectStrokesAsWideAsTheScale(const Scaled& scaled, const Picture& picture, bool across, int windowLine) {
    const int shown = across ? scaled.width : scaled.height;
    const int size = across ? screenWidth : screenHeight;
    const BoxFilter lines = boxFilter(across ? scaled.height : scaled.width, across ? screenHeight : screenWidth);
    if (lines.count(windowLine) != 1) return; // a window line between two picture lines blends their strokes
    const double scale = double(shown) / size;
    for (const Stroke& stroke : strokes(picture, lines.first[windowLine], across)) {
        // The window pixels the stroke touches; a gap of a picture pixel keeps the next stroke
        // out of them.
        const int from = static_cast<int>(std::floor(stroke.start * scale));
        const int to = static_cast<int>(std::ceil((stroke.start + stroke.length) * scale)) - 1;
        double ink = 0;
        for (int p = from; p <= to; ++p)
            ink += ((across ? scaled.at(p, windowLine) : scaled.at(windowLine, p)) & 0xFF) / 255.0;
        ASSERT_NEAR(ink, stroke.length * scale, (to - from + 1) * 0.5 / 255)
            << scaled.width << " x " << scaled.height << ": window " << (across ? "row " : "column ") << windowLine
            << ", stroke at picture pixel " << stroke.start;
    }
}

TEST(PictureScalerTest, EveryStrokeOfTheTextIsAsWideAsTheScale) {
    const Picture picture = text("OhmChromatix: Power Rating, Info, Quit? [Y]es [N]o 1/4 W 470 kOhm");
    std::array<std::uint32_t, 16> colours{};
    colours[1] = 0xFFFFFF;
    PictureScaler scaler;
    const std::pair<int, int> sizes[] = {{1000, 750},  {1366, 1024}, {1440, 1080},
                                         {1401, 1050}, {800, 600},   {1920, 1440}};
    for (const auto& [width, height] : sizes) {
        const Scaled scaled = scale(scaler, picture, width, height, colours);
        for (int y = 0; y < height; ++y) // vertical strokes, seen across each window row
            expectStrokesAsWideAsTheScale(scaled, picture, true, y);
        for (int x = 0; x < width; ++x) // horizontal strokes, seen down each window column
            expectStrokesAsWideAsTheScale(scaled, picture, false, x);
    }
}

// Below 640 x 480 every row and column still counts: a one-pixel line anywhere shows, with
// its share of ink.
TEST(PictureScalerTest, AReductionDropsNoLine) {
    std::array<std::uint32_t, 16> colours{};
    colours[1] = 0xFFFFFF;
    PictureScaler scaler;
    for (int line = 0; line < screenHeight; line += 37) {
        Picture picture(std::size_t(screenWidth) * screenHeight, 0);
        std::fill_n(picture.begin() + std::ptrdiff_t(line) * screenWidth, screenWidth, std::uint8_t{1});
        const Scaled scaled = scale(scaler, picture, 500, 375, colours);
        double ink = 0;
        for (int y = 0; y < scaled.height; ++y) ink += (scaled.at(250, y) & 0xFF) / 255.0;
        EXPECT_NEAR(ink, 375.0 / screenHeight, 2 * 0.5 / 255) << "picture row " << line;
    }
}

// The scaler keeps work between draws; a draw at another size, or of another picture at the
// same size, is the same as a first draw.
TEST(PictureScalerTest, ADrawDependsOnlyOnItsPictureAndSize) {
    const Picture first = patterned();
    const Picture second = text("Quit? [Y]es [N]o");
    PictureScaler reused;
    scale(reused, first, 1000, 750);
    const Scaled again = scale(reused, second, 1000, 750);
    scale(reused, first, 500, 375);
    const Scaled resized = scale(reused, second, 1401, 1050);
    PictureScaler fresh;
    EXPECT_EQ(again.pixels, scale(fresh, second, 1000, 750).pixels);
    EXPECT_EQ(resized.pixels, scale(fresh, second, 1401, 1050).pixels);
}

TEST(EightBitsTest, RoundsEveryComponent) {
    EXPECT_EQ(eightBits(0), 0);
    EXPECT_EQ(eightBits(21), 85);
    EXPECT_EQ(eightBits(42), 170);
    EXPECT_EQ(eightBits(63), 255);
    for (int v = 0; v <= 63; ++v) EXPECT_EQ(eightBits(static_cast<std::uint8_t>(v)), std::lround(v * 255.0 / 63)) << v;
    EXPECT_EQ(rgbPixel({63, 42, 0}), 0xFFAA00u);
}

} // namespace
} // namespace ohm
