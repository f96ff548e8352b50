// The workbench: the same facts as the command line for the same words, refusals where the
// command line refuses, its state in the URL, fragments that do not fit, and the keyboard.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openSession } from './lib/harness.mjs';
import { answerOf, codeOf, commandLine, drawingOf, openWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Words the command line takes, some with a letter outside ASCII, some refused.
const commands = [
  ['decode', 'yellow', 'violet', 'red', 'gold'],
  ['decode', 'gd', 'rd', 'vt', 'ye'],
  ['decode', 'red', 'red', 'pink', 'gold'],
  ['decode', 'pink', 'violet', 'red', 'gold'],
  ['encode', '4.7 kΩ', '--bands', '6', '--tempco', '25'],
  ['encode', '4k75', '--bands', '4'],
  ['encode', '4,700'],
  ['encode', '2G2'],
  ['series', '4k8', '--series', 'E24'],
  ['series', 'Ω'],
  ['smd', '10R'],
  ['smd', '00A'],
  ['combine', '4k8', '--from', '1k 2k2,4K7J', '--parts', '3', '--count', '3'],
  ['combine', '4k8', '--series', 'E6', '--parts', '4'],
  // quiz: the same questions for a seed, and the same verdict and progress, as on the desktop.
  ['quiz', '--seed', '42', '--count', '5', '--bands', 'mixed', '--series', 'E96', '--with', 'tolerance,other-end,hints'],
  ['quiz', '--seed', '42', '--count', '3', '--answer', '1R5'],
  ['quiz', '--seed', '42', '--answer', 'blue', '--progress', '{"version":1,"answered":0,"boxes":{},"reviews":[],"round":{"seed":0,"asked":0,"right":0,"missed":[]}}'],
  ['quiz', '--kind', 'write'],
  ['frobnicate'],
];

test('the module in the page gives the command line\'s outcome for the same words, byte for byte', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  // It was asked for only once the program had drawn its first picture.
  const [firstFrame, companion] = await page.evaluate(() => [
    performance.getEntriesByName('ohm-first-frame')[0].startTime,
    performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('/ohmcompanion.js')).startTime,
  ]);
  assert.ok(companion >= firstFrame, `companion at ${companion} ms, first frame at ${firstFrame} ms`);
  for (const words of commands) {
    const inPage = await page.evaluate(async (w) => (await (await import('./workbench/client.js')).companion).run(w), [...words, '--json']);
    assert.deepEqual(inPage, commandLine([...words, '--json']), words.join(' '));
  }
});

// Codes read in the page, and the JSON of decode for the same colours.
const readCases = [
  { name: 'under 10 Ω, gold multiplier, 3 bands', code: ['red', 'red', 'gold'] },
  { name: 'under 1 Ω, silver multiplier', code: ['brown', 'black', 'silver', 'gold'] },
  { name: 'milliohms, pink multiplier', code: ['red', 'red', 'pink', 'gold'] },
  { name: 'gigaohms, white multiplier', code: ['white', 'white', 'white', 'brown'] },
  { name: 'readable only from the other end', code: ['gold', 'red', 'violet', 'yellow'] },
  { name: 'five bands', code: ['brown', 'black', 'black', 'brown', 'red'] },
  { name: 'readable from both ends, neither likelier', code: ['brown', 'black', 'black', 'brown', 'brown'] },
  { name: 'readable from both ends, the other likelier by the series', code: ['red', 'red', 'black', 'brown', 'brown'] },
  { name: 'three bands starting with black, the other end likelier', code: ['black', 'red', 'red'] },
  { name: 'six bands with a temperature coefficient', code: ['brown', 'black', 'black', 'brown', 'brown', 'red'] },
];

test('Read a resistor: the answer and the drawing say what decode says', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  await openWorkbench(page, url);
  for (const { name, code } of readCases) {
    const hash = `#read=${code.map((colour) => codeOf[colour].toLowerCase()).join('-')}`;
    await openWorkbench(page, url, hash);
    const json = JSON.parse(commandLine(['decode', ...code, '--json']).output);
    const series = JSON.parse(commandLine(['series', String(json.value.ohms), '--json']).output);
    const expected = [
      ['Value', json.value.text],
      ['Tolerance', json.tolerance.text],
      ['Range', `${json.range.low.text} to ${json.range.high.text}`],
      ...(json.temperature_coefficient ? [['Temperature coefficient', json.temperature_coefficient.text]] : []),
      ['In the series', series.member_of.length ? series.member_of.join(', ') : 'none of E3 to E192'],
    ];
    const answer = await answerOf(page, 'read-answer');
    assert.deepEqual(answer.facts, expected, name);
    assert.equal(answer.notes.some((note) => note.startsWith('Read from the other end')), json.read_backwards, `${name}: the note`);
    const other = answer.notes.find((note) => note.startsWith('From the other end'));
    assert.equal(Boolean(other), Boolean(json.other_reading), `${name}: the other reading`);
    if (json.other_reading) {
      assert.ok(other.includes(`${json.other_reading.value.text} ${json.other_reading.tolerance.text}`), `${name}: ${other}`);
      const likelier = answer.notes.find((note) => note.startsWith('Likelier') || note.startsWith('Which end'));
      const chosen = { reading: json.value.text, other_reading: json.other_reading.value.text }[json.likelier];
      assert.ok(json.likelier ? likelier.startsWith(`Likelier: ${chosen} rather`) : likelier.startsWith('Which end'), `${name}: ${likelier}`);
    }
    assert.equal(await page.locator('#read-count').inputValue(), String(code.length), `${name}: band count`);
    // The drawing shows the bands as given, with their codes under them.
    const drawing = await drawingOf(page, 'read-drawing');
    assert.deepEqual(drawing.codes, code.map((colour) => codeOf[colour]), `${name}: drawn codes`);
    assert.equal(drawing.fills.length, code.length, `${name}: drawn bands`);
    // Every band's outline stands out from the body by 3:1 at least, black and gold included.
    const contrasts = await page.locator('#read-drawing').evaluate((svg) => {
      const luminance = (colour) => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
          const c = Number(v) / 255;
          return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const body = luminance(getComputedStyle(svg.querySelector('rect.body')).fill);
      return [...svg.querySelectorAll('rect.band')].map((band) => {
        const style = getComputedStyle(band);
        const edge = luminance(style.stroke);
        return Number.parseFloat(style.strokeWidth) > 0 ? (Math.max(body, edge) + 0.05) / (Math.min(body, edge) + 0.05) : 0;
      });
    });
    assert.ok(contrasts.every((ratio) => ratio >= 3), `${name}: outline contrasts ${contrasts.map((r) => r.toFixed(1))}`);
  }
  assert.deepEqual(errors, []);
});

const findCases = [
  { name: 'four bands by default', hash: '#find=4k7', words: ['4k7'] },
  { name: 'under 1 Ω', hash: '#find=0R47', words: ['0R47'] },
  { name: 'a decimal comma on five bands', hash: '#find=4%2C7k&bands=5', words: ['4,7k', '--bands', '5'] },
  { name: 'gigaohms', hash: '#find=2G2', words: ['2G2'] },
  { name: 'the unit written out', hash: '#find=4.7%20k%CE%A9', words: ['4.7 kΩ'] },
  { name: 'six bands, tolerance and tempco chosen', hash: '#find=4k75&bands=6&tolerance=vt&tempco=rd', words: ['4k75', '--bands', '6', '--tolerance', 'vt', '--tempco', 'rd'] },
  { name: 'not in its series: the neighbours', hash: '#find=4k8&tolerance=bn', words: ['4k8', '--tolerance', 'bn'] },
];

test('Find the colours: the bands and facts that encode gives', async (t) => {
  const { page, url } = await openSession(t, browser);
  for (const { name, hash, words } of findCases) {
    await openWorkbench(page, url, hash);
    const json = JSON.parse(commandLine(['encode', ...words, '--json']).output);
    const answer = await answerOf(page, 'find-answer');
    assert.deepEqual(answer.bands.map((band) => band.split(' ')[0]), json.colours, `${name}: bands`);
    assert.deepEqual(answer.facts[0], ['Value', json.value.text], name);
    assert.deepEqual(answer.facts[1], ['Tolerance', json.tolerance.text], name);
    const seriesLine = answer.facts.at(-1);
    assert.equal(seriesLine[0], `Series ${json.series.name}`, name);
    if (json.series.member) assert.equal(seriesLine[1], 'a member', name);
    else assert.equal(seriesLine[1], `not a member; next below ${json.series.below.text}, next above ${json.series.above.text}`, name);
    const drawing = await drawingOf(page, 'find-drawing');
    assert.deepEqual(drawing.codes, json.colours.map((colour) => codeOf[colour]), `${name}: drawn`);
  }
});

test('Preferred series: membership and neighbours as series gives them', async (t) => {
  const { page, url } = await openSession(t, browser);
  for (const [hash, words] of [['#series=4k8', ['4k8']], ['#series=4k7&in=E24', ['4k7', '--series', 'E24']], ['#series=1G0', ['1G0']]]) {
    await openWorkbench(page, url, hash);
    const json = JSON.parse(commandLine(['series', ...words, '--json']).output);
    const rows = await page.locator('#series-answer tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.children].map((cell) => cell.textContent)));
    assert.deepEqual(rows, json.series.map((entry) => [entry.name, entry.member ? 'yes' : 'no', entry.below?.text ?? '—', entry.above?.text ?? '—']), hash);
  }
});

test('a refused value shows the command line\'s message at its field, and nothing else changes', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url, '#find=4k7&bands=4');
  const others = () => page.evaluate(() => ['read', 'find-answer', 'find-drawing', 'series'].map((id) => document.getElementById(id).outerHTML));
  const before = await others();
  for (const value of ['4k75', '4,700', '4m7', '--help', '']) {
    await page.locator('#find-value').fill(value);
    await page.locator('#find-value').press('Enter');
    const field = page.locator('#find-value');
    assert.equal(await field.getAttribute('aria-invalid'), 'true', value);
    const describedBy = (await field.getAttribute('aria-describedby')).split(' ');
    assert.ok(describedBy.includes('find-error'), value);
    const message = (await page.locator('#find-error').textContent());
    const cli = commandLine(['encode', value, '--bands', '4']);
    if (cli.status === 2) assert.equal(message, cli.error.trim(), value);
    else assert.match(message, /is not a value/, value); // --help is no value to the page
    assert.deepEqual(await others(), before, `${value}: the rest of the page is as it was`);
  }
  await page.locator('#find-value').fill('4k7');
  await page.locator('#find-value').press('Enter');
  assert.equal(await page.locator('#find-value').getAttribute('aria-invalid'), null);
  assert.equal(await page.locator('#find-error').isHidden(), true);
});

test('a band holding a colour its position cannot take gets the command line\'s refusal, not a value', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  for (const [band, colour] of [[1, 'pink'], [4, 'pink'], [2, 'gold'], [1, 'frobnicate']]) {
    await openWorkbench(page, url, '#read=ye-vt-rd-gd');
    await page.locator(`#read-band-${band}`).evaluate((select, wanted) => {
      select.append(new Option(wanted, wanted));
      select.value = wanted;
      select.dispatchEvent(new Event('change', { bubbles: true }));
    }, colour);
    const words = ['yellow', 'violet', 'red', 'gold'];
    words[band - 1] = colour;
    const cli = commandLine(['decode', ...words]);
    assert.equal(cli.status, 2, `the command line refuses ${words.join(' ')}`);
    const answer = await page.locator('#read-answer').innerText();
    assert.equal(answer.trim(), cli.error.trim(), `${colour} as band ${band}`);
    assert.equal((await answerOf(page, 'read-answer')).facts.length, 0);
  }
});

test('the state lives in the URL: a link opens the same answers and Back returns to the last', async (t) => {
  const { page, url, context } = await openSession(t, browser);
  await openWorkbench(page, url);
  const valueShown = async () => (await answerOf(page, 'read-answer')).facts[0][1];
  assert.equal(await valueShown(), '4.7 kΩ');
  await page.locator('#read-band-3').selectOption('orange');
  assert.equal(await valueShown(), '47 kΩ');
  await page.locator('#read-count').selectOption('5');
  await page.locator('#find-value').fill('0R47');
  await page.locator('#find-value').press('Enter');
  const link = page.url();
  assert.match(new URL(link).hash, /read=[a-z-]+&find=0R47/);

  const other = await context.newPage();
  await openWorkbench(other, link);
  assert.deepEqual(await answerOf(other, 'read-answer'), await answerOf(page, 'read-answer'));
  assert.deepEqual(await answerOf(other, 'find-answer'), await answerOf(page, 'find-answer'));
  assert.equal(await other.locator('#read-count').inputValue(), '5');
  await other.close();

  await page.goBack();
  assert.equal(await page.locator('#find-value').inputValue(), '4k7');
  await page.goBack();
  assert.equal(await page.locator('#read-count').inputValue(), '4');
  assert.equal(await valueShown(), '47 kΩ');
  await page.goBack();
  assert.equal(await valueShown(), '4.7 kΩ');
  await page.goForward();
  assert.equal(await valueShown(), '47 kΩ');
});

test('a fragment that does not fit is ignored: the defaults are shown and no script runs', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  const hostile = [
    '#read=<img src=x onerror=window.pwned=1>',
    `#read=${'rd-'.repeat(34000)}rd`,
    `#find=${'4'.repeat(100000)}`,
    '#find=<script>window.pwned=1</script>&series=<img src=x onerror=window.pwned=1>',
    '#read=ye-vt-rd-zz&bands=99&tolerance=%3Cb%3E&in=E7',
    '#read=gd-gd',
    '#read=ye-vt&find=%00',
    '#%E0%A4%A',
  ];
  for (const hash of hostile) {
    await openWorkbench(page, url, hash);
    const label = hash.slice(0, 60);
    assert.equal((await answerOf(page, 'read-answer')).facts[0][1], '4.7 kΩ', label);
    assert.equal(await page.locator('#read-count').inputValue(), '4', label);
    assert.equal(await page.evaluate(() => window.pwned), undefined, label);
    assert.equal(await page.locator('#workbench img, #workbench script, #workbench b').count(), 0, label);
    for (const id of ['find-bands', 'find-tolerance', 'series-name']) {
      assert.equal(await page.locator(`#${id}`).inputValue(), '', `${label}: ${id}`);
    }
  }
  assert.deepEqual(errors, []);
});

test('the keyboard reaches every control in order, each with a visible focus ring', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  const expected = [
    'summary', 'screen', 'key:escape', 'key:y', 'key:n', 'key:any', 'key:desk', 'key:options',
    ...[0, 1, 2, 3].flatMap((band) => [`band:${band}:previous`, `band:${band}:next`]), 'right-button', 'fullscreen', 'read-count', 'read-band-1', 'read-band-2', 'read-band-3', 'read-band-4', 'find-value', 'find-bands',
    'find-tolerance', 'find-tempco', 'find:submit', 'series-value', 'series-name', 'series:submit', 'smd-code',
    'smd:submit', 'combine-value', 'combine-use-series', 'combine-series', 'combine-list', 'combine-parts', 'combine-count',
    'combine:submit',
  ];
  await page.locator('#help summary').focus();
  const visited = [];
  for (let i = 0; i < expected.length; ++i) {
    if (i > 0) await page.keyboard.press('Tab');
    visited.push(await page.evaluate(() => {
      const active = document.activeElement;
      const ring = (element) => getComputedStyle(element).outlineStyle !== 'none';
      const name = active.tagName === 'SUMMARY' ? 'summary'
        : active.dataset.key ? `key:${active.dataset.key}`
          : active.dataset.band ? `band:${active.dataset.band}:${active.dataset.step}`
          : active.type === 'submit' ? `${active.form.id.replace('-form', '')}:submit` : active.id;
      // The picture's ring is drawn round its box, never over it.
      const shown = active.id === 'screen' ? ring(document.getElementById('stage')) : ring(active);
      return shown ? name : `${name} (no focus ring)`;
    }));
  }
  assert.deepEqual(visited, expected);

  // Arrow keys on a band's select change the answer and the drawing at once.
  await page.locator('#read-band-3').focus();
  const before = await drawingOf(page, 'read-drawing');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.locator('#read-band-3').inputValue(), 'orange');
  assert.equal((await answerOf(page, 'read-answer')).facts[0][1], '47 kΩ');
  const afterward = await drawingOf(page, 'read-drawing');
  assert.notEqual(afterward.fills[2], before.fills[2]);
  assert.equal(afterward.codes[2], 'OG');
  // Keys typed in the workbench stay there: the program did not take them.
  await page.locator('#find-value').fill('');
  await page.locator('#find-value').type('q1k');
  assert.equal(await page.locator('#find-value').inputValue(), 'q1k');
});
