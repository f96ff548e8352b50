#include "platform/StdoutTerminal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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

// Standard output on a pipe that nobody reads: the write fails, and the process goes on to end
// with the status it chooses instead of being killed by SIGPIPE.
[[noreturn]] void writeIntoAPipeWithoutReader() {
    std::fflush(stdout); // what the test framework printed so far belongs to the old output
    int ends[2];
    if (pipe(ends) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) std::_Exit(2);
    close(ends[0]);
    close(ends[1]);
    std::signal(SIGPIPE, SIG_DFL);
    StdoutTerminal terminal;
    terminal.clear();
    terminal.write(" Must have VGA graphics hardware for OhmChromatix, sorry ...\n");
    terminal.write("again\n");
    std::exit(1); // exit() flushes stdio's buffers: nothing may be left there to fail again
}

TEST(StdoutTerminalTest, AFailedWriteDoesNotEndTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(writeIntoAPipeWithoutReader(), testing::ExitedWithCode(1), "");
}

} // namespace
} // namespace ohm
