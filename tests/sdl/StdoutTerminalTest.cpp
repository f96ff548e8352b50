#include "platform/StdoutTerminal.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

// Captured standard output is a file, not a terminal: no escape sequence may end up in it.
TEST(StdoutTerminalTest, ClearsOnlyATerminalAndWritesTextAsItIs) {
    StdoutTerminal terminal;
    testing::internal::CaptureStdout();
    terminal.clear();
    terminal.write("No mouse driver \xE2\x94\x80 end\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No mouse driver \xE2\x94\x80 end\n");
}

} // namespace
} // namespace ohm
