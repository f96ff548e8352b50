// The text mirror and announcements: owns #screen-text, the screen's characters as text (the
// canvas is described by it), and #screen-news, the polite status that says a new value on the
// main screen once ("2, 9, 0, none: 290.00 Ω").

// The main screen's reading from its text: the band table's values (figures and multiplier)
// and tolerance colour, and the value line; null on any other screen.
function mainScreenReading(lines) {
  const cells = (name) => {
    const line = lines.find((text) => text.trimStart().startsWith(`${name} `));
    return line ? line.trim().split(/\s{2,}/).slice(1) : null;
  };
  const values = cells('Value');
  const colours = cells('Color');
  const value = lines.find((text) => /^\s*[\d,]+\.\d\d Ω\s*$/.test(text));
  if (!values || !colours || values.length < 4 || colours.length < 4 || !value) return null;
  return `${values.slice(0, 3).join(', ')}, ${colours[3].toLowerCase()}: ${value.trim()}`;
}

export function createTextMirror({ screenText, screenNews }) {
  let lastReading = null;
  return {
    show(text) {
      screenText.textContent = text;
      const reading = mainScreenReading(text.split('\n'));
      if (reading === null) return;
      if (lastReading !== null && reading !== lastReading) screenNews.textContent = reading;
      lastReading = reading;
    },
    reset() {
      screenText.textContent = '';
      lastReading = null;
    },
  };
}
