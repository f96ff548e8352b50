#include "support/Golden.h"

#include "platform/headless/PngImage.h"

#include <filesystem>

namespace ohm::test {

::testing::AssertionResult matchesGolden(const Display& display, const std::string& name) {
    const std::filesystem::path directory = OHM_GOLDEN_DIR;
    const auto reference = directory / (name + ".png");
    const auto actualPath = directory / (name + "-ACTUAL.png");
    const RgbImage actual = renderFrame(display.frame());
    const auto expected = readPng(reference);
    if (!expected) {
        writePng(actual, reference);
        return ::testing::AssertionFailure()
               << "no reference picture; wrote " << reference
               << ": look at it, and commit it if it is right";
    }
    if (*expected != actual) {
        writePng(actual, actualPath);
        return ::testing::AssertionFailure() << "picture differs from " << reference << "; see " << actualPath;
    }
    std::filesystem::remove(actualPath);
    return ::testing::AssertionSuccess();
}

} // namespace ohm::test
