#pragma once

// The functions the page provides to the program (page_bridge.js, linked with --js-library).
// Each one hands its work to the page's own object; page_wait is the only one that waits, as an
// Asyncify import, so the program keeps its blocking loops while the browser goes on running.

#include <cstdint>

extern "C" {

// The page's half of these facts (the event kinds, the places of the fields and the units) is
// generated from this header: tools/web/bridge_constants.mjs writes them into the site's
// bridge_constants.js. Keep each value a plain integer written out.

// Input event kinds, as the page queues them.
enum PageEventKind : std::int32_t {
    pageEventNone = 0,
    pageEventMove = 1,    // fields: x, y, box width, box height
    pageEventPress = 2,   // fields as for a move, then the button number
    pageEventRelease = 3, // the same
    pageEventKey = 4,     // fields: alt, repeat; key and code as UTF-8 texts
    pageEventFocusLost = 5,
};

// Where each value sits in an event's fields.
enum PageEventField : std::int32_t {
    pageFieldX = 0, // a pointer's position in the canvas box
    pageFieldY = 1,
    pageFieldBoxWidth = 2, // the canvas box's size
    pageFieldBoxHeight = 3,
    pageFieldButton = 4, // Pointer Events' button number
    pageFieldAlt = 0,    // a key: 1 with Alt (not AltGr)
    pageFieldRepeat = 1, // 1 for a held key's repeat
};

inline constexpr int pageEventFields = 5;
// Positions and sizes are in 1/64 CSS pixels, so that a box of a fractional CSS size still maps
// each position to the picture pixel drawn under it.
inline constexpr int pageUnitsPerCssPixel = 64;
// The room for a key's `key` and `code` texts, terminating zero included.
inline constexpr int pageTextSize = 64;

bool page_has_pointer();
bool page_start_video();
bool page_open_screen();
void page_close_screen();
// The frame as 640 x 480 RGBA pixels in the program's memory.
void page_present(const std::uint8_t* rgba, bool pointerVisible);
void page_toggle_fullscreen();
// Number of queued input events.
int page_pending();
// Takes the oldest queued event into `fields` (fieldCount of them) and `key` and `code` (textSize
// bytes each, cut short at a character's end) and returns its kind.
std::int32_t page_next_event(std::int32_t* fields, int fieldCount, char* key, char* code, int textSize);
// Returns once input is queued or after `milliseconds`, whichever comes first.
void page_wait(int milliseconds);
void page_write(const char* utf8, int length);
// The characters on the screen: 30 lines of UTF-8, each ended by a newline.
void page_text(const char* utf8, int length);
void page_clear_text();
// What the program says about the screen (ScreenFacts), as a JSON object in UTF-8, only when it
// changed: {"shown", "shownRows": [top, bottom], "menu", "items": [{"text", "x", "y"}],
// "value", "bands": [{"value", "colour", "x", "y"}]}; x and y are the picture pixel where a
// click chooses the item or steps the band.
void page_facts(const char* utf8, int length);
// main() is done: the page shows the ended state.
void page_ended();
}
