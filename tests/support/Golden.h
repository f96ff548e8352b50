#pragma once

#include "platform/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace ohm::test {

// Compares the display's picture with tests/golden/NAME.png. The suite writes only into the
// build directory (OHM_GOLDEN_OUTPUT_DIR, BUILD/golden/): a missing reference is written there
// as NAME.png and the check fails until a person has looked at it and copied it into
// tests/golden/; on a mismatch the picture is written there as NAME-ACTUAL.png.
::testing::AssertionResult matchesGolden(const Display& display, const std::string& name);

} // namespace ohm::test
