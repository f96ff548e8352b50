// The workbench beside the program: reading a code of 3 to 6 bands, the colours of a value and
// the preferred series, answered by the companion module (ohmcompanion.js/.wasm), which runs the
// command line's own code: the page passes a command's words with --json and shows the facts
// of the JSON it returns, or the command line's one-line refusal. Nothing here decides what a
// code or a value means. The module is loaded after the program's first picture.
//
// It also reads SMD markings (smd) and finds the ways to make a value from two or three parts of
// a series or of the user's own list (combine); that search runs in a worker
// (companion.js), so the page stays responsive while it runs.
//
// The state of the sections lives in the URL's fragment:
//   #read=ye-vt-rd-gd&find=4k7&bands=5&tolerance=bn&tempco=rd&series=4k8&in=E24&smd=01C
//   &combine=4k8&of=E12&parts=2 (or &from=1k,2k2,4k7 for a list of values)
// A fragment that does not fit (unknown colours, a colour where its band cannot take it, too
// long) is ignored, and the defaults are shown.

import { startCompanion } from './companion.js';

const svgNamespace = 'http://www.w3.org/2000/svg';
const maxFragment = 8192;
const maxValue = 64;
const maxList = 4000; // a list of values for combine's --from

// ---- The companion module. ----

function firstFrameDrawn() {
  // The program's first frame sets a performance mark; a program that never draws ends.
  const done = () => performance.getEntriesByName('ohm-first-frame').length > 0 || document.documentElement.dataset.state === 'ended';
  return new Promise((resolve) => {
    if (done()) return resolve();
    const timer = setInterval(() => {
      if (!done()) return;
      clearInterval(timer);
      resolve();
    }, 50);
  });
}

async function loadCompanion() {
  await firstFrameDrawn();
  return startCompanion();
}

// The line the command line prints for a refusal: under --json it is an object whose message
// follows "ohmchromatix: " in the plain line.
function refusalLine(error, status) {
  try {
    const { message } = JSON.parse(error);
    if (typeof message === 'string') return `ohmchromatix: ${message}`;
  } catch {
    // Not JSON: shown as it came.
  }
  return error.trim() || `ohmchromatix: status ${status}`;
}

// Which of a code's two readings is the likelier, as the command line judges it.
function likelierText({ likelier, likelier_by: by, value, other_reading: other }) {
  if (!likelier) return `Which end is which cannot be told: ${value.text} and ${other.value.text} are both in their series, or neither is.`;
  const [chosen, rest] = likelier === 'reading' ? [value.text, other.value.text] : [other.value.text, value.text];
  const why = by === 'black_first_figure' ? 'no part starts with a black figure'
    : `only ${chosen} is in the series its tolerance implies`;
  return `Likelier: ${chosen} rather than ${rest}, since ${why}.`;
}

// A command's JSON, or its refusal: { facts } or { refusal }.
function ask(companion, words) {
  return answerFor(words, companion.run([...words, '--json']));
}

// The facts or the refusal in the outcome of `words` run with --json.
function answerFor(words, { status, output, error }) {
  if (status !== 0) return { refusal: refusalLine(error, status) };
  try {
    const facts = JSON.parse(output);
    if (facts && facts.command === words[0]) return { facts };
  } catch {
    // Not JSON: a word the command line took as something other than a value (--help).
  }
  return { refusal: `ohmchromatix: ${words[0]}: '${words[1]}' is not a value` };
}

// Runs commands in a worker (companion.js started as one), one at a time: a newer search
// supersedes one still running, whose worker is stopped (its answer is no longer wanted) and
// replaced. The promise gives the outcome, or null for a superseded search; its `via` says who
// answered: "worker", or "page" where no worker could start and the module here answered.
function workerRunner(companion) {
  let worker = null;
  let usable = typeof Worker === 'function';
  let running = null; // { id, words, resolve }
  let lastId = 0;
  const finish = (outcome) => {
    const { resolve } = running;
    running = null;
    resolve(outcome);
  };
  // The worker could not load its script or the module: this thread answers from now on.
  const fallBack = () => {
    usable = false;
    worker?.terminate();
    worker = null;
    if (running) finish({ ...companion.run(running.words), via: 'page' });
  };
  function spawn() {
    worker = new Worker(new URL('./companion.js', import.meta.url), { type: 'module' });
    worker.addEventListener('message', ({ data }) => {
      if (!running || data.id !== running.id) return;
      if (data.failed) fallBack();
      else finish({ status: data.status, output: data.output, error: data.error, via: 'worker' });
    });
    worker.addEventListener('error', fallBack);
  }
  return (words) => new Promise((resolve) => {
    if (running) {
      finish(null);
      worker?.terminate();
      worker = null;
    }
    running = { id: ++lastId, words, resolve };
    if (usable && !worker) {
      try {
        spawn();
      } catch {
        usable = false;
      }
    }
    if (!usable) return finish({ ...companion.run(words), via: 'page' });
    worker.postMessage({ id: running.id, words });
  });
}

// ---- Colours and bands. ----

// A multiplier as the page writes it: ×0.01, ×100, ×4.7 k.
function multiplierText(exponent) {
  if (exponent < 0) return `×${(10 ** exponent).toFixed(-exponent)}`;
  const prefixes = ['', ' k', ' M', ' G'];
  return `×${10 ** (exponent % 3)}${prefixes[Math.floor(exponent / 3)]}`;
}

// What a colour stands for in a band of the given role, or null where it cannot be that band.
function meaning(colour, role) {
  if (role.endsWith('figure')) return colour.figure === null ? null : String(colour.figure);
  if (role === 'multiplier') return colour.multiplier_exponent === null ? null : multiplierText(colour.multiplier_exponent);
  if (role === 'tolerance') return colour.tolerance;
  if (role === 'temperature coefficient') return colour.ppm_per_kelvin === null ? null : `${colour.ppm_per_kelvin} ppm/K`;
  return null;
}

// The body and band colours of the drawing (IEC colours, as on real parts).
const paint = {
  black: '#000000', brown: '#7b3f00', red: '#d0161e', orange: '#f27b12', yellow: '#f7d415',
  green: '#159b3c', blue: '#1f4fd1', violet: '#7d2fb8', grey: '#8c8c8c', white: '#ffffff',
  gold: '#c9a227', silver: '#c0c0c8', pink: '#f59ab5',
};

// ---- The page's parts. ----

const byId = (id) => document.getElementById(id);

function element(name, attributes = {}, ...children) {
  const made = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  for (const child of children) made.append(child);
  return made;
}

function svgElement(name, attributes = {}) {
  const made = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  return made;
}

// A list of terms and their descriptions.
function factList(pairs) {
  const list = element('dl');
  for (const [term, description] of pairs) list.append(element('dt', {}, term), element('dd', {}, description));
  return list;
}

function refusalText(refusal) {
  return element('p', { class: 'error', role: 'alert' }, refusal);
}

// The resistor drawn with its bands (colour names), each labelled under it with its code and
// what it stands for; its title names the colours for assistive technology. `mirrored`: the
// code is read from the right end, so its tolerance band stands apart on the left.
function drawResistor(svg, bands, table, mirrored = false) {
  // A code read from the other end is drawn as the bands were given.
  if (mirrored) bands = [...bands].reverse();
  const labelId = svg.getAttribute('aria-labelledby');
  const title = svgElement('title', { id: labelId });
  title.textContent = bands.length ? `Resistor with ${bands.length} bands: ${bands.map((band) => band.colour).join(', ')}` : 'Resistor';
  if (mirrored) title.textContent += ', read from the other end';
  const parts = [title];
  parts.push(svgElement('line', { x1: 0, y1: 50, x2: 400, y2: 50, class: 'lead' }));
  parts.push(svgElement('rect', { x: 50, y: 20, width: 300, height: 60, rx: 22, class: 'body' }));
  // Figures and multiplier grouped from the left, tolerance and tempco apart on the right.
  const count = bands.length;
  const figures = count <= 4 ? 2 : 3;
  const step = count <= 4 ? 46 : 40;
  bands.forEach((band, index) => {
    const reading = mirrored ? count - 1 - index : index;
    // A single band (a zero-ohm link) sits in the middle.
    const x0 = count === 1 ? 200 : reading > figures && count >= 4 ? 312 - (count - 1 - reading) * step : 84 + reading * step;
    const x = mirrored ? 400 - x0 : x0;
    const colour = table.get(band.colour);
    parts.push(svgElement('rect', { x: x - 9, y: 20, width: 18, height: 60, fill: paint[band.colour] || '#888', class: 'band' }));
    const code = svgElement('text', { x, y: 104, class: 'band-code' });
    code.textContent = colour ? colour.code : '?';
    const says = svgElement('text', { x, y: 122 + (count >= 5 ? (index % 2) * 18 : 0), class: 'band-meaning' });
    says.textContent = band.says || '';
    parts.push(code, says);
  });
  svg.replaceChildren(...parts);
}

// ---- State in the URL. ----

function fragmentParameters() {
  const hash = location.hash.slice(1);
  if (hash.length > maxFragment) return new URLSearchParams();
  try {
    return new URLSearchParams(hash);
  } catch {
    return new URLSearchParams();
  }
}

// A value from the fragment: kept when short and printable, else none.
function fragmentValue(parameters, name) {
  const value = parameters.get(name);
  if (value === null || value.length > maxValue || /[\u0000-\u001f\u007f<>]/.test(value)) return null;
  return value;
}

// A list of values from the fragment: printable but for line breaks and tabs, else none.
function fragmentList(parameters, name) {
  const value = parameters.get(name);
  if (value === null || value.length > maxList || /[\u0000-\u0008\u000b\u000c\u000e-\u001f\u007f<>]/.test(value)) return null;
  return value;
}

// ---- The workbench. ----

function start(companion) {
  const colourTable = companion.colourTable();
  const colours = colourTable.colours;
  const byName = new Map(colours.map((colour) => [colour.name, colour]));
  const byCode = new Map(colours.map((colour) => [colour.code.toLowerCase(), colour]));
  const roles = colourTable.roles;

  const readCount = byId('read-count');
  const readBands = byId('read-bands');
  const readAnswer = byId('read-answer');
  const readDrawing = byId('read-drawing');
  const findForm = byId('find-form');
  const findValue = byId('find-value');
  const findBands = byId('find-bands');
  const findTolerance = byId('find-tolerance');
  const findTempco = byId('find-tempco');
  const findError = byId('find-error');
  const findAnswer = byId('find-answer');
  const findDrawing = byId('find-drawing');
  const seriesForm = byId('series-form');
  const seriesValue = byId('series-value');
  const seriesName = byId('series-name');
  const seriesError = byId('series-error');
  const seriesAnswer = byId('series-answer');
  const smdForm = byId('smd-form');
  const smdCode = byId('smd-code');
  const smdError = byId('smd-error');
  const smdAnswer = byId('smd-answer');
  const combineForm = byId('combine-form');
  const combineValue = byId('combine-value');
  const combineError = byId('combine-error');
  const combineUseSeries = byId('combine-use-series');
  const combineUseList = byId('combine-use-list');
  const combineSeries = byId('combine-series');
  const combineList = byId('combine-list');
  const combineListError = byId('combine-list-error');
  const combineParts = byId('combine-parts');
  const combineCount = byId('combine-count');
  const combineAnswer = byId('combine-answer');
  const combineBusy = byId('combine-busy');
  const search = workerRunner(companion);

  for (const colour of colours) {
    if (colour.tolerance !== null) findTolerance.append(element('option', { value: colour.code.toLowerCase() }, `${colour.name}, ${colour.code}: ${colour.tolerance}`));
  }
  findTolerance.append(element('option', { value: 'none' }, 'No band, ±20 % (3 bands)'));
  for (const colour of colours) {
    if (colour.ppm_per_kelvin !== null) findTempco.append(element('option', { value: colour.code.toLowerCase() }, `${colour.name}, ${colour.code}: ${colour.ppm_per_kelvin} ppm/K`));
  }

  // The colours a band can hold: those its role takes, then those that only a reading from the
  // other end gives it (the command line reads such a code backwards, with a note).
  function bandOptions(count, position) {
    const role = roles[count][position];
    const mirrored = roles[count][count - 1 - position];
    const options = [];
    for (const colour of colours) {
      const here = meaning(colour, role);
      if (here !== null) options.push([colour, `${colour.name}, ${colour.code}: ${here}`]);
    }
    for (const colour of colours) {
      const there = meaning(colour, mirrored);
      if (meaning(colour, role) === null && there !== null) options.push([colour, `${colour.name}, ${colour.code}: ${there}, read from the other end`]);
    }
    return options;
  }

  const defaultCode = ['yellow', 'violet', 'red', 'gold'];
  const fillerColours = ['brown', 'black', 'black', 'brown', 'brown', 'brown'];

  function bandSelects() {
    return [...readBands.querySelectorAll('select')];
  }

  // The band selects for `code` (colour names, one a band).
  function buildBands(code) {
    const count = code.length;
    const rows = [];
    for (let position = 0; position < count; ++position) {
      const id = `read-band-${position + 1}`;
      const select = element('select', { id });
      for (const [colour, text] of bandOptions(count, position)) select.append(element('option', { value: colour.name }, text));
      select.value = code[position];
      const label = element('label', { for: id }, `Band ${position + 1}: ${roles[count][position]}`);
      rows.push(element('p', { class: 'field' }, label, select));
    }
    readBands.replaceChildren(readBands.querySelector('legend'), ...rows);
    readCount.value = String(count);
  }

  // A code that fits the selects of its band count, or null.
  function fittingCode(code) {
    if (code.length < 3 || code.length > 6) return null;
    for (let position = 0; position < code.length; ++position) {
      if (!bandOptions(code.length, position).some(([colour]) => colour.name === code[position])) return null;
    }
    return code;
  }

  // The facts decode and encode share: value, tolerance, range and the tempco if any.
  function valueFacts(facts) {
    const pairs = [
      ['Value', facts.value.text],
      ['Tolerance', facts.tolerance.text],
      ['Range', `${facts.range.low.text} to ${facts.range.high.text}`],
    ];
    if (facts.temperature_coefficient) pairs.push(['Temperature coefficient', facts.temperature_coefficient.text]);
    return pairs;
  }

  // The bands of an answer in reading order, each with what it stands for there.
  function readingBands(facts) {
    const count = facts.colours.length;
    // A zero-ohm link's single black band has no role among the band counts.
    if (facts.zero_ohm_link) return facts.colours.map((name) => ({ colour: name, says: facts.value.text }));
    return facts.colours.map((name, position) => ({
      colour: name,
      says: meaning(byName.get(name), roles[count][position]) ?? '',
    }));
  }

  function showRead() {
    const words = ['decode', ...bandSelects().map((select) => select.value)];
    const { facts, refusal } = ask(companion, words);
    if (refusal) {
      readAnswer.replaceChildren(refusalText(refusal));
      drawResistor(readDrawing, [], byName);
      return;
    }
    const pairs = valueFacts(facts);
    const series = ask(companion, ['series', String(facts.value.ohms)]);
    if (series.facts) pairs.push(['In the series', series.facts.member_of.length ? series.facts.member_of.join(', ') : 'none of E3 to E192']);
    const parts = [];
    if (facts.read_backwards) parts.push(element('p', { class: 'note' }, `Read from the other end: ${facts.colours.join(', ')}.`));
    parts.push(factList(pairs));
    const other = facts.other_reading;
    if (other) {
      parts.push(element('p', { class: 'note' },
        `From the other end (${other.colours.join(', ')}) it reads ${other.value.text} ${other.tolerance.text}, ` +
        `range ${other.range.low.text} to ${other.range.high.text}.`));
      parts.push(element('p', { class: 'note' }, likelierText(facts)));
    }
    readAnswer.replaceChildren(...parts);
    // Drawn as the bands were given, each labelled with what it stands for in the reading.
    drawResistor(readDrawing, readingBands(facts), byName, facts.read_backwards);
  }

  // A field's own hint (its aria-describedby in the page) stays; the message joins it.
  function setInvalid(field, error, refusal) {
    field.dataset.hint ??= field.getAttribute('aria-describedby') ?? '';
    if (refusal) {
      error.textContent = refusal;
      error.hidden = false;
      field.setAttribute('aria-invalid', 'true');
      field.setAttribute('aria-describedby', [field.dataset.hint, error.id].filter(Boolean).join(' '));
    } else {
      error.textContent = '';
      error.hidden = true;
      field.removeAttribute('aria-invalid');
      if (field.dataset.hint) field.setAttribute('aria-describedby', field.dataset.hint);
      else field.removeAttribute('aria-describedby');
    }
  }

  function neighbours(entry) {
    const around = [];
    if (entry.below) around.push(`next below ${entry.below.text}`);
    if (entry.above) around.push(`next above ${entry.above.text}`);
    return around.join(', ');
  }

  // Returns false when the value is refused: then only the field and its message change.
  function showFind() {
    const words = ['encode', findValue.value.trim()];
    if (findBands.value) words.push('--bands', findBands.value);
    if (findTolerance.value) words.push('--tolerance', findTolerance.value);
    if (findTempco.value) words.push('--tempco', findTempco.value);
    const { facts, refusal } = ask(companion, words);
    setInvalid(findValue, findError, refusal);
    if (refusal) return false;
    const bandList = element('ol', { class: 'bands' });
    for (const band of facts.bands) {
      const colour = byName.get(band.colour);
      // The command line's plain-text "x100" and "x10^6" as the rest of the page writes them.
      const meaningText = band.meaning
        .replace(/multiplier x10\^(\d)/, (_, exponent) => `multiplier ${multiplierText(Number(exponent))}`)
        .replace(/multiplier x/, 'multiplier ×');
      bandList.append(element('li', {}, `${band.colour} (${colour ? colour.code : '?'}): ${meaningText}`));
    }
    const pairs = valueFacts(facts);
    const series = facts.series;
    pairs.push([`Series ${series.name}`, series.member ? 'a member' : `not a member; ${neighbours(series)}`]);
    findAnswer.replaceChildren(element('p', {}, `The bands, from the left end:`), bandList, factList(pairs));
    drawResistor(findDrawing, readingBands(facts), byName);
    return true;
  }

  function showSeries() {
    const words = ['series', seriesValue.value.trim()];
    if (seriesName.value) words.push('--series', seriesName.value);
    const { facts, refusal } = ask(companion, words);
    setInvalid(seriesValue, seriesError, refusal);
    if (refusal) return false;
    const table = element('table');
    table.append(element('caption', {}, `${facts.value.text}: ${facts.member_of.length ? `a member of ${facts.member_of.join(', ')}` : 'a member of none'}`));
    const head = element('tr', {}, element('th', { scope: 'col' }, 'Series'), element('th', { scope: 'col' }, 'Member'),
      element('th', { scope: 'col' }, 'Next below'), element('th', { scope: 'col' }, 'Next above'));
    table.append(element('thead', {}, head));
    const body = element('tbody');
    for (const entry of facts.series) {
      body.append(element('tr', {}, element('th', { scope: 'row' }, entry.name), element('td', {}, entry.member ? 'yes' : 'no'),
        element('td', {}, entry.below ? entry.below.text : '—'), element('td', {}, entry.above ? entry.above.text : '—')));
    }
    table.append(body);
    seriesAnswer.replaceChildren(table);
    return true;
  }

  // ---- SMD marking. ----

  // A value's bands as encode gives them with the tolerance a marking states (or the usual
  // one), drawn into a new small drawing; null where no colour code carries the value.
  function drawnValue(ohms, tolerance, id) {
    const words = ohms === 0 ? ['decode', 'black'] : ['encode', String(ohms)];
    if (ohms !== 0 && tolerance) words.push('--tolerance', `${tolerance.percent}%`);
    const { facts } = ask(companion, words);
    if (!facts) return null;
    const svg = svgElement('svg', { id, class: 'drawing', viewBox: '0 0 400 150', role: 'img', 'aria-labelledby': `${id}-label` });
    drawResistor(svg, readingBands(facts), byName);
    return { svg, colours: facts.colours, tolerance: facts.tolerance };
  }

  // Returns false when the code is refused: then only the field and its message change.
  function showSmd() {
    const code = smdCode.value.trim();
    const { facts, refusal } = ask(companion, ['smd', code]);
    setInvalid(smdCode, smdError, refusal);
    if (refusal) return false;
    const parts = [];
    if (facts.ambiguous) parts.push(element('p', { class: 'note' }, `Two schemes read ${facts.code} differently; the code alone does not tell which.`));
    facts.readings.forEach((reading, index) => {
      const pairs = [['Value', reading.zero_ohm_link ? `${reading.value.text}, a zero-ohm link` : reading.value.text]];
      if (!reading.zero_ohm_link) pairs.push(['Tolerance', reading.tolerance ? reading.tolerance.text : 'not stated']);
      if (reading.range) pairs.push(['Range', `${reading.range.low.text} to ${reading.range.high.text}`]);
      const drawn = drawnValue(reading.value.ohms, reading.tolerance, `smd-drawing-${index + 1}`);
      // The bands' tolerance is the marking's, or the usual one for the bands where it states none.
      const bandsText = !drawn ? 'no colour code carries this value'
        : drawn.tolerance ? `${drawn.colours.join(', ')} (${drawn.tolerance.text})` : drawn.colours.join(', ');
      pairs.push(['Colour bands', bandsText]);
      const heading = element('h4', {}, facts.readings.length > 1 ? `Read as ${reading.scheme}: ${reading.value.text}` : `${reading.scheme}: ${reading.value.text}`);
      const reads = element('div', { class: 'reading' }, heading, factList(pairs));
      if (drawn) reads.append(drawn.svg);
      parts.push(reads);
    });
    smdAnswer.replaceChildren(...parts);
    return true;
  }

  // ---- Make a value. ----

  // The parts of a way in words: "4.7 kΩ in series with 100 Ω".
  function arrangementWords(way) {
    const [a, b, c] = way.parts.map((part) => part.value.text);
    switch (way.arrangement) {
      case 'single': return `${a} alone`;
      case 'series': return `${a} in series with ${b}`;
      case 'parallel': return `${a} in parallel with ${b}`;
      case 'series_of_3': return `${a}, ${b} and ${c} in series`;
      case 'parallel_of_3': return `${a}, ${b} and ${c} in parallel`;
      case 'series_in_parallel': return `${a} in series with ${b}, the pair in parallel with ${c}`;
      case 'parallel_in_series': return `${a} in parallel with ${b}, the pair in series with ${c}`;
      default: return way.formula;
    }
  }

  function combineWords() {
    const words = ['combine', combineValue.value.trim()];
    if (combineUseList.checked) words.push('--from', combineList.value);
    else words.push('--series', combineSeries.value);
    words.push('--parts', combineParts.value, '--count', combineCount.value);
    return words;
  }

  function showWays(facts) {
    const ways = element('ol', { class: 'ways' });
    facts.ways.forEach((way, index) => {
      const about = (exact) => (exact ? '' : '≈ ');
      const parts = element('ul', { class: 'parts' });
      way.parts.forEach((part, partIndex) => {
        const item = element('li', {}, `${part.value.text}: ${part.colours ? part.colours.join(', ') : 'no colour code carries it'}`);
        if (part.colours) {
          const id = `combine-drawing-${index + 1}-${partIndex + 1}`;
          const svg = svgElement('svg', { id, class: 'drawing small', viewBox: '0 0 400 112', role: 'img', 'aria-labelledby': `${id}-label` });
          drawResistor(svg, readingBands(part), byName);
          item.append(svg);
        }
        parts.append(item);
      });
      ways.append(element('li', {},
        element('p', { class: 'way' }, arrangementWords(way)),
        element('p', {}, `Makes ${about(way.value.exact)}${way.value.text}, error ${about(way.error.exact)}${way.error.text}`),
        parts));
    });
    const searched = facts.searched;
    const from = searched.source === 'series' ? searched.series : `your ${searched.values} values`;
    const summary = element('p', {}, `${facts.target.text} from ${from}, ${searched.lowest.text} to ${searched.highest.text}, up to ${facts.max_parts} parts:`);
    combineAnswer.replaceChildren(summary, ways);
  }

  // Starts the search; the promise gives false when it was refused, null when a newer search
  // superseded it. A refusal about the list is shown at the list, any other at the value.
  async function showCombine() {
    const words = combineWords();
    combineAnswer.setAttribute('aria-busy', 'true');
    combineBusy.textContent = 'Searching…';
    const outcome = await search([...words, '--json']);
    if (outcome === null) return null;
    combineAnswer.setAttribute('aria-busy', 'false');
    combineBusy.textContent = '';
    const { facts, refusal } = answerFor(words, outcome);
    const aboutList = Boolean(refusal) && refusal.startsWith('ohmchromatix: combine: --from');
    setInvalid(combineList, combineListError, aboutList ? refusal : null);
    setInvalid(combineValue, combineError, aboutList ? null : refusal);
    if (!refusal) showWays(facts);
    combineAnswer.dataset.words = JSON.stringify(words);
    combineAnswer.dataset.via = outcome.via;
    return !refusal;
  }

  // ---- The fragment: written after each change, read at start and on Back/Forward. ----

  let appliedHash = null; // the fragment the sections show

  function codeText() {
    return bandSelects().map((select) => (byName.get(select.value)?.code ?? select.value).toLowerCase()).join('-');
  }

  function fragment() {
    const parameters = new URLSearchParams();
    parameters.set('read', codeText());
    parameters.set('find', findValue.value.trim());
    if (findBands.value) parameters.set('bands', findBands.value);
    if (findTolerance.value) parameters.set('tolerance', findTolerance.value);
    if (findTempco.value) parameters.set('tempco', findTempco.value);
    parameters.set('series', seriesValue.value.trim());
    if (seriesName.value) parameters.set('in', seriesName.value);
    parameters.set('smd', smdCode.value.trim());
    parameters.set('combine', combineValue.value.trim());
    if (combineUseList.checked) parameters.set('from', combineList.value);
    else parameters.set('of', combineSeries.value);
    parameters.set('parts', combineParts.value);
    if (combineCount.value !== '5') parameters.set('count', combineCount.value);
    // Commas as they were typed: #combine=4k8&from=1k,2k2.
    return `#${parameters.toString().replaceAll('%2C', ',')}`;
  }

  function remember() {
    const wanted = fragment();
    if (wanted !== location.hash) history.pushState(null, '', wanted);
    appliedHash = location.hash;
  }

  // An option value of a select, or its default (the first option unless given).
  function choose(select, value, fallback = select.options[0].value) {
    const found = [...select.options].some((option) => option.value === value);
    select.value = found ? value : fallback;
  }

  function applyFragment() {
    // Back to a fragment gives both popstate and hashchange: one answer is enough.
    if (location.hash === appliedHash) return Promise.resolve();
    appliedHash = location.hash;
    const parameters = fragmentParameters();
    const readText = fragmentValue(parameters, 'read');
    const code = readText === null ? null : fittingCode(readText.split('-').map((word) => byCode.get(word.toLowerCase())?.name ?? ''));
    buildBands(code ?? defaultCode);
    findValue.value = fragmentValue(parameters, 'find') ?? '4k7';
    choose(findBands, fragmentValue(parameters, 'bands') ?? '');
    choose(findTolerance, fragmentValue(parameters, 'tolerance') ?? '');
    choose(findTempco, fragmentValue(parameters, 'tempco') ?? '');
    seriesValue.value = fragmentValue(parameters, 'series') ?? '4k8';
    choose(seriesName, fragmentValue(parameters, 'in') ?? '');
    smdCode.value = fragmentValue(parameters, 'smd') ?? '01C';
    combineValue.value = fragmentValue(parameters, 'combine') ?? '4k8';
    const list = fragmentList(parameters, 'from');
    combineList.value = list ?? '1k, 2k2, 4k7, 10k';
    (list === null ? combineUseSeries : combineUseList).checked = true;
    choose(combineSeries, fragmentValue(parameters, 'of'), 'E24');
    choose(combineParts, fragmentValue(parameters, 'parts'), '2');
    choose(combineCount, fragmentValue(parameters, 'count'), '5');
    showRead();
    if (!showFind()) findAnswer.replaceChildren();
    if (!showSeries()) seriesAnswer.replaceChildren();
    if (!showSmd()) smdAnswer.replaceChildren();
    return showCombine().then((shown) => { if (shown === false) combineAnswer.replaceChildren(); });
  }

  // ---- Events. ----

  readCount.addEventListener('change', () => {
    const count = Number(readCount.value);
    const now = bandSelects().map((select) => select.value);
    // Keep the figures and the multiplier where they still fit, fill the rest.
    const code = [];
    for (let position = 0; position < count; ++position) {
      const wanted = now[position] ?? fillerColours[position];
      const options = bandOptions(count, position);
      code.push(options.some(([colour]) => colour.name === wanted) ? wanted : options[0][0].name);
    }
    buildBands(code);
    showRead();
    remember();
  });
  readBands.addEventListener('change', () => {
    showRead();
    remember();
  });
  byId('read-form').addEventListener('submit', (event) => event.preventDefault());
  findForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (showFind()) remember();
  });
  for (const select of [findBands, findTolerance, findTempco]) {
    select.addEventListener('change', () => { if (showFind()) remember(); });
  }
  seriesForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (showSeries()) remember();
  });
  seriesName.addEventListener('change', () => { if (showSeries()) remember(); });
  smdForm.addEventListener('submit', (event) => {
    event.preventDefault();
    if (showSmd()) remember();
  });
  const searchAgain = async () => { if (await showCombine()) remember(); };
  combineForm.addEventListener('submit', (event) => {
    event.preventDefault();
    searchAgain();
  });
  // Choosing a series or typing a list chooses that source too.
  combineSeries.addEventListener('change', () => {
    combineUseSeries.checked = true;
    searchAgain();
  });
  combineList.addEventListener('input', () => { combineUseList.checked = true; });
  for (const control of [combineUseSeries, combineUseList, combineParts, combineCount]) control.addEventListener('change', searchAgain);
  window.addEventListener('popstate', applyFragment);
  window.addEventListener('hashchange', applyFragment);

  // The command line's words in, its outcome out: for the console and the tests.
  window.ohmCompanion = { run: (words) => companion.run(words) };
  applyFragment().then(() => { document.documentElement.dataset.workbench = 'ready'; });
}

loadCompanion().then(start).catch((error) => {
  const answer = byId('read-answer');
  if (answer) answer.replaceChildren(element('p', { class: 'error' }, `The workbench could not start: ${error}`));
  document.documentElement.dataset.workbench = 'failed';
});
