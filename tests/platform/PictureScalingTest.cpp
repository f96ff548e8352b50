#include "platform/PictureScaling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ohm {
namespace {

TEST(PictureAreaTest, FitsTheLargest4To3AreaCentred) {
    struct Case {
        int width, height;
        PictureArea expected;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {1000, 500, {167, 0, 666, 500}},   // bars left and right
        {800, 1000, {0, 200, 800, 600}},   // bars above and below
        {1920, 1080, {240, 0, 1440, 1080}},
        {1, 1, {0, 0, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureArea(c.width, c.height), c.expected) << c.width << " x " << c.height;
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

TEST(PictureCoordinateTest, AnEmptyAreaShowsPixelZero) {
    EXPECT_EQ(pictureCoordinate(5, 0, screenWidth), 0);
}

TEST(EightBitsTest, RoundsEveryComponent) {
    EXPECT_EQ(eightBits(0), 0);
    EXPECT_EQ(eightBits(21), 85);
    EXPECT_EQ(eightBits(42), 170);
    EXPECT_EQ(eightBits(63), 255);
    for (int v = 0; v <= 63; ++v)
        EXPECT_EQ(eightBits(static_cast<std::uint8_t>(v)), std::lround(v * 255.0 / 63)) << v;
}

} // namespace
} // namespace ohm
