// SMD marking and Make a value: the same facts as the command line's smd and combine for the
// same words, refusals at their fields, the state in the URL, hostile fragments, the keyboard,
// the page responsive while a search runs in its worker, and both sections offline.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openSession, waitForCheck, waitRunning } from './lib/harness.mjs';
import { codeOf, commandLine, openWorkbench, waitForWays, waitWorkbench, waysOf } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const json = (words) => {
  const outcome = commandLine([...words, '--json']);
  assert.equal(outcome.status, 0, `${words.join(' ')}: ${outcome.error}`);
  return JSON.parse(outcome.output);
};

// SMD marking's readings: heading, facts, and the letter codes drawn.
function readingsOf(page) {
  return page.locator('#smd-answer').evaluate((answer) => ({
    notes: [...answer.querySelectorAll(':scope > p')].map((note) => note.textContent),
    readings: [...answer.querySelectorAll('.reading')].map((reading) => ({
      heading: reading.querySelector('h4').textContent,
      facts: [...reading.querySelectorAll('dt')].map((term) => [term.textContent, term.nextElementSibling.textContent]),
      drawn: [...reading.querySelectorAll('text.band-code')].map((text) => text.textContent),
    })),
  }));
}

// What the page shows for a reading of smd's JSON: its value, its tolerance or "not stated", its
// range, and the bands encode gives that value with that tolerance (decode black for a link).
function expectedReading(reading, several) {
  const facts = [['Value', reading.zero_ohm_link ? `${reading.value.text}, a zero-ohm link` : reading.value.text]];
  let bands;
  if (reading.zero_ohm_link) {
    bands = json(['decode', 'black']);
  } else {
    facts.push(['Tolerance', reading.tolerance ? reading.tolerance.text : 'not stated']);
    if (reading.range) facts.push(['Range', `${reading.range.low.text} to ${reading.range.high.text}`]);
    bands = json(['encode', String(reading.value.ohms), ...(reading.tolerance ? ['--tolerance', `${reading.tolerance.percent}%`] : [])]);
  }
  facts.push(['Colour bands', bands.tolerance ? `${bands.colours.join(', ')} (${bands.tolerance.text})` : bands.colours.join(', ')]);
  return {
    heading: `${several ? 'Read as ' : ''}${reading.scheme}: ${reading.value.text}`,
    facts,
    drawn: bands.colours.map((colour) => codeOf[colour]),
  };
}

const smdCases = [
  { name: 'two schemes, both readings named', code: '10R' },
  { name: 'EIA-96 with its 1 %', code: '01C' },
  { name: 'EIA-96 under 100 Ω', code: '68X' },
  { name: 'R as the point', code: '4R7' },
  { name: 'under 1 Ω', code: 'R47' },
  { name: 'four digits', code: '1001' },
  { name: 'a zero-ohm link', code: '000' },
];

test('SMD marking: each reading named by its scheme, with the facts smd gives and the bands drawn', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  for (const { name, code } of smdCases) {
    await openWorkbench(page, url, `#smd=${encodeURIComponent(code)}`);
    const facts = json(['smd', code]);
    const shown = await readingsOf(page);
    assert.deepEqual(shown.readings, facts.readings.map((reading) => expectedReading(reading, facts.readings.length > 1)), name);
    assert.equal(shown.notes.some((note) => note.startsWith('Two schemes read')), facts.ambiguous, `${name}: the note`);
  }
  assert.deepEqual(errors, []);
});

// The part of the page that a refusal must leave as it was.
const everythingBut = (page, keep) => page.evaluate((ids) => [...document.querySelectorAll('#workbench > section')]
  .filter((section) => !ids.includes(section.id)).map((section) => section.outerHTML), keep);

test('a refused SMD code shows the command line\'s message at the field, and nothing else changes', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url, '#smd=472');
  const others = await everythingBut(page, ['smd']);
  const answer = await page.locator('#smd-answer').innerHTML();
  const field = page.locator('#smd-code');
  for (const code of ['', '00A', '97C', 'ZZ', '12345', '4RR7', 'Q2']) {
    await field.fill(code);
    await field.press('Enter');
    const cli = commandLine(['smd', code]);
    assert.equal(cli.status, 2, `the command line refuses '${code}'`);
    assert.equal(await page.locator('#smd-error').textContent(), cli.error.trim(), code);
    assert.equal(await field.getAttribute('aria-invalid'), 'true', code);
    assert.deepEqual((await field.getAttribute('aria-describedby')).split(' '), ['smd-hint', 'smd-error'], code);
    assert.equal(await page.locator('#smd-answer').innerHTML(), answer, `${code}: the last answer stays`);
    assert.deepEqual(await everythingBut(page, ['smd']), others, `${code}: the other sections are as they were`);
  }
  await field.fill('01C');
  await field.press('Enter');
  assert.equal(await field.getAttribute('aria-invalid'), null);
  assert.equal(await page.locator('#smd-error').isHidden(), true);
  assert.equal((await readingsOf(page)).readings[0].heading, 'EIA-96: 10 kΩ');
});

// Searches: the fragment, and combine's words for it (the page always passes --parts and --count).
const combineCases = [
  { name: 'E12, 2 parts', hash: '#combine=4k8&of=E12&parts=2', words: ['4k8', '--series', 'E12', '--parts', '2', '--count', '5'] },
  { name: 'E12, 3 parts, 3 ways', hash: '#combine=4k8&of=E12&parts=3&count=3', words: ['4k8', '--series', 'E12', '--parts', '3', '--count', '3'] },
  { name: 'E192, 3 parts', hash: '#combine=3k3&of=E192&parts=3', words: ['3k3', '--series', 'E192', '--parts', '3', '--count', '5'] },
  { name: 'a typed list', hash: '#combine=4k8&from=1k,2k2,4k7,10k&parts=3', words: ['4k8', '--from', '1k,2k2,4k7,10k', '--parts', '3', '--count', '5'] },
  // A text area's lines end in a line feed, however they were pasted.
  { name: 'a pasted list: spaces and lines', hash: `#combine=330&from=${encodeURIComponent('1k 2k2\n470\r\n4K7J')}&parts=3&count=10`, words: ['330', '--from', '1k 2k2\n470\n4K7J', '--parts', '3', '--count', '10'] },
  // A comma always separates: 4,7 is the values 4 and 7, never 4.7.
  { name: 'commas alone', hash: '#combine=330&from=100,220,4,7&parts=2', words: ['330', '--from', '100,220,4,7', '--parts', '2', '--count', '5'] },
  { name: 'E6, 4 parts', hash: '#combine=4k8&of=E6&parts=4', words: ['4k8', '--series', 'E6', '--parts', '4', '--count', '5'] },
  { name: 'a list, 4 parts', hash: '#combine=4k8&from=1k,2k2,3k3,4k7&parts=4&count=10', words: ['4k8', '--from', '1k,2k2,3k3,4k7', '--parts', '4', '--count', '10'] },
  { name: 'a part no colour code carries', hash: '#combine=1k&from=1.2345k,2k&parts=2', words: ['1k', '--from', '1.2345k,2k', '--parts', '2', '--count', '5'] },
];

test('Make a value: the ways combine gives, each in words, with its parts, value, error and drawings', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  for (const { name, hash, words } of combineCases) {
    await openWorkbench(page, url, hash);
    await waitForWays(page, ['combine', ...words]);
    const facts = json(['combine', ...words]);
    const about = (exact) => (exact ? '' : '≈ ');
    const ways = await waysOf(page);
    assert.ok(facts.ways.length > 0, `${name}: the command line finds ways`);
    assert.deepEqual(ways.map(({ makes, parts, drawn }) => ({ makes, parts, drawn })), facts.ways.map((way) => ({
      makes: `Makes ${about(way.value.exact)}${way.value.text}, error ${about(way.error.exact)}${way.error.text}`,
      parts: way.parts.map((part) => `${part.value.text}: ${part.colours ? part.colours.join(', ') : 'no colour code carries it'}`),
      drawn: way.parts.map((part) => (part.colours ?? []).map((colour) => codeOf[colour])),
    })), name);
    // The words name every part, in the order of the formula.
    ways.forEach((way, index) => {
      let from = 0;
      for (const part of facts.ways[index].parts) {
        const at = way.way.indexOf(part.value.text, from);
        assert.ok(at >= from, `${name}: "${way.way}" names ${part.value.text} in its place`);
        from = at + part.value.text.length;
      }
    });
    assert.equal(await page.locator('#combine-answer').getAttribute('data-via'), 'worker', `${name}: searched in the worker`);
    assert.match(await page.locator('#combine-answer > p').first().textContent(), new RegExp(facts.searched.source === 'list' ? `your ${facts.searched.values} values` : facts.searched.series), name);
  }
  // The arrangement said as a person says it.
  await openWorkbench(page, url, combineCases[0].hash);
  await waitForWays(page, ['combine', ...combineCases[0].words]);
  assert.equal((await waysOf(page))[0].way, '100 Ω in series with 4.7 kΩ');
  assert.deepEqual(errors, []);
});

test('a refused value or list entry shows the command line\'s message at its field, and nothing else changes', async (t) => {
  const { page, url } = await openSession(t, browser);
  const cases = [
    { value: '0', list: null, field: 'combine-value', error: 'combine-error' },
    { value: '-4k7', list: null, field: 'combine-value', error: 'combine-error' },
    { value: '4k8', list: '1k, xx, 4k7', field: 'combine-list', error: 'combine-list-error' },
    { value: '4k8', list: '1k,,2k', field: 'combine-list', error: 'combine-list-error' },
    { value: '4k8', list: '1k 0R 2k', field: 'combine-list', error: 'combine-list-error' },
  ];
  for (const { value, list, field, error } of cases) {
    const start = ['combine', '4k8', '--series', 'E12', '--parts', '2', '--count', '5'];
    await page.goto('about:blank');
    await openWorkbench(page, url, '#combine=4k8&of=E12&parts=2');
    await waitForWays(page, start);
    const others = await everythingBut(page, ['combine']);
    const ways = await page.locator('#combine-answer .ways').innerHTML();
    await page.locator('#combine-value').fill(value);
    if (list !== null) await page.locator('#combine-list').fill(list);
    await page.locator('#combine-value').press('Enter');
    const words = ['combine', value, ...(list === null ? ['--series', 'E12'] : ['--from', list]), '--parts', '2', '--count', '5'];
    await waitForWays(page, words);
    const cli = commandLine(words);
    const label = `${value} ${list ?? ''}`;
    assert.equal(cli.status, 2, `the command line refuses ${label}`);
    assert.equal(await page.locator(`#${field}`).getAttribute('aria-invalid'), 'true', label);
    assert.ok((await page.locator(`#${field}`).getAttribute('aria-describedby')).split(' ').includes(error), label);
    assert.equal(await page.locator(`#${error}`).textContent(), cli.error.trim(), label);
    // A refused value leaves the last ways; a refused list clears the ways of another list.
    if (list === null) assert.equal(await page.locator('#combine-answer .ways').innerHTML(), ways, `${label}: the last ways stay`);
    else assert.equal(await page.locator('#combine-answer').textContent(), '', `${label}: no ways of the last list`);
    assert.deepEqual(await everythingBut(page, ['combine']), others, `${label}: the other sections are as they were`);
  }
  // The page's module reads no files: a list naming one is refused at the list.
  await page.locator('#combine-value').fill('4k8');
  await page.locator('#combine-list').fill('@stock.txt');
  await page.locator('#combine-list').press('Tab');
  await page.locator('#combine-value').press('Enter');
  await waitForWays(page, ['combine', '4k8', '--from', '@stock.txt', '--parts', '2', '--count', '5']);
  assert.match(await page.locator('#combine-list-error').textContent(), /^ohmchromatix: combine: --from '@stock.txt': files cannot be read here/);
  assert.equal(await page.locator('#combine-value').getAttribute('aria-invalid'), null);
});

const startWords = ['combine', '4k8', '--series', 'E24', '--parts', '2', '--count', '5'];

test('the state lives in the URL: a link opens the same answers and Back returns to the last', async (t) => {
  const { page, url, context } = await openSession(t, browser);
  await openWorkbench(page, url);
  await waitForWays(page, startWords);
  await page.locator('#smd-code').fill('4R7');
  await page.locator('#smd-code').press('Enter');
  assert.match(new URL(page.url()).hash, /(^#|&)smd=4R7(&|$)/);
  // Typing a list chooses it; a change of the parts searches it.
  await page.locator('#combine-list').fill('1k, 2k2');
  await page.locator('#combine-parts').selectOption('3');
  const listWords = ['combine', '4k8', '--from', '1k, 2k2', '--parts', '3', '--count', '5'];
  await waitForWays(page, listWords);
  await page.waitForFunction(() => location.hash.includes('parts=3'));
  const link = page.url();
  assert.match(new URL(link).hash, /&combine=4k8&from=1k,\+2k2&parts=3(&|$)/);

  const other = await context.newPage();
  await openWorkbench(other, link);
  await waitForWays(other, listWords);
  assert.deepEqual(await readingsOf(other), await readingsOf(page));
  assert.deepEqual(await waysOf(other), await waysOf(page));
  assert.equal(await other.locator('#combine-use-list').isChecked(), true);
  await other.close();

  await page.goBack();
  await waitForWays(page, startWords);
  assert.equal(await page.locator('#combine-use-series').isChecked(), true);
  assert.equal(await page.locator('#smd-code').inputValue(), '4R7');
  await page.goBack();
  assert.equal(await page.locator('#smd-code').inputValue(), '01C');
  assert.equal((await readingsOf(page)).readings[0].heading, 'EIA-96: 10 kΩ');
  await page.goForward();
  assert.equal((await readingsOf(page)).readings[0].heading, '3-digit: 4.7 Ω');
});

test('a fragment that does not fit is ignored: the defaults are shown and no script runs', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  const hostile = [
    '#smd=<img src=x onerror=window.pwned=1>',
    '#combine=<script>window.pwned=1</script>&from=<img src=x onerror=window.pwned=1>',
    `#smd=472&from=${'1k,'.repeat(3000)}1k`, // longer than any fragment the page reads
    `#from=${'1k,'.repeat(1500)}1k`, // a longer list than the field takes
    '#smd=%00&combine=4k8%01&parts=5&of=E7&count=1000000',
    '#from=1k%00,2k',
  ];
  for (const hash of hostile) {
    await page.goto('about:blank');
    await openWorkbench(page, url, hash);
    await waitForWays(page, startWords);
    const label = hash.slice(0, 60);
    assert.equal((await readingsOf(page)).readings[0].heading, 'EIA-96: 10 kΩ', label);
    assert.equal(await page.locator('#combine-use-series').isChecked(), true, label);
    assert.equal(await page.evaluate(() => window.pwned), undefined, label);
    assert.equal(await page.locator('#workbench img, #workbench script').count(), 0, label);
  }
  assert.deepEqual(errors, []);
});

test('the keyboard alone reads a code and makes a value', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  await waitForWays(page, startWords);
  await page.locator('#smd-code').focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.type('472');
  await page.keyboard.press('Enter');
  assert.equal((await readingsOf(page)).readings[0].heading, '3-digit: 4.7 kΩ');
  // Tab past the button and the section's Copy link to the search's first control, its source
  // by the arrow keys, the parts by the arrow keys.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'combine-value');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'combine-use-series');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.locator('#combine-use-list').isChecked(), true);
  await waitForWays(page, ['combine', '4k8', '--from', '1k, 2k2, 4k7, 10k', '--parts', '2', '--count', '5']);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'combine-list');
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.locator('#combine-parts').inputValue(), '3');
  await waitForWays(page, ['combine', '4k8', '--from', '1k, 2k2, 4k7, 10k', '--parts', '3', '--count', '5']);
  assert.equal((await waysOf(page))[0].way, '4.7 kΩ in series with 4.7 kΩ, the pair in parallel with 10 kΩ');
});

const e192 = ['combine', '3k3', '--series', 'E192', '--parts', '3', '--count', '5'];

test('the page stays responsive while a 3-part search over E192 runs, and a newer search supersedes it', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  await waitForWays(page, startWords);
  // In one task: the search starts, then a frame and an input event are asked for; both are
  // handled while the search is still running, as they could not be were it on this thread.
  const seen = await page.evaluate(async () => {
    const answer = document.getElementById('combine-answer');
    const value = document.getElementById('combine-value');
    value.value = '3k3';
    document.getElementById('combine-series').value = 'E192';
    document.getElementById('combine-parts').value = '3';
    const started = performance.now();
    document.getElementById('combine-form').requestSubmit();
    const busy = () => answer.getAttribute('aria-busy');
    const smd = document.getElementById('smd-code');
    let typed = null;
    smd.addEventListener('input', () => { typed = busy(); }, { once: true });
    setTimeout(() => smd.dispatchEvent(new InputEvent('input', { bubbles: true, data: '1' })), 0);
    const frame = await new Promise((resolve) => requestAnimationFrame(() => resolve(busy())));
    await new Promise((resolve) => {
      const check = () => (busy() === 'false' ? resolve() : setTimeout(check, 5));
      check();
    });
    return { frame, typed, ms: performance.now() - started };
  });
  t.diagnostic(`the 3-part E192 search took ${seen.ms.toFixed(0)} ms in the page`);
  assert.equal(seen.frame, 'true', 'an animation frame ran during the search');
  assert.equal(seen.typed, 'true', 'an input event was handled during the search');
  const facts = json(e192);
  assert.equal((await waysOf(page)).length, facts.ways.length);
  assert.equal(await page.locator('#combine-answer').getAttribute('data-words'), JSON.stringify(e192));

  // A search superseded by a newer one never shows: only the newer one's ways do.
  const answered = await page.evaluate(async () => {
    const answer = document.getElementById('combine-answer');
    const seenWords = [];
    new MutationObserver(() => seenWords.push(answer.dataset.words)).observe(answer, { attributeFilter: ['data-words'] });
    document.getElementById('combine-value').value = '4k7';
    document.getElementById('combine-form').requestSubmit();
    document.getElementById('combine-series').value = 'E12';
    document.getElementById('combine-parts').value = '2';
    document.getElementById('combine-form').requestSubmit();
    await new Promise((resolve) => {
      const check = () => (answer.getAttribute('aria-busy') === 'false' ? resolve() : setTimeout(check, 5));
      check();
    });
    return seenWords;
  });
  const newer = ['combine', '4k7', '--series', 'E12', '--parts', '2', '--count', '5'];
  assert.deepEqual(answered, [JSON.stringify(newer)]);
  assert.equal((await waysOf(page))[0].makes, `Makes ${json(newer).ways[0].value.text}, error 0 %`);
});

test('offline, after a first load, both sections answer, the search still in its worker', async (t) => {
  const { page, context, server, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  // The service worker has taken over (activated, nothing else installing) and its copy holds
  // the search's worker script and the searches' module, which it keeps once the page is idle.
  await waitForCheck(page, async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (registration?.active?.state !== 'activated' || registration.installing || registration.waiting) return false;
    if (navigator.serviceWorker.controller?.state !== 'activated') return false;
    const names = await caches.keys();
    if (names.length !== 1) return false;
    const copy = await caches.open(names[0]);
    return Boolean(await copy.match('companion.js')) && Boolean(await copy.match('ohmsearch.wasm'));
  }, null, { timeout: 15000, polling: 100 });
  await context.setOffline(true);
  await server.close();
  // A link into both sections, opened offline in a new tab: its address carries the fragment.
  const tab = await context.newPage();
  await tab.goto(`${url}#smd=10R&combine=4k8&of=E12&parts=3`);
  await waitRunning(tab);
  await waitWorkbench(tab);
  const words = ['combine', '4k8', '--series', 'E12', '--parts', '3', '--count', '5'];
  await waitForWays(tab, words);
  assert.equal(await tab.locator('#combine-answer').getAttribute('data-via'), 'worker');
  assert.equal((await waysOf(tab)).length, json(words).ways.length);
  assert.deepEqual((await readingsOf(tab)).readings.map((reading) => reading.heading), ['Read as 3-digit: 10 Ω', 'Read as EIA-96: 1.24 Ω']);
});
