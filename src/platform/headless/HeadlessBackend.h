#pragma once

#include "platform/Backend.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace ohm {

// Thrown by the headless backend when its script is done, so a test can look at the machine.
struct ScriptFinished final {};

// Collects what the program writes to its text screen.
class CapturedTerminal final : public Terminal {
public:
    void clear() override { text_.clear(), ++clears_; }
    void write(std::string_view utf8) override { text_ += utf8; }
    const std::string& text() const { return text_; }
    int clears() const { return clears_; }

private:
    std::string text_;
    int clears_ = 0;
};

// The test machine: input from a script on a virtual clock, frames counted, no window.
// Without a pointing device the mouse driver reports itself missing; without video the
// display-combination service is unsupported.
class HeadlessBackend final : public Backend {
public:
    using Time = std::chrono::milliseconds;

    struct Options final {
        bool pointingDevice = true;
        bool video = true;
        bool wakesOnEveryInput = false; // as a page does: idle waits then have no time limit
    };

    HeadlessBackend() : HeadlessBackend(Options{}) {}
    explicit HeadlessBackend(Options options) : options_(options) {}

    // The script: each event happens at a virtual time. Events at one time keep their order.
    void key(Time at, std::string key);
    void move(Time at, int x, int y);
    void press(Time at, MouseButton button);
    void release(Time at, MouseButton button);
    void loseFocus(Time at);
    void requestQuit(Time at);
    // Move to (x, y), press at `at`, release `held` later.
    void click(Time at, int x, int y, MouseButton button = MouseButton::left, Time held = Time{100});
    // The script ends (ScriptFinished) at the first wait at or after this time; without it,
    // at the first wait once every event has been delivered.
    void stopAt(Time at) { stopAt_ = at; }
    void stopWhenDone() { stopAt_.reset(); }

    bool hasPointingDevice() override { return options_.pointingDevice; }
    bool startVideo() override { return ++videoStarts_, options_.video; }
    bool openScreen() override { return options_.video && (screenOpen_ = true); }
    void closeScreen() override { screenOpen_ = false; }
    void present(const FrameView& frame, bool pointerVisible) override;
    bool inputPending() override { return !events_.empty() && events_.front().at <= now_; }
    void waitForInput(InputSink& sink, std::chrono::milliseconds timeout) override;
    bool wakesOnEveryInput() override { return options_.wakesOnEveryInput; }
    bool quitRequested() override { return quit_; }
    std::chrono::milliseconds now() override { return now_; }
    Terminal& terminal() override { return terminal_; }

    const CapturedTerminal& capturedTerminal() const { return terminal_; }
    bool screenOpen() const { return screenOpen_; }
    int presents() const { return presents_; }
    // The facts of the last frame presented, as a page would have been given them.
    const ScreenFacts& presentedFacts() const { return presentedFacts_; }
    int videoStarts() const { return videoStarts_; }
    int waits() const { return waits_; }
    bool pointerShown() const { return pointerShown_; }

private:
    struct Event final {
        Time at;
        std::function<void(InputSink&)> deliver;
        bool buttonChange = false;
    };
    void schedule(Time at, std::function<void(InputSink&)> deliver, bool buttonChange = false);

    Options options_;
    std::deque<Event> events_; // sorted by time
    std::optional<Time> stopAt_;
    Time now_{0};
    CapturedTerminal terminal_;
    bool screenOpen_ = false;
    bool quit_ = false;
    int presents_ = 0;
    ScreenFacts presentedFacts_;
    int waits_ = 0;
    int videoStarts_ = 0;
    bool pointerShown_ = false;
};

} // namespace ohm
