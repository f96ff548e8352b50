// The program's side of the page: each function hands its work to the page object that
// web/program/lifecycle.js gives the module as `page`. Only page_wait suspends the program (Asyncify); the
// page's listeners only queue input, so nothing runs the program while it is suspended.
mergeInto(LibraryManager.library, {
  page_has_pointer: function () { return Module['page'].hasPointer() ? 1 : 0; },
  page_start_video: function () { return Module['page'].startVideo() ? 1 : 0; },
  page_open_screen: function () { return Module['page'].openScreen() ? 1 : 0; },
  page_close_screen: function () { Module['page'].closeScreen(); },
  page_present: function (rgba, pointerVisible) {
    Module['page'].present(HEAPU8, rgba, pointerVisible !== 0);
  },
  page_toggle_fullscreen: function () { Module['page'].toggleFullscreen(); },
  page_pending: function () { return Module['page'].pending(); },
  // The sizes come from the program (PageBridge.h), so nothing here repeats them.
  page_next_event: function (fields, fieldCount, key, code, textSize) {
    var event = Module['page'].nextEvent();
    if (!event) return 0;
    var values = event.fields || [];
    for (var i = 0; i < fieldCount; ++i) HEAP32[(fields >> 2) + i] = values[i] | 0;
    stringToUTF8(event.key || '', key, textSize);
    stringToUTF8(event.code || '', code, textSize);
    return event.kind;
  },
  page_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].wait(milliseconds, function () { wakeUp(0); });
    });
  },
  page_write: function (utf8, length) { Module['page'].write(UTF8ToString(utf8, length)); },
  page_text: function (utf8, length) { Module['page'].text(UTF8ToString(utf8, length)); },
  page_clear_text: function () { Module['page'].clearText(); },
  page_facts: function (utf8, length) { Module['page'].facts(JSON.parse(UTF8ToString(utf8, length))); },
  page_ended: function () { Module['page'].ended(); },
});
