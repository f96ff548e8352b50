#pragma once

#include "platform/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace ohm::test {

// Compares the display's picture with tests/golden/NAME.png. A missing reference is written
// and the check fails until a person has looked at it and committed it; on a mismatch the
// picture is written beside the reference as NAME-ACTUAL.png.
::testing::AssertionResult matchesGolden(const Display& display, const std::string& name);

} // namespace ohm::test
