#include "platform/ProgramExit.h"
#include "soak/MainScreenInvariants.h"
#include "soak/SoakScript.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace ohm {
namespace {

using namespace std::chrono_literals;
using test::ScriptEvent;

constexpr std::uint32_t seeds[] = {1,    2,    3,     5,     8,     13,     21,     34,     55,      89,
                                   1984, 4711, 31337, 65521, 90210, 271828, 314159, 577215, 1618033, 2718281};
constexpr int eventsPerSeed = 3000;
// A run needs a pass per event at most and some while idle or holding a button; far more
// than this means it has stalled.
constexpr long maxPassesPerStream = 200'000;

// OHM_SOAK_SEEDS="first-last" runs those seeds instead, to soak longer or to run one again.
std::vector<std::uint32_t> seedsToRun() {
    const char* chosen = std::getenv("OHM_SOAK_SEEDS");
    if (chosen == nullptr) return {std::begin(seeds), std::end(seeds)};
    const std::string range = chosen;
    const std::size_t dash = range.find('-');
    const auto first = static_cast<std::uint32_t>(std::stoul(range.substr(0, dash)));
    const auto last =
        dash == std::string::npos ? first : static_cast<std::uint32_t>(std::stoul(range.substr(dash + 1)));
    std::vector<std::uint32_t> list;
    for (std::uint32_t seed = first; seed <= last; ++seed) list.push_back(seed);
    return list;
}

const test::MainScreenInvariants& invariants() {
    static const test::MainScreenInvariants learnt = [] {
        test::RunningProgram fresh;
        return test::MainScreenInvariants(fresh.display());
    }();
    return learnt;
}

struct SoakTotals final {
    long eventsTried = 0;
    long passesChecked = 0;
    long screensChecked = 0;
    int streams = 0;
    int quits = 0;
    int aboutBoxes = 0;
    int pages = 0; // the Info page or the Power rating chart
    int quitBoxesAnsweredNo = 0;
    long bandChanges = 0;
};

bool operator==(const BandState& a, const BandState& b) {
    return a.firstIndex == b.firstIndex && a.secondIndex == b.secondIndex && a.multiplierIndex == b.multiplierIndex &&
           a.toleranceIndex == b.toleranceIndex;
}

// One stream of events on a fresh program, driven pass by pass as the main loop does, with the
// invariants checked after every pass. It ends when the script is done or Quit is confirmed.
class SoakStream final {
public:
    SoakStream(std::uint32_t seed, int number, std::vector<ScriptEvent> events)
        : seed_(seed), number_(number), events_(std::move(events)) {
        for (const ScriptEvent& event : events_) test::schedule(host_.backend, event);
        // Whatever screen is open at the end closes on a key, so the script ends between passes.
        host_.backend.key(events_.back().at + 1000ms, "n");
    }

    // The number of events tried, or nothing after a failure.
    std::optional<int> run(SoakTotals& totals) {
        if (!holds(0, totals)) return std::nullopt;
        for (long pass = 1; pass <= maxPassesPerStream; ++pass) {
            const BandState bandsBefore = host_.program.bands();
            const int menuBefore = host_.program.menuBar().openMenu;
            try {
                host_.program.runPass();
            } catch (const ProgramExit& exit) {
                if (!endedByQuit(exit, pass)) return std::nullopt;
                ++totals.quits;
                return eventsDelivered();
            } catch (const ScriptFinished&) {
                ADD_FAILURE() << "the script ended while a screen was waiting\n" << where(pass);
                return std::nullopt;
            }
            ++totals.passesChecked;
            if (!(host_.program.bands() == bandsBefore)) ++totals.bandChanges;
            count(menuBefore, totals);
            if (!holds(pass, totals)) return std::nullopt;
            try {
                host_.machine.yield();
            } catch (const ScriptFinished&) {
                return static_cast<int>(events_.size());
            } catch (const ProgramExit&) {
                ADD_FAILURE() << "the program ended between passes\n" << where(pass);
                return std::nullopt;
            }
        }
        ADD_FAILURE() << "the run did not finish within " << maxPassesPerStream << " passes\n" << where(0);
        return std::nullopt;
    }

private:
    // The screen is looked at again when anything it depends on changed, and on every
    // fullCheckInterval-th pass in any case, so that a change the display did not count is
    // still caught.
    bool holds(long pass, SoakTotals& totals) {
        const test::MainScreenInvariants& checks = invariants();
        std::string failure = checks.checkState(host_.program, host_.display(), host_.mouse());
        const ScreenInputs inputs{host_.display().changeCount(), host_.program.bands(),
                                  host_.program.menuBar().openMenu};
        if (failure.empty() && (!(inputs == lastScreenChecked_) || pass % fullCheckInterval == 0)) {
            failure = checks.checkScreen(host_.program, host_.display());
            lastScreenChecked_ = inputs;
            ++totals.screensChecked;
        }
        if (failure.empty()) return true;
        ADD_FAILURE() << failure << "\n" << where(pass);
        return false;
    }

    bool endedByQuit(const ProgramExit& exit, long pass) {
        if (exit.status == 0 && host_.program.lastMenuEvent().word() == "menuchoice" &&
            !host_.display().inGraphicsMode() && !host_.backend.screenOpen())
            return true;
        ADD_FAILURE() << "the program ended with status " << exit.status << " after \""
                      << host_.program.lastMenuEvent().word() << "\", graphics mode "
                      << host_.display().inGraphicsMode() << "\n"
                      << where(pass);
        return false;
    }

    // Which screen a menu choice ran, by what it leaves behind: the boxes leave the cursor at
    // (5, 59), the pages redraw the main screen, which leaves it at (2, 1).
    void count(int menuBefore, SoakTotals& totals) {
        if (host_.program.lastMenuEvent().word() != "menuchoice") return;
        if (menuBefore == 1) ++totals.aboutBoxes;
        if (menuBefore != 2) return;
        const TextCell cursor = host_.display().cursorPosition();
        if (cursor == TextCell{5, 59}) ++totals.quitBoxesAnsweredNo;
        if (cursor == TextCell{2, 1}) ++totals.pages;
    }

    // The events up to the current virtual time: all before it have been delivered, those at it
    // perhaps not all yet.
    int eventsDelivered() {
        const auto now = host_.backend.now();
        return static_cast<int>(
            std::count_if(events_.begin(), events_.end(), [now](const ScriptEvent& event) { return event.at <= now; }));
    }

    std::string where(long pass) {
        const int delivered = eventsDelivered();
        std::string text = "seed " + std::to_string(seed_) + ", stream " + std::to_string(number_) + ", pass " +
                           std::to_string(pass) + ", at " + std::to_string(host_.backend.now().count()) +
                           " ms, after event #" + std::to_string(delivered - 1) + " at the latest, of " +
                           std::to_string(events_.size()) + "; the last events:\n";
        for (int i = std::max(0, delivered - 12); i < delivered; ++i)
            text += "  #" + std::to_string(i) + " " + describe(events_[static_cast<std::size_t>(i)]) + "\n";
        return text;
    }

    struct ScreenInputs final {
        std::uint64_t changes = ~std::uint64_t{0};
        BandState bands;
        int openMenu = -1;

        bool operator==(const ScreenInputs& other) const {
            return changes == other.changes && bands == other.bands && openMenu == other.openMenu;
        }
    };
    static constexpr long fullCheckInterval = 16;

    std::uint32_t seed_;
    int number_;
    ScreenInputs lastScreenChecked_;
    std::vector<ScriptEvent> events_;
    test::RunningProgram host_;
};

// Streams of one seed until its events are used up; a stream that Quit ends is followed by a
// fresh program with the events still to come. A failure ends the seed.
void soak(std::uint32_t seed, SoakTotals& totals) {
    test::SoakScript script(seed);
    for (int left = eventsPerSeed, number = 0; left > 0; ++number) {
        SoakStream stream(seed, number, script.events(left, 10ms));
        const std::optional<int> tried = stream.run(totals);
        if (!tried) return;
        ++totals.streams;
        totals.eventsTried += *tried;
        left -= std::max(1, *tried);
    }
}

TEST(Soak, TheStartScreenIsWhatTheInvariantsLearnFrom) {
    test::RunningProgram fresh;
    EXPECT_EQ(invariants().check(fresh.program, fresh.display(), fresh.mouse()), "");
    EXPECT_GT(invariants().outlinePixelCount(), 2000u) << "ten curves and four lines";
    EXPECT_GT(invariants().neverPaintedPixelCount(), 20000u) << "the end face and the gaps between the bands";
    const auto row = [](int blanks, const char* value) {
        return std::string(static_cast<std::size_t>(blanks), ' ') + value;
    };
    EXPECT_EQ(test::expectedValueRow({2, 9, 1, 0}), row(13, "290.00"));
    EXPECT_EQ(test::expectedValueRow({9, 9, 6, 0}), row(6, "99,000,000.00"));
    EXPECT_EQ(test::expectedValueRow({0, 0, 4, 0}), row(15, "0.00"));
    EXPECT_EQ(test::expectedValueRow({0, 1, 7, 0}), row(15, "0.01"));
    EXPECT_EQ(test::expectedValueRow({1, 0, 7, 0}), row(15, "0.10"));
    EXPECT_EQ(test::expectedValueRow({4, 7, 8, 0}), row(15, "4.70"));
    EXPECT_EQ(test::expectedValueRow({1, 0, 2, 0}), row(11, "1,000.00"));
    EXPECT_EQ(test::expectedValueRow({1, 0, 5, 0}), row(7, "1,000,000.00"));
}

TEST(Soak, RandomInputKeepsTheMainScreenWhole) {
    SoakTotals totals;
    const std::vector<std::uint32_t> chosen = seedsToRun();
    for (const std::uint32_t seed : chosen) soak(seed, totals);

    std::cout << "[   SOAK   ] " << chosen.size() << " seeds, " << totals.eventsTried << " events tried, "
              << totals.passesChecked << " passes checked (the screen after " << totals.screensChecked << " of them); "
              << totals.streams << " streams, " << totals.quits << " ended by Quit; " << totals.aboutBoxes
              << " About boxes, " << totals.pages << " Info or Power rating pages, " << totals.quitBoxesAnsweredNo
              << " Quit boxes answered no; " << totals.bandChanges << " passes changed a band\n";
    ::testing::Test::RecordProperty("eventsTried", std::to_string(totals.eventsTried));
    ::testing::Test::RecordProperty("passesChecked", std::to_string(totals.passesChecked));
    ::testing::Test::RecordProperty("screensChecked", std::to_string(totals.screensChecked));

    // The streams reach every screen and both ways out of the Quit box.
    EXPECT_GT(totals.aboutBoxes, 0);
    EXPECT_GT(totals.pages, 0);
    EXPECT_GT(totals.quitBoxesAnsweredNo, 0);
    EXPECT_GT(totals.quits, 0);
    EXPECT_GT(totals.bandChanges, 0);
}

} // namespace
} // namespace ohm
