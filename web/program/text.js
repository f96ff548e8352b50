// The text mirror and announcements: owns #screen-text, the screen's characters as text (the
// canvas is described by it), and #screen-news, the polite status that says, once each, what
// the user's actions change: a new value of the main screen, as a person says it ("Orange,
// white, brown, no tolerance band: 390.00 ohms, ±20%"), once a held button or finger is let
// go; a pull-down opened, with its items; About, Info, Power Rating and the Quit question, with
// their texts. Nothing is said while the page loads. What is shown comes from the program's
// screen facts; the texts are the screen's own.

// How long the value must stay the same before it is said.
const quiet = 300;

const toleranceWords = (text) => text.replace('+/-', '±').replace(/\s+/g, '');

// The main screen's value in words, or null before the program has shown it.
function valueWords({ value, bands }) {
  if (!value) return null;
  const colours = bands.map((band) => band.colour.toLowerCase());
  const tolerance = colours[3] === 'none' ? 'no tolerance band' : colours[3];
  const named = [...colours.slice(0, 3), tolerance].join(', ');
  const spoken = named.charAt(0).toUpperCase() + named.slice(1);
  return `${spoken}: ${value} ohms, ${toleranceWords(bands[3].value)}`;
}

// A screen's own words: its rows that changed when it came, without the lines of its boxes.
function screenWords(lines, before, [top, bottom]) {
  const words = [];
  for (let row = top; row <= bottom; ++row) {
    const line = lines[row - 1] ?? '';
    if (line === (before[row - 1] ?? '')) continue;
    const said = line.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();
    if (said) words.push(said);
  }
  return words.join(' ');
}

export function createTextMirror({ screenText, screenNews, held }) {
  let lines = [];
  let before = []; // the lines before the last change
  let last = null; // the facts last seen
  let valueSaid = null; // the value last said (or first shown)
  let timer = 0;

  function say(words) {
    screenNews.textContent = words;
  }
  // The value is said once it has stayed for a moment and nothing is held.
  function sayValueLater() {
    clearTimeout(timer);
    timer = setTimeout(() => {
      if (held()) return; // said at the release
      const words = last && !last.shown && !last.menu ? valueWords(last) : null;
      if (words && words !== valueSaid) say(words);
      if (words) valueSaid = words;
    }, quiet);
  }

  return {
    show(text) {
      screenText.textContent = text;
      before = lines;
      lines = text.split('\n');
    },
    facts(facts) {
      const previous = last;
      last = facts;
      if (facts.menu && facts.menu !== previous?.menu) {
        say(`${facts.menu} menu: ${facts.items.map((item) => item.text).join(', ')}`);
      } else if (facts.shown && facts.shown !== previous?.shown) {
        say(`${facts.shown}: ${screenWords(lines, before, facts.shownRows)}`);
      } else if (valueSaid === null) {
        valueSaid = valueWords(facts); // the start: nothing said
      } else if (valueWords(facts) !== valueSaid) {
        sayValueLater();
      }
    },
    // A held button or finger was let go.
    released() {
      if (valueSaid !== null) sayValueLater();
    },
    ended() {
      clearTimeout(timer);
      screenText.textContent = 'OhmChromatix has ended: the screen is empty.';
    },
    reset() {
      clearTimeout(timer);
      screenText.textContent = '';
      screenNews.textContent = '';
      lines = [];
      before = [];
      last = null;
      valueSaid = null;
    },
  };
}
