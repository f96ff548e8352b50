/*
 * Plays scripted input on a virtual clock that only waitForInput moves, so no wait takes real
 * time. The scripting calls wrap each input in a function and queue it by time; waitForInput
 * advances the clock and runs what is due against the sink. Once the script is over, it throws
 * instead of returning.
 */
#include "HeadlessBackend.h"

#include <algorithm>

namespace ohm {

void HeadlessBackend::schedule(Time at, std::function<void(InputSink&)> deliver, bool buttonChange) {
    // The first event strictly later than `at`, so equal times keep their order; click needs this
    // for its move to precede its press.
    const auto later = std::upper_bound(events_.begin(), events_.end(), at,
                                        [](Time time, const Event& event) { return time < event.at; });
    events_.insert(later, Event{at, std::move(deliver), buttonChange});
}

void HeadlessBackend::key(Time at, std::string key) {
    schedule(at, [key = std::move(key)](InputSink& sink) { sink.keyPressed(key); });
}

void HeadlessBackend::move(Time at, int x, int y) {
    schedule(at, [x, y](InputSink& sink) { sink.pointerMoved(x, y); });
}

void HeadlessBackend::press(Time at, MouseButton button) {
    schedule(
        at, [button](InputSink& sink) { sink.buttonPressed(button); }, true);
}

void HeadlessBackend::release(Time at, MouseButton button) {
    schedule(
        at, [button](InputSink& sink) { sink.buttonReleased(button); }, true);
}

void HeadlessBackend::loseFocus(Time at) {
    schedule(
        at, [](InputSink& sink) { sink.focusLost(); }, true); // releases the buttons
}

void HeadlessBackend::requestQuit(Time at) {
    // The flag is set on delivery, so quitRequested stays false until a wait reaches this time.
    schedule(at, [this](InputSink&) { quit_ = true; });
}

void HeadlessBackend::click(Time at, int x, int y, MouseButton button, Time held) {
    move(at, x, y);
    press(at, button);
    release(at + held, button);
}

void HeadlessBackend::present(const FrameView& frame, bool pointerVisible) {
    ++presents_;
    pointerShown_ = pointerVisible;
    // A frame without facts leaves the earlier ones in place.
    if (frame.facts != nullptr) presentedFacts_ = *frame.facts;
}

void HeadlessBackend::waitForInput(InputSink& sink, std::chrono::milliseconds timeout) {
    ++waits_;
    const bool finished = stopAt_ ? now_ >= *stopAt_ : events_.empty();
    if (finished) throw ScriptFinished{};
    // Only input ends a wait without a limit: with none left before the end, the script ends in it.
    if (timeout == untilInput && (events_.empty() || (stopAt_ && events_.front().at > *stopAt_)))
        throw ScriptFinished{};
    Time wakeUp = timeout == untilInput ? Time::max() : now_ + timeout;
    // An overdue event wakes at now_, never earlier: at 50 with a timeout of 100, an event at 30
    // wakes at 50, one at 80 at 80.
    if (!events_.empty()) wakeUp = std::min(wakeUp, std::max(now_, events_.front().at));
    if (stopAt_) wakeUp = std::min(wakeUp, *stopAt_);
    now_ = wakeUp;
    while (!events_.empty() && events_.front().at <= now_) {
        const Event event = std::move(events_.front());
        events_.pop_front();
        event.deliver(sink);
        // A release already due stays queued for the next wait.
        if (event.buttonChange) break;
    }
}

} // namespace ohm
