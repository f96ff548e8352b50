#include "platform/web/WebBackend.h"

#include "platform/Cp437.h"
#include "platform/PictureScaling.h"
#include "platform/TextCell.h"
#include "platform/web/PageBridge.h"
#include "platform/web/PageInput.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string>

namespace ohm {

void PageTerminal::clear() { page_clear_text(); }

void PageTerminal::write(std::string_view utf8) { page_write(utf8.data(), static_cast<int>(utf8.size())); }

WebBackend::~WebBackend() { page_ended(); }

bool WebBackend::hasPointingDevice() { return page_has_pointer(); }

bool WebBackend::startVideo() { return page_start_video(); }

bool WebBackend::openScreen() {
    if (screenOpen_) return true;
    if (!page_open_screen()) return false;
    rgba_.assign(std::size_t(screenWidth) * screenHeight * 4, 0);
    pointerX_ = pointerY_ = -1;
    screenOpen_ = true;
    return true;
}

void WebBackend::closeScreen() {
    if (!screenOpen_) return;
    page_close_screen();
    rgba_ = {};
    shownText_.clear();
    screenOpen_ = false;
}

void WebBackend::present(const FrameView& frame, bool pointerVisible) {
    if (!screenOpen_ || frame.pixels.size() * 4 != rgba_.size()) return;
    std::array<std::array<std::uint8_t, 4>, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const PaletteEntry& entry = frame.palette[i];
        colours[i] = {eightBits(entry.red), eightBits(entry.green), eightBits(entry.blue), 255};
    }
    std::uint8_t* out = rgba_.data();
    for (const std::uint8_t attribute : frame.pixels) {
        const auto& colour = colours[attribute & 15];
        std::copy(colour.begin(), colour.end(), out);
        out += 4;
    }
    page_present(rgba_.data(), pointerVisible);
    presentText(frame.text);
    presentCaption(frame.caption);
}

// What the screen says in short goes to the page when it changed (the page announces a change).
void WebBackend::presentCaption(std::string_view caption) {
    if (caption == shownCaption_) return;
    shownCaption_.assign(caption);
    const std::string text = cp437ToUtf8(caption);
    page_caption(text.data(), static_cast<int>(text.size()));
}

// The screen's characters go to the page only when they changed: rows as UTF-8 lines, the
// blanks at the end of each dropped.
void WebBackend::presentText(std::string_view text) {
    if (text == shownText_) return;
    shownText_.assign(text);
    std::string lines;
    for (std::size_t start = 0; start < text.size(); start += textColumns) {
        std::string_view row = text.substr(start, textColumns);
        row = row.substr(0, row.find_last_not_of(' ') + 1);
        lines += cp437ToUtf8(row);
        lines += '\n';
    }
    page_text(lines.data(), static_cast<int>(lines.size()));
}

bool WebBackend::inputPending() { return page_pending() > 0; }

// Delivers up to and including the first button change, so that the program polls between a
// press and its release however quickly they came; the rest stays queued on the page.
void WebBackend::waitForInput(InputSink& sink, std::chrono::milliseconds timeout) {
    if (page_pending() == 0 && (timeout == untilInput || timeout.count() > 0))
        page_wait(timeout == untilInput ? -1 : static_cast<int>(timeout.count())); // -1: no timer
    while (page_pending() > 0)
        if (deliverNext(sink)) break;
}

bool WebBackend::deliverNext(InputSink& sink) {
    std::array<std::int32_t, pageEventFields> fields{};
    std::array<char, pageTextSize> key{};
    std::array<char, pageTextSize> code{};
    const std::int32_t kind = page_next_event(fields.data(), pageEventFields, key.data(), code.data(), pageTextSize);
    switch (kind) {
    case pageEventMove:
    case pageEventPress:
    case pageEventRelease: {
        if (!screenOpen_) return false;
        const PicturePoint point = pageinput::picturePixel(fields[pageFieldX], fields[pageFieldY],
                                                           fields[pageFieldBoxWidth], fields[pageFieldBoxHeight]);
        if (point.x != pointerX_ || point.y != pointerY_) {
            pointerX_ = point.x;
            pointerY_ = point.y;
            sink.pointerMoved(point.x, point.y);
        }
        if (kind == pageEventMove) return false;
        const auto button = pageinput::mouseButton(fields[pageFieldButton]);
        if (!button) return false;
        if (kind == pageEventPress)
            sink.buttonPressed(*button);
        else
            sink.buttonReleased(*button);
        return true;
    }
    case pageEventKey: {
        pageinput::PageKeys keys = pageinput::translateKeyDown(keys_, key.data(), code.data(),
                                                               fields[pageFieldAlt] != 0, fields[pageFieldRepeat] != 0);
        if (keys.toggleFullScreen) page_toggle_fullscreen();
        for (std::string& typed : keys.keys) sink.keyPressed(std::move(typed));
        return false;
    }
    case pageEventFocusLost: sink.focusLost(); return true; // releases the buttons
    default: return false;
    }
}

std::chrono::milliseconds WebBackend::now() {
    return std::chrono::milliseconds(static_cast<std::int64_t>(emscripten_get_now()));
}

} // namespace ohm
