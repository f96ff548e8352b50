// The browser backend against a stand-in for the page: what it takes from the page's queue per
// wait, and what it hands the program and the page. Built and run only in the node suite.
#include "platform/web/WebBackend.h"
#include "platform/web/PageBridge.h"
#include "platform/web/PageInput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// One scripted input event. The fields are given by position, and page_next_event fills in 0 for
// those left out, so an event without data, such as a focus loss, can have an empty list.
struct QueuedEvent {
    std::int32_t kind;
    std::vector<std::int32_t> fields;
    std::string key;
    std::string code;
};

// The page as the backend sees it: a queue of input and a record of what it was asked to do.
struct FakePage {
    bool pointer = true;
    bool video = true;
    std::deque<QueuedEvent> queue;
    std::vector<int> waits;
    std::vector<std::uint8_t> lastFrame;
    bool lastPointerVisible = false;
    int presents = 0;
    int fullScreenToggles = 0;
    int screenCloses = 0;
    int ends = 0;
    std::string text;
    std::vector<std::string> screenTexts; // what page_text was given, in order
    std::vector<std::string> facts;       // what page_facts was given, in order
};

// Global because the page functions below are plain C functions and take no context argument. Its
// queue and counts outlast a test, so every test has to start by assigning a new FakePage.
FakePage page;

} // namespace

extern "C" {
bool page_has_pointer() { return page.pointer; }
bool page_start_video() { return page.video; }
bool page_open_screen() { return page.video; }
void page_close_screen() { ++page.screenCloses; }
void page_present(const std::uint8_t* rgba, bool pointerVisible) {
    // Copies all 640 * 480 * 4 bytes, so that a test can look at the picture after present has
    // returned, whatever becomes of the caller's buffer.
    page.lastFrame.assign(rgba, rgba + 640 * 480 * 4);
    page.lastPointerVisible = pointerVisible;
    ++page.presents;
}
void page_toggle_fullscreen() { ++page.fullScreenToggles; }
int page_pending() { return static_cast<int>(page.queue.size()); }
// Hands over the oldest event and removes it, so what the backend doesn't ask for stays queued for
// its next wait. That is how the tests see where a delivery ended.
std::int32_t page_next_event(std::int32_t* fields, int fieldCount, char* key, char* code, int textSize) {
    // With nothing queued the caller's fields and text buffers stay as they were; only the
    // returned kind tells that there is no event.
    if (page.queue.empty()) return pageEventNone;
    // A copy, since pop_front destroys the element and a reference to it would dangle in the lines
    // below.
    const QueuedEvent event = page.queue.front();
    page.queue.pop_front();
    for (int i = 0; i < fieldCount; ++i)
        fields[i] = i < static_cast<int>(event.fields.size()) ? event.fields[static_cast<std::size_t>(i)] : 0;
    // strncpy fills the rest of the textSize - 1 bytes with zeros, so a shorter name leaves
    // nothing behind from the event before.
    std::strncpy(key, event.key.c_str(), static_cast<std::size_t>(textSize - 1));
    std::strncpy(code, event.code.c_str(), static_cast<std::size_t>(textSize - 1));
    return event.kind;
}
// Returns at once and just notes the time asked for, so the tests take no real time and can check
// whether the backend waited at all.
void page_wait(int milliseconds) { page.waits.push_back(milliseconds); }
void page_write(const char* utf8, int length) { page.text.append(utf8, static_cast<std::size_t>(length)); }
void page_clear_text() { page.text.clear(); }
void page_text(const char* utf8, int length) { page.screenTexts.emplace_back(utf8, static_cast<std::size_t>(length)); }
void page_ended() { ++page.ends; }
void page_facts(const char* utf8, int length) { page.facts.emplace_back(utf8, static_cast<std::size_t>(length)); }
}

namespace ohm {
namespace {

constexpr int u = pageinput::unitsPerCssPixel;

class Recorder final : public InputSink {
public:
    void keyPressed(std::string key) override { log.push_back("key " + printable(key)); }
    void pointerMoved(int x, int y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void buttonPressed(MouseButton button) override { log.push_back("press " + name(button)); }
    void buttonReleased(MouseButton button) override { log.push_back("release " + name(button)); }
    void focusLost() override { log.push_back("focus lost"); }

    // Empties the log as it returns it, so each expectation covers just what arrived since the
    // last take.
    std::vector<std::string> take() { return std::exchange(log, {}); }

private:
    static std::string name(MouseButton button) {
        return button == MouseButton::left ? "left" : button == MouseButton::right ? "right" : "middle";
    }
    static std::string printable(const std::string& key) {
        // An extended key is a zero byte followed by a scan code. It is logged as a number, for
        // instance "scan 72", because the raw bytes would be unreadable in a failure message.
        if (key.size() == 2 && key[0] == '\0') return "scan " + std::to_string(static_cast<unsigned char>(key[1]));
        return key;
    }
    std::vector<std::string> log;
};

// A canvas box of 1280 x 960 CSS pixels: two CSS pixels for each picture pixel.
QueuedEvent pointer(std::int32_t kind, int pictureX, int pictureY, int button = -1) {
    // Aims at the middle of the picture pixel: pixel 10 covers CSS pixels 20 and 21, so its middle
    // lies at 21 = 2 * 10 + 1. Half a picture pixel of room on both sides keeps rounding from
    // moving the result to a neighbour. The box size travels with every event, and the button
    // stays -1 for a plain move.
    return {kind, {(2 * pictureX + 1) * u, (2 * pictureY + 1) * u, 1280 * u, 960 * u, button}, "", ""};
}
QueuedEvent key(std::string name, std::string code, bool alt = false) {
    return {pageEventKey, {alt ? 1 : 0, 0}, std::move(name), std::move(code)};
}

class WebBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to come first: openScreen below gets its answer from page.video, and events or
        // counts of the test before must not leak in.
        page = FakePage{};
        ASSERT_TRUE(backend.startVideo());
        ASSERT_TRUE(backend.openScreen());
    }

    WebBackend backend;
    Recorder sink;
};

TEST_F(WebBackendTest, DeliversUpToTheFirstButtonChangeAndKeepsTheRest) {
    // The press at 270,180 is not where the last move ended, so the backend reports a move there
    // before the press. The release at 300,180 follows a move to that same place and gets no move
    // of its own.
    page.queue = {pointer(pageEventMove, 10, 20),         pointer(pageEventPress, 270, 180, 0),
                  pointer(pageEventMove, 300, 180),       key("y", "KeyY"),
                  pointer(pageEventRelease, 300, 180, 0), pointer(pageEventPress, 300, 180, 2)};
    backend.waitForInput(sink, std::chrono::milliseconds{50});
    EXPECT_EQ(sink.take(), (std::vector<std::string>{"move 10,20", "move 270,180", "press left"}));
    // Two of the six events have been taken; the other four still wait in the page's queue.
    EXPECT_TRUE(backend.inputPending());
    backend.waitForInput(sink, std::chrono::milliseconds{10});
    EXPECT_EQ(sink.take(), (std::vector<std::string>{"move 300,180", "key y", "release left"}));
    backend.waitForInput(sink, std::chrono::milliseconds{10});
    EXPECT_EQ(sink.take(), (std::vector<std::string>{"press right"})); // same place: no move
    EXPECT_TRUE(page.waits.empty());                                   // input was waiting each time
    // The queue is empty now, so this call does reach page_wait, with the 10 ms it was given.
    backend.waitForInput(sink, std::chrono::milliseconds{10});
    EXPECT_EQ(page.waits, std::vector<int>{10});
    EXPECT_TRUE(sink.take().empty());
    backend.waitForInput(sink, untilInput);
    EXPECT_EQ(page.waits, (std::vector<int>{10, -1})) << "a wait until input sets no timer";
    EXPECT_TRUE(backend.wakesOnEveryInput());
}

TEST_F(WebBackendTest, AFocusLossEndsTheDeliveryAndOtherButtonsAreNotTheMouses) {
    // Button 3 yields no press and doesn't end the delivery either: the middle button's press
    // behind it arrives in the same wait.
    page.queue = {key("a", "KeyA"),
                  {pageEventFocusLost, {}, "", ""},
                  pointer(pageEventPress, 5, 5, 3),
                  pointer(pageEventPress, 5, 5, 1)};
    backend.waitForInput(sink, std::chrono::milliseconds{50});
    EXPECT_EQ(sink.take(), (std::vector<std::string>{"key a", "focus lost"}));
    backend.waitForInput(sink, std::chrono::milliseconds{50});
    EXPECT_EQ(sink.take(), (std::vector<std::string>{"move 5,5", "press middle"})); // button 3 (back) skipped
}

TEST_F(WebBackendTest, KeysGoThroughTheSharedTableAndFullScreenStaysThePages) {
    // Keys don't end a delivery, so one wait takes all six. F11 and Alt+Enter become the two full
    // screen toggles and never reach the sink, which leaves four keys. Alt+O and the up arrow
    // arrive as extended keys, scan codes 24 and 72.
    page.queue = {key("o", "KeyO", true),      key("Escape", "Escape"),   key("F11", "F11"),
                  key("Enter", "Enter", true), key("ArrowUp", "ArrowUp"), key(" ", "Space")};
    backend.waitForInput(sink, std::chrono::milliseconds{50});
    EXPECT_EQ(sink.take(), (std::vector<std::string>{"key scan 24", "key \x1b", "key scan 72", "key  "}));
    EXPECT_EQ(page.fullScreenToggles, 2);
}

TEST_F(WebBackendTest, FramesGoToThePageAsRgbaInEightBits) {
    std::vector<std::uint8_t> pixels(640 * 480, 0);
    // The second and the very last pixel are set, so a wrong step between pixels or a frame cut
    // short shows up.
    pixels[1] = 5;
    pixels[640 * 480 - 1] = 15;
    Palette palette{};
    palette[5] = {37, 22, 3};
    // Palette parts run to 63, and 63 has to come out as the full 255. The fourth byte is 255 for
    // each pixel checked, black included.
    palette[15] = {63, 63, 63};
    backend.present(FrameView{pixels, palette}, true);
    ASSERT_EQ(page.presents, 1);
    EXPECT_TRUE(page.lastPointerVisible);
    // Four bytes per pixel, returned as int so that a failed comparison prints numbers and not
    // characters.
    const auto rgba = [](std::size_t pixel) {
        return std::vector<int>(page.lastFrame.begin() + static_cast<long>(pixel * 4),
                                page.lastFrame.begin() + static_cast<long>(pixel * 4 + 4));
    };
    EXPECT_EQ(rgba(0), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(rgba(1), (std::vector<int>{eightBits(37), eightBits(22), eightBits(3), 255}));
    EXPECT_EQ(rgba(640 * 480 - 1), (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(WebBackendTest, TheScreensCharactersGoToThePageOnlyWhenTheyChange) {
    std::vector<std::uint8_t> pixels(640 * 480, 0);
    Palette palette{};
    std::string text(30 * 80, ' ');
    text.replace(0, 4, "Desk");
    // Index 80 * 20 + 45 is row 21, column 46, counted from 1, which is why 45 blanks stand before
    // the omega in the expected text.
    text[80 * 20 + 45] = static_cast<char>(234); // code page 437 omega
    backend.present(FrameView{pixels, palette, text}, true);
    ASSERT_EQ(page.screenTexts.size(), 1u);
    std::string expected = "Desk\n";
    // Blanks at the end of a row are cut and those in front of a character stay. Empty rows keep
    // their line end, so the text has 30 of them.
    for (int row = 2; row <= 30; ++row) expected += row == 21 ? std::string(45, ' ') + "Ω\n" : "\n";
    EXPECT_EQ(page.screenTexts[0], expected);
    backend.present(FrameView{pixels, palette, text}, false); // the pointer only
    EXPECT_EQ(page.screenTexts.size(), 1u);
    // One changed character is enough for a second page_text call, and the text starts again from
    // the first row.
    text[0] = 'd';
    backend.present(FrameView{pixels, palette, text}, false);
    ASSERT_EQ(page.screenTexts.size(), 2u);
    EXPECT_EQ(page.screenTexts[1].substr(0, 5), "desk\n");
    EXPECT_TRUE(page.facts.empty()) << "no facts, none sent";
}

TEST_F(WebBackendTest, TheScreensFactsGoToThePageAsJsonOnlyWhenTheyChange) {
    std::vector<std::uint8_t> pixels(640 * 480, 0);
    Palette palette{};
    ScreenFacts facts;
    facts.menu = "Options";
    // The quotes must be escaped for JSON and the character turned into UTF-8. The cell becomes
    // the pixel in its middle: row 3, column 12 gives x = 11 * 8 + 4 = 92 and y = 2 * 16 + 8 = 40.
    facts.items = {{"Info", {2, 12}}, {"Say \"\x82\"", {3, 12}}}; // a quote and code page 437's e acute
    facts.value = "290.00";
    // The other three bands stay empty but are sent all the same, so a band keeps its place in the
    // array. Their x 4, y 8 is the middle of the cell in row 1, column 1.
    facts.bands[0] = {"2", "RED", {12, 28}};
    backend.present(FrameView{pixels, palette, {}, &facts}, true);
    ASSERT_EQ(page.facts.size(), 1u);
    EXPECT_EQ(page.facts[0],
              R"({"shown":"","shownRows":[0,0],"menu":"Options","items":[{"text":"Info","x":92,"y":24},)"
              R"({"text":"Say \"é\"","x":92,"y":40}],"value":"290.00","bands":[{"value":"2","colour":"RED",)"
              R"("x":220,"y":184},{"value":"","colour":"","x":4,"y":8},{"value":"","colour":"","x":4,"y":8},)"
              R"({"value":"","colour":"","x":4,"y":8}]})");
    backend.present(FrameView{pixels, palette, {}, &facts}, false);
    EXPECT_EQ(page.facts.size(), 1u);
    // The same object is changed in place and passed by the same address, so the backend must
    // compare contents; comparing the pointer would miss this.
    facts.shown = "Quit";
    backend.present(FrameView{pixels, palette, {}, &facts}, false);
    ASSERT_EQ(page.facts.size(), 2u);
    EXPECT_EQ(page.facts[1].substr(0, 16), R"({"shown":"Quit",)");
}

TEST(WebBackendLifeTest, PointerInputWaitsForTheScreenAndTheEndIsReported) {
    // There is no fixture here to do the reset, because the test needs a backend whose screen is
    // not open yet.
    page = FakePage{};
    {
        WebBackend backend;
        Recorder sink;
        // The press is dropped and doesn't end the delivery, or the key behind it would not arrive
        // in this wait.
        page.queue = {pointer(pageEventPress, 1, 1, 0), key("x", "KeyX")};
        backend.waitForInput(sink, std::chrono::milliseconds{50});
        EXPECT_EQ(sink.take(), (std::vector<std::string>{"key x"})); // no screen yet: no pointer
        ASSERT_TRUE(backend.openScreen());
        backend.terminal().write("text");
        EXPECT_EQ(page.text, "text");
        backend.terminal().clear();
        EXPECT_EQ(page.text, "");
        backend.closeScreen();
        EXPECT_EQ(page.screenCloses, 1);
        std::vector<std::uint8_t> pixels(640 * 480, 1);
        Palette palette{};
        backend.present(FrameView{pixels, palette}, false); // no screen: nothing shown
        EXPECT_EQ(page.presents, 0);
        // Closing the screen is not the end of the program: the page hears of that when the
        // backend is destroyed at the brace below, and exactly once.
        EXPECT_EQ(page.ends, 0);
    }
    EXPECT_EQ(page.ends, 1);
}

} // namespace
} // namespace ohm
