#include "platform/StandardStreams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>

namespace ohm {
namespace {

bool isDevNull(int fd) {
    struct stat seen {};
    struct stat null {};
    return fstat(fd, &seen) == 0 && stat("/dev/null", &null) == 0 && seen.st_rdev == null.st_rdev &&
           S_ISCHR(seen.st_mode);
}

// Runs in a child (a death test): closes the given standard descriptors, then checks that each
// is open again on /dev/null, that the others were left alone, and that the next file opened
// gets a descriptor of its own. The exit code tells which check failed.
[[noreturn]] void closeReopenAndCheck(std::initializer_list<int> closed) {
    struct stat before[3]{};
    for (int fd = 0; fd < 3; ++fd) fstat(fd, &before[fd]);
    for (const int fd : closed) close(fd);
    openClosedStandardStreams();
    for (int fd = 0; fd < 3; ++fd) {
        const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
        struct stat now {};
        if (fstat(fd, &now) != 0) _exit(10 + fd);
        if (wasClosed && !isDevNull(fd)) _exit(20 + fd);
        if (!wasClosed && (now.st_ino != before[fd].st_ino || now.st_dev != before[fd].st_dev)) _exit(30 + fd);
    }
    const int next = open("/dev/null", O_RDONLY);
    _exit(next > 2 ? 0 : 40);
}

TEST(StandardStreamsTest, ClosedOnesAreOpenedOnDevNullAndOpenOnesLeftAlone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(closeReopenAndCheck({1}), testing::ExitedWithCode(0), "") << "stdout closed";
    EXPECT_EXIT(closeReopenAndCheck({0, 2}), testing::ExitedWithCode(0), "") << "stdin and stderr closed";
    EXPECT_EXIT(closeReopenAndCheck({0, 1, 2}), testing::ExitedWithCode(0), "") << "all three closed";
    EXPECT_EXIT(closeReopenAndCheck({}), testing::ExitedWithCode(0), "") << "none closed";
}

} // namespace
} // namespace ohm
