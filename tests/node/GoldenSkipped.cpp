// The suite under node has no PNG library: a check against a reference picture is reported as
// skipped there (the desktop suite makes it), and the rest of the test goes on.
#include "support/Golden.h"

namespace ohm::test {

::testing::AssertionResult matchesGolden(const Display&, const std::string& name) {
    const std::string why = "reference picture " + name + ".png: compared by the desktop suite only";
    GTEST_MESSAGE_AT_(__FILE__, __LINE__, why.c_str(), ::testing::TestPartResult::kSkip);
    return ::testing::AssertionSuccess();
}

} // namespace ohm::test
