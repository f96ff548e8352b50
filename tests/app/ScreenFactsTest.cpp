// What the program says about its screen with each frame (the display's facts, which the page
// turns into words and keys): the open pull-down's items where a click chooses them, the screen a menu item
// shows, the main screen's value and bands as they are shown, and where a click steps each band.
#include "platform/ProgramExit.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <functional>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::extendedKey;

constexpr int altD = 32, altA = 30, altO = 24, altI = 23;

ScreenFacts factsAfter(const std::function<void(HeadlessBackend&)>& write) {
    test::RunningProgram host({.wakesOnEveryInput = true});
    write(host.backend);
    try {
        host.runScript();
    } catch (const ProgramExit&) {
        ADD_FAILURE() << "the program ended";
    }
    return host.backend.presentedFacts();
}

TEST(ScreenFacts, TheMainScreenAtTheStart) {
    const ScreenFacts facts = factsAfter([](HeadlessBackend& b) { b.stopAt(200ms); });
    EXPECT_EQ(facts.shown, "");
    EXPECT_EQ(facts.menu, "");
    EXPECT_TRUE(facts.items.empty());
    EXPECT_EQ(facts.value, "290.00");
    const ScreenBand expected[] = {
        {"2", "RED", {12, 28}}, {"9", "WHITE", {12, 35}}, {"0", "BROWN", {12, 44}}, {"+/- 20%", "NONE", {12, 58}}};
    for (std::size_t band = 0; band < 4; ++band) EXPECT_EQ(facts.bands[band], expected[band]) << band;
}

TEST(ScreenFacts, EachBandsCellIsWhereAClickStepsItAndTheValueFollows) {
    // A click in the middle of each band's cell, as the page gives it.
    const ScreenFacts start = factsAfter([](HeadlessBackend& b) { b.stopAt(200ms); });
    const auto pixelOf = [](TextCell cell) { return std::pair{(cell.column - 1) * 8 + 4, (cell.row - 1) * 16 + 8}; };
    const std::pair first = pixelOf(start.bands[0].cell);
    const std::pair third = pixelOf(start.bands[2].cell);
    const ScreenFacts facts = factsAfter([&](HeadlessBackend& b) {
        b.click(100ms, first.first, first.second);
        b.click(400ms, third.first, third.second, MouseButton::right);
        b.stopAt(800ms);
    });
    EXPECT_EQ(facts.bands[0].colour, "ORANGE");
    EXPECT_EQ(facts.bands[2].value, ".0"); // black: the table's own text
    EXPECT_EQ(facts.value, "39.00");
}

TEST(ScreenFacts, AnOpenPullDownAndTheScreensOfItsItems) {
    const ScreenFacts options =
        factsAfter([](HeadlessBackend& b) { b.key(100ms, extendedKey(altO)), b.stopAt(300ms); });
    EXPECT_EQ(options.menu, "Options");
    EXPECT_EQ(options.items,
              (std::vector<ScreenChoice>{{"Info", {2, 12}}, {"Power Rating", {3, 12}}, {"Quit", {4, 12}}}));

    const ScreenFacts closed =
        factsAfter([](HeadlessBackend& b) { b.key(100ms, extendedKey(altO)), b.key(200ms, "\x1b"), b.stopAt(400ms); });
    EXPECT_EQ(closed.menu, "");
    EXPECT_TRUE(closed.items.empty());

    const ScreenFacts about = factsAfter(
        [](HeadlessBackend& b) { b.key(100ms, extendedKey(altD)), b.key(160ms, extendedKey(altA)), b.stopAt(500ms); });
    EXPECT_EQ(about.menu, "");
    EXPECT_EQ(about.shown, "About");
    EXPECT_EQ(std::pair(about.shownTop, about.shownBottom), std::pair(1, 5));

    const ScreenFacts info = factsAfter(
        [](HeadlessBackend& b) { b.key(100ms, extendedKey(altO)), b.key(160ms, extendedKey(altI)), b.stopAt(500ms); });
    EXPECT_EQ(info.shown, "Info");
    EXPECT_EQ(std::pair(info.shownTop, info.shownBottom), std::pair(1, 30));

    const ScreenFacts back = factsAfter([](HeadlessBackend& b) {
        b.key(100ms, extendedKey(altO)), b.key(160ms, extendedKey(altI)), b.key(400ms, "a"), b.stopAt(800ms);
    });
    EXPECT_EQ(back.shown, "");
    EXPECT_EQ(back.value, "290.00");
}

} // namespace
} // namespace ohm
