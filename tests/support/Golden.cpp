/*
 * Renders the display's frame and compares it with a stored PNG, reporting the outcome as a test
 * assertion. Pictures are written only when the check fails, and the output directory is created
 * just then.
 */
#include "support/Golden.h"

#include "platform/headless/PngImage.h"

#include <filesystem>

namespace ohm::test {

::testing::AssertionResult matchesGolden(const Display& display, const std::string& name) {
    const std::filesystem::path references = OHM_GOLDEN_DIR;
    const std::filesystem::path output = OHM_GOLDEN_OUTPUT_DIR;
    const auto reference = references / (name + ".png");
    const auto actualPath = output / (name + "-ACTUAL.png");
    const RgbImage actual = renderFrame(display.frame());
    const auto expected = readPng(reference);
    // File system errors when creating the directory or removing a picture do not throw and leave
    // the verdict as it is.
    std::error_code ignored;
    if (!expected) {
        const auto proposed = output / (name + ".png");
        std::filesystem::create_directories(output, ignored);
        writePng(actual, proposed);
        return ::testing::AssertionFailure() << "no reference picture " << reference << "; wrote " << proposed
                                             << ": look at it, and copy it there and commit it if it is right";
    }
    if (*expected != actual) {
        std::filesystem::create_directories(output, ignored);
        writePng(actual, actualPath);
        return ::testing::AssertionFailure() << "picture differs from " << reference << "; see " << actualPath;
    }
    // Removes the picture a previous mismatch may have left, so it does not outlast the failure it
    // shows.
    std::filesystem::remove(actualPath, ignored);
    return ::testing::AssertionSuccess();
}

} // namespace ohm::test
