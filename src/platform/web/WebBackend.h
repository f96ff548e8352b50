#pragma once

#include "platform/Backend.h"
#include "platform/KeyMapping.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ohm {

// The page's text area, where the desktop has its terminal.
class PageTerminal final : public Terminal {
public:
    void clear() override;
    void write(std::string_view utf8) override;
};

// The browser backend: a 640 x 480 canvas on a page. It translates the page's queued input
// (pointer, keys, focus) and shows frames as RGBA; the page decides nothing of its own about
// keys or positions. Waiting suspends the program (Asyncify) until input is queued or the
// timeout passes. There is no close button to ask for the end: closing the tab simply stops it.
class WebBackend final : public Backend {
public:
    WebBackend() = default;
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    bool hasPointingDevice() override;
    bool startVideo() override;
    bool openScreen() override;
    void closeScreen() override;
    void present(const FrameView& frame, bool pointerVisible) override;
    bool inputPending() override;
    void waitForInput(InputSink& sink, std::chrono::milliseconds timeout) override;
    bool wakesOnEveryInput() override { return true; } // the page queues every event
    bool quitRequested() override { return false; }
    std::chrono::milliseconds now() override;
    Terminal& terminal() override { return terminal_; }

private:
    // True when the event was a button press or release, or a focus loss.
    bool deliverNext(InputSink& sink);
    void presentText(std::string_view text);
    void presentFacts(const ScreenFacts& facts);

    PageTerminal terminal_;
    KeyTranslator keys_;
    std::vector<std::uint8_t> rgba_;
    std::string shownText_;  // the characters last sent to the page
    std::string shownFacts_; // the facts last sent, as JSON
    bool screenOpen_ = false;
    int pointerX_ = -1; // last position passed on, -1 before the first
    int pointerY_ = -1;
};

} // namespace ohm
