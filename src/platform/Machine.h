#pragma once

#include "Backend.h"
#include "Display.h"
#include "MouseDriver.h"
#include "VideoBios.h"

#include <chrono>

namespace ohm {

// The machine the program runs on: display, mouse driver and video service over one backend,
// and the pace between polls. yield() presents what changed, then waits for input: at most
// 10 ms while a button is held, 50 ms otherwise. A quit request from the backend ends the
// program there, on a cleared text screen with status 0.
class Machine final : private InputSink, private InputWaiter {
public:
    explicit Machine(Backend& backend);

    Display& display() { return display_; }
    MouseDriver& mouse() { return mouse_; }
    VideoBios& videoBios() { return videoBios_; }
    Backend& backend() { return backend_; }

    void yield();
    void present();
    std::chrono::milliseconds now() { return backend_.now(); }

    static constexpr std::chrono::milliseconds heldWait{10};
    static constexpr std::chrono::milliseconds idleWait{50};

private:
    std::chrono::milliseconds waitLimit();
    void keyPressed(std::string key) override;
    void pointerMoved(int x, int y) override;
    void buttonPressed(MouseButton button) override;
    void buttonReleased(MouseButton button) override;
    void focusLost() override;
    void waitForInput() override { yield(); }

    Backend& backend_;
    Display display_;
    MouseDriver mouse_;
    VideoBios videoBios_;
    std::uint64_t presentedChanges_ = ~std::uint64_t{0};
    bool presentedPointer_ = false;
};

} // namespace ohm
