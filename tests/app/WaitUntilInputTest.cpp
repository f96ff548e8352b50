// A backend whose every input ends a wait (the page) lets an idle program sleep until input
// comes instead of waking every 50 ms. The program must do exactly what it does at the
// desktop's pace: the same pictures at the same moments.
#include "platform/ProgramExit.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <functional>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::extendedKey;

constexpr int altD = 32, altA = 30, altO = 24, altQ = 16, altI = 23;
constexpr int bandY = 184, firstBandX = 220, secondBandX = 276;

struct Outcome final {
    std::vector<std::uint8_t> pixels;
    int waits = 0;
};

Outcome runScript(bool wakesOnEveryInput, const std::function<void(HeadlessBackend&)>& write) {
    test::RunningProgram host({.wakesOnEveryInput = wakesOnEveryInput});
    write(host.backend);
    try {
        host.runScript();
    } catch (const ProgramExit&) {
        ADD_FAILURE() << "the program ended";
    }
    const FrameView frame = host.display().frame();
    return {{frame.pixels.begin(), frame.pixels.end()}, host.backend.waits()};
}

TEST(WaitUntilInput, TheProgramDoesWhatItDoesAtTheDesktopsPace) {
    struct Case {
        const char* name;
        std::function<void(HeadlessBackend&)> write;
    };
    const Case cases[] = {
        {"a click on band 1, seen long after",
         [](HeadlessBackend& b) { b.click(100ms, firstBandX, bandY), b.stopAt(3000ms); }},
        {"band 2 held, stopped while held",
         [](HeadlessBackend& b) {
             b.move(100ms, secondBandX, bandY), b.press(100ms, MouseButton::left), b.stopAt(1230ms);
         }},
        {"band 2 held for a second, then a right click on band 1",
         [](HeadlessBackend& b) {
             b.click(100ms, secondBandX, bandY, MouseButton::left, 1000ms);
             b.click(2500ms, firstBandX, bandY, MouseButton::right), b.stopAt(4000ms);
         }},
        // The second key arrives in the same wait as the first and stays queued in the display:
        // the next pass must read it without waiting for more input.
        {"two menu keys at one moment",
         [](HeadlessBackend& b) { b.key(100ms, extendedKey(altO)), b.key(100ms, extendedKey(altI)), b.stopAt(300ms); }},
        {"the Info page closed by a key",
         [](HeadlessBackend& b) {
             b.key(100ms, extendedKey(altO)), b.key(150ms, extendedKey(altI)), b.key(900ms, "a"), b.stopAt(2000ms);
         }},
        {"About opened by keys and closed by a press",
         [](HeadlessBackend& b) {
             b.key(100ms, extendedKey(altD)), b.key(160ms, extendedKey(altA)), b.click(700ms, 600, 400);
             b.stopAt(1500ms);
         }},
        {"Quit answered no",
         [](HeadlessBackend& b) {
             b.key(100ms, extendedKey(altO)), b.key(140ms, extendedKey(altQ)), b.key(600ms, "n"), b.stopAt(900ms);
         }},
    };
    for (const Case& c : cases) {
        const Outcome desktop = runScript(false, c.write);
        const Outcome page = runScript(true, c.write);
        EXPECT_EQ(page.pixels, desktop.pixels) << c.name;
        EXPECT_LE(page.waits, desktop.waits) << c.name;
    }
}

TEST(WaitUntilInput, AnIdleProgramWaitsOnlyForInput) {
    const auto idle = [](HeadlessBackend& b) { b.key(5000ms, "x"), b.stopAt(10000ms); };
    EXPECT_LE(runScript(true, idle).waits, 4) << "a wait until the key, one until the end";
    EXPECT_GE(runScript(false, idle).waits, 190) << "the desktop looks every 50 ms";
}

} // namespace
} // namespace ohm
