/*
 * Connects the program's display and input to the web page through the page_ functions. Going out,
 * present turns palette indices into RGBA and hands over the pixels of each frame it accepts, then
 * the screen's text and facts, which are compared with the last ones sent. Coming in, waitForInput
 * takes events off the page's queue one at a time, and deliverNext turns them into calls on the
 * sink. Frames and pointer events are dropped unless openScreen has succeeded and closeScreen has
 * not yet followed.
 */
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
    // No picture pixel is at -1, so the first pointer event after opening is reported wherever it
    // lies.
    pointerX_ = pointerY_ = -1;
    screenOpen_ = true;
    return true;
}

void WebBackend::closeScreen() {
    if (!screenOpen_) return;
    page_close_screen();
    rgba_ = {};
    // Forgetting what was sent makes the next opening send its text and facts again, even if they
    // are the same.
    shownText_.clear();
    shownFacts_.clear();
    screenOpen_ = false;
}

void WebBackend::present(const FrameView& frame, bool pointerVisible) {
    // The loop below writes four bytes per pixel without a bounds check, so a frame that does not
    // match the buffer's size is dropped whole.
    if (!screenOpen_ || frame.pixels.size() * 4 != rgba_.size()) return;
    std::array<std::array<std::uint8_t, 4>, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const PaletteEntry& entry = frame.palette[i];
        colours[i] = {eightBits(entry.red), eightBits(entry.green), eightBits(entry.blue), 255};
    }
    std::uint8_t* out = rgba_.data();
    for (const std::uint8_t attribute : frame.pixels) {
        // The mask keeps the index within the 16 colours, whatever the upper four bits hold.
        const auto& colour = colours[attribute & 15];
        std::copy(colour.begin(), colour.end(), out);
        out += 4;
    }
    page_present(rgba_.data(), pointerVisible);
    presentText(frame.text);
    if (frame.facts != nullptr) presentFacts(*frame.facts);
}

namespace {

// The facts as JSON, written by appending to one text (the page's build counts every byte).
class FactsJson final {
public:
    FactsJson& raw(std::string_view text) {
        out_.append(text);
        return *this;
    }
    // A code page 437 text as a JSON string.
    FactsJson& text(std::string_view cp437) {
        out_ += '"';
        for (const char c : cp437ToUtf8(cp437)) {
            // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character
            // would be negative there and be skipped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) continue; // no control characters on the screen
            if (c == '"' || c == '\\') out_ += '\\';
            out_ += c;
        }
        out_ += '"';
        return *this;
    }
    FactsJson& number(int n) {
        // Digits come out lowest first, and inserting each at the same place puts them in order:
        // 120 grows as "0", "20", "120". The loop body runs once even for 0, which gives "0".
        // Expects n not to be negative.
        const std::size_t at = out_.size();
        do {
            out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>('0' + n % 10));
            n /= 10;
        } while (n > 0);
        return *this;
    }
    // The picture pixel in the middle of a cell, where a click lands on it.
    FactsJson& point(TextCell cell) {
        // Cells count from 1, so column 1 gives x = cellWidth / 2. The leading comma means that a
        // member must already stand before this in the object.
        return raw(",\"x\":")
            .number((cell.column - 1) * cellWidth + cellWidth / 2)
            .raw(",\"y\":")
            .number((cell.row - 1) * cellHeight + cellHeight / 2);
    }
    std::string& result() { return out_; }

private:
    std::string out_;
};

} // namespace

void WebBackend::presentFacts(const ScreenFacts& facts) {
    FactsJson json;
    json.raw("{\"shown\":").text(facts.shown).raw(",\"shownRows\":[").number(facts.shownTop).raw(",");
    json.number(facts.shownBottom).raw("],\"menu\":").text(facts.menu).raw(",\"items\":[");
    for (std::size_t i = 0; i < facts.items.size(); ++i)
        json.raw(i > 0 ? ",{\"text\":" : "{\"text\":").text(facts.items[i].text).point(facts.items[i].cell).raw("}");
    json.raw("],\"value\":").text(facts.value).raw(",\"bands\":[");
    for (std::size_t i = 0; i < facts.bands.size(); ++i) {
        const ScreenBand& band = facts.bands[i];
        json.raw(i > 0 ? ",{\"value\":" : "{\"value\":").text(band.value).raw(",\"colour\":").text(band.colour);
        json.point(band.cell).raw("}");
    }
    json.raw("]}");
    // Comparing the finished JSON covers every fact at once, without a comparison for each field.
    if (json.result() == shownFacts_) return;
    shownFacts_ = std::move(json.result());
    page_facts(shownFacts_.data(), static_cast<int>(shownFacts_.size()));
}

// The screen's characters go to the page only when they changed: rows as UTF-8 lines, the
// blanks at the end of each dropped.
void WebBackend::presentText(std::string_view text) {
    if (text == shownText_) return;
    shownText_.assign(text);
    std::string lines;
    for (std::size_t start = 0; start < text.size(); start += textColumns) {
        std::string_view row = text.substr(start, textColumns);
        // For a row of blanks find_last_not_of gives npos, and adding 1 wraps to 0: the row
        // becomes empty but still gets its newline, so later rows keep their line numbers.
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
    // Waits only when nothing is queued; a timeout of zero just drains what is there. untilInput
    // is tested by itself and is passed on as -1.
    if (page_pending() == 0 && (timeout == untilInput || timeout.count() > 0))
        page_wait(timeout == untilInput ? -1 : static_cast<int>(timeout.count())); // -1: no timer
    while (page_pending() > 0)
        if (deliverNext(sink)) break;
}

bool WebBackend::deliverNext(InputSink& sink) {
    // The arrays start zeroed and have the sizes passed to the page, terminating zero included for
    // the texts, so key.data() and code.data() can be read as C strings.
    std::array<std::int32_t, pageEventFields> fields{};
    std::array<char, pageTextSize> key{};
    std::array<char, pageTextSize> code{};
    const std::int32_t kind = page_next_event(fields.data(), pageEventFields, key.data(), code.data(), pageTextSize);
    switch (kind) {
    case pageEventMove:
    case pageEventPress:
    case pageEventRelease: {
        // The event has already left the queue, so one that arrives with the screen closed is
        // discarded, not kept for later.
        if (!screenOpen_) return false;
        const PicturePoint point = pageinput::picturePixel(fields[pageFieldX], fields[pageFieldY],
                                                           fields[pageFieldBoxWidth], fields[pageFieldBoxHeight]);
        // A press or release also carries a position, and the move goes first so that the sink has
        // the right place when the button changes. Positions that map to the same pixel are
        // reported once.
        if (point.x != pointerX_ || point.y != pointerY_) {
            pointerX_ = point.x;
            pointerY_ = point.y;
            sink.pointerMoved(point.x, point.y);
        }
        if (kind == pageEventMove) return false;
        const auto button = pageinput::mouseButton(fields[pageFieldButton]);
        // A button without a mouse equivalent is ignored, though its move has been passed on;
        // false lets the caller go on to the next event.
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
        // One keydown can give several keys, or none; they are passed on in order, and the queue
        // goes on being drained afterwards.
        for (std::string& typed : keys.keys) sink.keyPressed(std::move(typed));
        return false;
    }
    // Counts as a button change, so waitForInput stops here and the program can act on it before
    // later events.
    case pageEventFocusLost: sink.focusLost(); return true; // releases the buttons
    default: return false;
    }
}

std::chrono::milliseconds WebBackend::now() {
    // The clock gives a double with fractions of a millisecond; the cast drops the fraction, so
    // 16.7 becomes 16.
    return std::chrono::milliseconds(static_cast<std::int64_t>(emscripten_get_now()));
}

} // namespace ohm
