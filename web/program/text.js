// The text mirror and announcements: owns #screen-text, the screen's characters as text (the
// canvas is described by it), and #screen-news, the polite status that says a new reading of
// the main screen once ("2, 9, 0, none: 290.00 Ω"). The reading comes from the program
// (page_caption: the main screen's band values, tolerance colour and value), not from the text.

export function createTextMirror({ screenText, screenNews }) {
  let lastReading = null;
  return {
    show(text) {
      screenText.textContent = text;
    },
    // Each reading the program gives, when it changed; the first of a run is not news.
    announce(reading) {
      if (lastReading !== null && reading !== lastReading) screenNews.textContent = reading;
      lastReading = reading;
    },
    reset() {
      screenText.textContent = '';
      lastReading = null;
    },
  };
}
