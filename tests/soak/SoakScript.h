#pragma once

#include "platform/headless/HeadlessBackend.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ohm::test {

// One input event of a soak run, at a virtual time.
struct ScriptEvent final {
    enum class Kind { key, move, press, release, loseFocus };

    HeadlessBackend::Time at{0};
    Kind kind = Kind::key;
    std::string key;
    int x = 0, y = 0;
    MouseButton button = MouseButton::left;
};

std::string describe(const ScriptEvent& event);
void schedule(HeadlessBackend& backend, const ScriptEvent& event);

// Random but reproducible input for the whole program: the same seed gives the same events on
// every platform (only the generator's raw output is used, never a library distribution).
// Keys are printable characters, Esc, Enter and Alt+letters, with the menus' hot letters often
// enough that every screen opens and "y" often enough that Quit sometimes ends the run; pointer
// moves favour the band regions, the menu bar and the pull-down rows; buttons are pressed and
// released, sometimes all at once by a focus loss; events come at random times, often several at
// the same time.
class SoakScript final {
public:
    explicit SoakScript(std::uint32_t seed) : random_(seed) {}

    // `count` events from `from` on.
    std::vector<ScriptEvent> events(int count, HeadlessBackend::Time from);

private:
    int below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

    HeadlessBackend::Time gap();
    std::string key();
    void pointAt(ScriptEvent& event);
    MouseButton pressedButton();
    MouseButton releasedButton();

    std::mt19937 random_;
    unsigned held_ = 0; // the buttons this script has pressed and not yet released, bit by button
};

} // namespace ohm::test
