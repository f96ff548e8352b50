/*
 * Runs number texts and screens while the process has a locale with a decimal comma, and expects
 * the same points and thousands commas as under any other. The fixture holds that locale for the
 * length of a test; where the system has none, the tests are skipped. One test checks the
 * formatted print on a bare machine, one the number conversions alone, and one the whole program
 * against its stored start screen and after two clicks.
 */
#include "support/CommaLocale.h"
#include "model/BasicNumbers.h"
#include "support/Golden.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::readRow;

// The program's texts do not follow the process's locale: anything in the process (a library,
// say) may switch to one with a decimal comma, and the screens stay as they are.
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp keeps the test body from running, so a system without such a locale
        // reports a skip, not a pass.
        if (!locale.active()) GTEST_SKIP() << "no locale with a decimal comma: " << locale.unavailableBecause();
    }

    test::CommaLocale locale;
};

TEST_F(CommaLocaleTest, FormattedPrintKeepsItsPointAndCommas) {
    test::HeadlessMachine host;
    Display& display = host.display();
    display.setGraphicsMode();
    const std::pair<double, std::string> cases[] = {
        {0, "0.00"},        {0.01, "0.01"},
        {9.9, "9.90"},      {290, "290.00"},
        {2000, "2,000.00"}, {99'000'000, "99,000,000.00"},
        {-4.7, "-4.70"},    {123456789012345.0, "%123,456,789,012,345.00"},
    };
    for (const auto& [value, field] : cases) {
        display.moveCursor(21, 1);
        display.printFormatted(value);
        // Fields are right-aligned in 19 columns: "0.00" gets 15 blanks. The one with % has 23
        // characters, so 19 - size() would wrap round as an unsigned number; it gets a single
        // blank instead.
        const std::string shown = field.front() == '%' ? " " + field : std::string(19 - field.size(), ' ') + field;
        EXPECT_EQ(readRow(display, 21, 1, static_cast<int>(shown.size())), shown) << "in " << locale.name();
    }
}

TEST_F(CommaLocaleTest, NumbersAreWrittenAndReadWithAPoint) {
    EXPECT_EQ(singleToText(4.7f, 6), " 4.7");
    EXPECT_EQ(singleToText(0.01f, 6), " 0.01");
    EXPECT_EQ(singleToText(-2.5f), "-2.5");
    EXPECT_EQ(singleToText(123.0f, 1), " 100");
    EXPECT_EQ(textToNumber(" 4.7"), 4.7);
    EXPECT_EQ(textToNumber("1.5E+3"), 1500);
    EXPECT_EQ(textToNumber("4,7"), 4) << "a comma is no decimal point";
    EXPECT_EQ(integerToText(-1234567), "-1234567");
}

TEST_F(CommaLocaleTest, TheProgramShowsTheSameScreenAndValues) {
    test::RunningProgram host;
    Display& display = host.display();
    EXPECT_TRUE(test::matchesGolden(display, "main-screen-start"));

    // The multiplier back from BROWN past BLACK to GOLD: 29 x 0.1.
    const int x = (43 - 1) * 8 + 4, y = (12 - 1) * 16 + 8;
    host.backend.click(10ms, x, y, MouseButton::right);
    host.backend.click(300ms, x, y, MouseButton::right);
    host.runScript();
    EXPECT_EQ(host.program.ohmsText(), " 2.9");
    EXPECT_EQ(readRow(display, 21, 27, 47), std::string(15, ' ') + "2.90 \xEA");
}

} // namespace
} // namespace ohm
