#include "soak/MainScreenInvariants.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace ohm {
namespace {

using namespace std::chrono_literals;

constexpr auto burstTime = 10ms;

MouseRegisters countsOf(MouseDriver& mouse, int function, MouseButton button) {
    return mouse.call({.ax = static_cast<std::uint16_t>(function), .bx = static_cast<std::uint16_t>(button)});
}

// Thousands of presses and releases of all three buttons at one virtual time, some released
// by a focus loss. Asking the driver after every wait, each press turns up on its own, at its
// own position, with its button held; none is lost, and the burst takes one wait per press or
// release while the clock stands still.
TEST(Burst, EveryPressAndReleaseReachesTheDriverOneWaitAtATime) {
    test::HeadlessMachine host;
    constexpr int pairs = 3000;
    struct Press final {
        MouseButton button;
        int x, y;
    };
    std::vector<Press> presses;
    int buttonChanges = 0;
    for (int i = 0; i < pairs; ++i) {
        const auto button = static_cast<MouseButton>(i % 3);
        const int x = i * 37 % 640, y = i * 53 % 480;
        host.backend.move(burstTime, x, y);
        host.backend.press(burstTime, button);
        presses.push_back({button, x, y});
        host.backend.move(burstTime, (x + 301) % 640, (y + 199) % 480);
        if (i % 10 == 9)
            host.backend.loseFocus(burstTime); // releases, and ends a wait like a release
        else
            host.backend.release(burstTime, button);
        buttonChanges += 2;
    }

    std::array<int, 3> pressCounts{}, releaseCounts{};
    std::size_t nextPress = 0;
    int waits = 0;
    try {
        for (; waits <= buttonChanges + 2; ++waits) {
            host.machine.yield();
            int pressesThisWait = 0;
            for (const auto button : {MouseButton::left, MouseButton::right, MouseButton::middle}) {
                const auto b = static_cast<std::size_t>(button);
                const MouseRegisters pressed = countsOf(host.mouse(), 5, button);
                const MouseRegisters released = countsOf(host.mouse(), 6, button);
                pressCounts[b] += pressed.bx;
                releaseCounts[b] += released.bx;
                pressesThisWait += pressed.bx;
                if (pressed.bx == 0) continue;
                ASSERT_LT(nextPress, presses.size());
                const Press& expected = presses[nextPress++];
                ASSERT_EQ(button, expected.button) << "press " << nextPress - 1;
                ASSERT_EQ(pressed.cx, expected.x) << "press " << nextPress - 1;
                ASSERT_EQ(pressed.dx, expected.y) << "press " << nextPress - 1;
                ASSERT_NE(host.mouse().call({.ax = 3}).bx & (1u << b), 0u) << "press " << nextPress - 1 << " is held";
            }
            ASSERT_LE(pressesThisWait, 1) << "wait " << waits;
        }
        FAIL() << "the burst was not over after " << waits << " waits";
    } catch (const ScriptFinished&) {}
    EXPECT_EQ(pressCounts, (std::array<int, 3>{pairs / 3, pairs / 3, pairs / 3}));
    EXPECT_EQ(releaseCounts, (std::array<int, 3>{pairs / 3, pairs / 3, pairs / 3}));
    EXPECT_LE(waits, buttonChanges + 1) << "the moves and the focus loss after the last press take one more";
    EXPECT_EQ(host.backend.now(), burstTime) << "a burst takes no time";
}

// Nobody asks during the burst: the counts add up, and the position is the last one's.
TEST(Burst, CountsAddUpUntilTheDriverIsAsked) {
    test::HeadlessMachine host;
    constexpr int pairs = 5000;
    for (int i = 0; i < pairs; ++i) {
        host.backend.move(burstTime, i % 640, i % 480);
        host.backend.press(burstTime, MouseButton::right);
        host.backend.release(burstTime, MouseButton::right);
    }
    int waits = 0;
    try {
        for (; waits <= 2 * pairs + 2; ++waits) host.machine.yield();
    } catch (const ScriptFinished&) {}
    EXPECT_EQ(waits, 2 * pairs);
    const MouseRegisters pressed = countsOf(host.mouse(), 5, MouseButton::right);
    EXPECT_EQ(pressed.bx, pairs);
    EXPECT_EQ(pressed.cx, (pairs - 1) % 640);
    EXPECT_EQ(pressed.dx, (pairs - 1) % 480);
    EXPECT_EQ(countsOf(host.mouse(), 6, MouseButton::right).bx, pairs);
    EXPECT_EQ(countsOf(host.mouse(), 5, MouseButton::right).bx, 0) << "asking resets the count";
    EXPECT_EQ(countsOf(host.mouse(), 5, MouseButton::left).bx, 0);
}

// The whole program under a burst of clicks on the band regions, all at one time: every fresh
// press steps its band once (left forwards, right backwards, the middle button not at all), so
// the bands end where the clicks add up to, after one pass per press or release.
TEST(Burst, EveryClickOfABurstStepsItsBandOnce) {
    struct Target final {
        int x, y;
        int band; // 0..3, or -1 for no band
    };
    // Centres of cells in the regions, and two places that are none.
    const Target targets[] = {
        {228, 180, 0}, {140, 416, 0}, {276, 180, 1}, {300, 400, 1}, {340, 180, 2},
        {452, 440, 2}, {460, 180, 3}, {580, 416, 3}, {36, 312, -1}, {300, 250, -1},
    };
    constexpr int lastIndex[4] = {9, 9, 8, 3};

    test::RunningProgram host;
    std::mt19937 random(20240611);
    std::array<int, 4> expected{2, 9, 1, 0};
    constexpr int clicks = 1500;
    for (int i = 0; i < clicks; ++i) {
        const Target& target = targets[random() % std::size(targets)];
        const auto button = static_cast<MouseButton>(random() % 3);
        host.backend.move(burstTime, target.x, target.y);
        host.backend.press(burstTime, button);
        host.backend.release(burstTime, button);
        if (target.band < 0 || button == MouseButton::middle) continue;
        const int size = lastIndex[target.band] + 1;
        int& index = expected[static_cast<std::size_t>(target.band)];
        index = (index + (button == MouseButton::left ? 1 : size - 1)) % size;
    }

    long passes = 0;
    try {
        for (; passes <= 2 * clicks + 2; ++passes) {
            host.program.runPass();
            host.machine.yield();
        }
        FAIL() << "the burst was not over after " << passes << " passes";
    } catch (const ScriptFinished&) {}
    const BandState bands = host.program.bands();
    EXPECT_EQ((std::array<int, 4>{bands.firstIndex, bands.secondIndex, bands.multiplierIndex, bands.toleranceIndex}),
              expected);
    EXPECT_LE(passes, 2 * clicks);
    EXPECT_EQ(host.backend.now(), burstTime);

    test::RunningProgram fresh;
    const test::MainScreenInvariants invariants(fresh.display());
    EXPECT_EQ(invariants.check(host.program, host.display(), host.mouse()), "");
}

} // namespace
} // namespace ohm
