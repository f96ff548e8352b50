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
    // On this thread, from the module that answers the command (the searches' for combine).
    const inPage = await page.evaluate(async (w) => (await (await import('./workbench/client.js')).runnerFor(w[0])).run(w), [...words, '--json']);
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
  { name: 'starting with a black figure, no other reading', code: ['black', 'brown', 'red', 'gold'] },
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
      // The series rule names the series each reading's tolerance implies.
      if (json.likelier_by === 'series') {
        const [yes, no] = json.likelier === 'reading' ? [json, json.other_reading] : [json.other_reading, json];
        assert.ok(likelier.includes(`${yes.value.text} is in ${yes.series.name} and ${no.value.text} is not in ${no.series.name}`), `${name}: ${likelier}`);
      }
    }
    // The command line's note for a code starting with a black figure.
    assert.equal(answer.notes.find((note) => note.startsWith('Note: ')), json.note ? `Note: ${json.note}.` : undefined, `${name}: note`);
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
  { name: 'an E96 member: an EIA-96 code too', hash: '#find=4k75', words: ['4k75'] },
  { name: 'one ohm: all three schemes', hash: '#find=1R', words: ['1R'] },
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
    const seriesLine = answer.facts.find(([term]) => term.startsWith('Series'));
    assert.equal(seriesLine[0], `Series ${json.series.name}`, name);
    if (json.series.member) assert.equal(seriesLine[1], 'a member', name);
    else assert.equal(seriesLine[1], `not a member; next below ${json.series.below.text}, next above ${json.series.above.text}`, name);
    // The surface-mount codes of the value, or none.
    assert.deepEqual(answer.facts.at(-1), ['SMD codes', json.smd.length ? json.smd.map(({ scheme, code }) => `${code} (${scheme})`).join(', ') : 'none'], name);
    const drawing = await drawingOf(page, 'find-drawing');
    assert.deepEqual(drawing.codes, json.colours.map((colour) => codeOf[colour]), `${name}: drawn`);
  }
});

test('Preferred series: membership and neighbours as series gives them', async (t) => {
  const { page, url } = await openSession(t, browser);
  const cases = [['#series=4k8', ['4k8']], ['#series=4k7&in=E24', ['4k7', '--series', 'E24']], ['#series=1G0', ['1G0']],
    ['#series=4K7F', ['4K7F']], ['#series=150', ['150']]];
  for (const [hash, words] of cases) {
    await openWorkbench(page, url, hash);
    const json = JSON.parse(commandLine(['series', ...words, '--json']).output);
    const rows = await page.locator('#series-answer tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.children].map((cell) => cell.textContent)));
    // Each neighbour with the offset from it, and the nearer of the two, as the command line says them.
    const plain = commandLine(['series', ...words]).output;
    assert.deepEqual(rows.map(([name, member, below, above, nearer]) => `${name}: ${member === 'yes' ? 'member' : 'not a member'}, `
      + `next below ${below}, next above ${above}, nearer ${nearer}`),
    json.series.map((entry) => plain.split('\n').find((line) => line.startsWith(`${entry.name}: `))), hash);
    assert.equal(rows.length, json.series.length, hash);
    // A tolerance letter names the series of such parts.
    const caption = await page.locator('#series-answer caption').textContent();
    if (json.tolerance) assert.ok(caption.includes(`${json.tolerance.text}: the series of such parts is ${json.series[0].name};`), `${hash}: ${caption}`);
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

test('only answers shown go into the URL, and a link\'s refused value opens that section\'s default', async (t) => {
  const { page, url, context } = await openSession(t, browser);
  await openWorkbench(page, url, '#find=0R47&series=150&smd=4R7');
  // Refused values in three sections, then a change in another.
  for (const [field, value] of [['find-value', '4,700'], ['series-value', 'Ω'], ['smd-code', '00A']]) {
    await page.locator(`#${field}`).fill(value);
    await page.locator(`#${field}`).press('Enter');
    assert.equal(await page.locator(`#${field}`).getAttribute('aria-invalid'), 'true', value);
  }
  await page.locator('#read-band-3').selectOption('orange');
  const saved = new URLSearchParams(new URL(page.url()).hash.slice(1));
  assert.deepEqual([saved.get('read'), saved.get('find'), saved.get('series'), saved.get('smd')], ['ye-vt-og-gd', '0R47', '150', '4R7']);

  // A link with refused values: those sections show their defaults, valid, with an answer.
  const other = await context.newPage();
  await openWorkbench(other, `${url}#read=ye-vt-og-gd&find=4%2C700&bands=4&series=%CE%A9&smd=00A&combine=0&from=1k,,2k`);
  for (const [field, fallback, answer] of [['find-value', '4k7', 'find-answer'], ['series-value', '4k8', 'series-answer'],
    ['smd-code', '01C', 'smd-answer'], ['combine-value', '4k8', 'combine-answer']]) {
    assert.equal(await other.locator(`#${field}`).inputValue(), fallback, field);
    assert.equal(await other.locator(`#${field}`).getAttribute('aria-invalid'), null, field);
    assert.notEqual((await other.locator(`#${answer}`).textContent()).trim(), '', `${answer} shows the default's answer`);
  }
  assert.equal(await other.locator('#combine-use-series').isChecked(), true);
  assert.equal((await answerOf(other, 'read-answer')).facts[0][1], '47 kΩ');
  await other.close();
});

test('each answer\'s "Copy link" copies the link that opens the answers shown', async (t) => {
  const { page, url, context } = await openSession(t, browser);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url.replace(/\/$/, '') });
  await openWorkbench(page, url);
  // At the start the address has no fragment: the link holds the defaults' state all the same.
  const copied = async (section) => {
    await page.locator(`#${section} .copy-link`).click();
    await page.locator(`#${section} .copied`).filter({ hasText: 'Link copied.' }).waitFor();
    return page.evaluate(() => navigator.clipboard.readText());
  };
  const first = await copied('read');
  assert.match(first, /#read=ye-vt-rd-gd&find=4k7&series=4k8&smd=01C&combine=4k8&of=E24&parts=2&vin=12&vout=3.3&dseries=E24&dparts=2&led=5&vf=2.0&current=20mA&leds=1&lseries=E24$/);
  await page.locator('#smd-code').fill('4R7');
  await page.locator('#smd-code').press('Enter');
  const link = page.url();
  for (const section of ['read', 'find', 'series', 'smd', 'combine', 'divide', 'led']) {
    assert.equal(await copied(section), link, `${section} gives the page's link`);
  }
  // Practice's link carries its round: the seed picked on opening joins the fragment (and the
  // address), which the other sections' links leave out.
  const seed = (await page.locator('#practice-round').textContent()).match(/seed (\d+)/)[1];
  const round = await copied('practice');
  assert.equal(round, `${link}&seed=${seed}`);
  assert.equal(page.url(), round);
  const other = await context.newPage();
  await openWorkbench(other, round);
  assert.equal(await other.locator('#smd-answer h4').first().textContent(), '3-digit: 4.7 Ω');
  assert.match(await other.locator('#practice-round').textContent(), new RegExp(`^Question 1 of 20 · seed ${seed} `));
  await other.close();
});

test('a refusal is announced where it is shown: each message is an alert that was there before it', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  const fields = [['find-value', 'find-error', '4,700'], ['series-value', 'series-error', 'Ω'], ['smd-code', 'smd-error', '00A'],
    ['combine-list', 'combine-list-error', '1k,,2k'], ['combine-value', 'combine-error', '0']];
  for (const [field, error, value] of fields) {
    // In the accessibility tree (rendered, not hidden) before the refusal, so that a screen
    // reader follows it and reads the message when it comes.
    const before = await page.locator(`#${error}`).evaluate((span) => ({
      live: span.getAttribute('role') === 'alert' || span.closest('[aria-live]') !== null,
      rendered: !span.hidden && getComputedStyle(span).display !== 'none',
    }));
    assert.deepEqual(before, { live: true, rendered: true }, error);
    await page.locator(`#${field}`).fill(value);
    if (field === 'combine-list') await page.locator('#combine-value').press('Enter');
    else await page.locator(`#${field}`).press('Enter');
    await page.waitForFunction((id) => document.getElementById(id).textContent !== '', error, { timeout: 10000 })
      .catch(() => assert.fail(`no message in #${error} for ${value}`));
    assert.equal(await page.locator(`#${field}`).getAttribute('aria-invalid'), 'true', field);
  }
});

test('a band list offers only colours some code takes there', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  // For each band count, band and colour offered: a code with that colour there which decode
  // reads, forwards or from the other end.
  const refusedOnly = await page.evaluate(async () => {
    const runner = await (await import('./workbench/client.js')).companion;
    const reads = (code) => runner.run(['decode', ...code, '--json']).status === 0;
    const forwards = { 3: ['brown', 'black', 'red'], 4: ['brown', 'black', 'red', 'gold'], 5: ['brown', 'black', 'black', 'red', 'brown'],
      6: ['brown', 'black', 'black', 'red', 'brown', 'red'] };
    const found = [];
    for (const count of [3, 4, 5, 6]) {
      document.getElementById('read-count').value = String(count);
      document.getElementById('read-count').dispatchEvent(new Event('change'));
      for (let band = 1; band <= count; ++band) {
        for (const option of document.getElementById(`read-band-${band}`).options) {
          const code = [...forwards[count]];
          code[band - 1] = option.value;
          const backwards = [...forwards[count]].reverse();
          backwards[band - 1] = option.value;
          if (!reads(code) && !reads(backwards)) found.push(`${count} bands, band ${band}: ${option.textContent}`);
        }
      }
    }
    return found;
  });
  assert.deepEqual(refusedOnly, []);
});

test('a drawing is one image: named once, no description repeating it, its text not read again', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url, '#smd=10R');
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const images = nodes.filter((node) => !node.ignored && node.role?.value === 'image');
  const drawings = images.filter((node) => (node.name?.value ?? '').startsWith('Resistor'));
  assert.ok(drawings.length >= 4, `drawings in the tree: ${drawings.length}`);
  for (const node of drawings) {
    const description = node.description?.value ?? '';
    assert.notEqual(description, node.name.value, `${node.name.value}: its description repeats its name`);
    // Nothing under it is read: the band codes and meanings are in the answer's text.
    const children = (node.childIds ?? []).map((id) => nodes.find((other) => other.nodeId === id)).filter((child) => child && !child.ignored);
    assert.deepEqual(children.map((child) => `${child.role?.value}: ${child.name?.value}`), [], node.name.value);
  }
  // The picture of the program is an image too, named and described by the screen's text.
  const canvas = images.find((node) => node.name?.value === 'The OhmChromatix screen');
  assert.ok(canvas, 'the canvas is an image with its name');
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
    'link:workbench', 'link:read', 'link:find', 'link:series', 'link:smd', 'link:combine', 'link:divide', 'link:led', 'link:practice', 'summary', 'screen', 'key:escape', 'key:y', 'key:n', 'key:any', 'key:desk', 'key:options',
    ...[0, 1, 2, 3].flatMap((band) => [`band:${band}:previous`, `band:${band}:next`]), 'right-button',
    'fullscreen', 'read-count', 'read-band-1', 'read-band-2', 'read-band-3', 'read-band-4', 'read:copy', 'find-value', 'find-bands',
    'find-tolerance', 'find-tempco', 'find:submit', 'find:copy', 'series-value', 'series-name', 'series:submit', 'series-table',
    'series:copy', 'smd-code', 'smd:submit', 'smd:copy', 'combine-value', 'combine-use-series', 'combine-series', 'combine-list',
    'combine-parts', 'combine-count', 'combine:submit', 'combine:copy',
  ];
  await page.locator('#workbench-links a').first().focus();
  const visited = [];
  for (let i = 0; i < expected.length; ++i) {
    if (i > 0) await page.keyboard.press('Tab');
    visited.push(await page.evaluate(() => {
      const active = document.activeElement;
      const ring = (element) => getComputedStyle(element).outlineStyle !== 'none';
      const name = active.tagName === 'SUMMARY' ? 'summary' : active.tagName === 'A' ? `link:${active.hash.slice(1)}`
        : active.dataset.key ? `key:${active.dataset.key}`
          : active.dataset.band ? `band:${active.dataset.band}:${active.dataset.step}`
          : active.type === 'submit' ? `${active.form.id.replace('-form', '')}:submit`
            : active.classList.contains('copy-link') ? `${active.closest('section').id}:copy` : active.id;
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
