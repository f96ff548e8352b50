// Divide a voltage and LED resistor: the same facts as the command line's divide and led for
// the same words, searched in the worker; the schematic's names; refusals at their fields; the
// state in the URL; the keyboard; axe-core; no layout shift when an answer replaces another.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openSession } from './lib/harness.mjs';
import { axeViolations, codeOf, commandLine, openWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const json = (words) => {
  const outcome = commandLine([...words, '--json']);
  assert.equal(outcome.status, 0, `${words.join(' ')}: ${outcome.error}`);
  return JSON.parse(outcome.output);
};
const about = (quantity) => `${quantity.exact === false ? '≈ ' : ''}${quantity.text}`;

// Waits until a section (divide, led) has answered `words` and is no longer busy.
function waitForAnswer(page, id, words) {
  return page.waitForFunction(([section, wanted]) => {
    const answer = document.getElementById(`${section}-answer`);
    return answer.getAttribute('aria-busy') === 'false' && answer.dataset.words === wanted;
  }, [id, JSON.stringify(words)], { timeout: 20000 });
}

// An answer's items: the heading line, the facts (term, description) and the letter codes drawn.
const itemsOf = (page, id) => page.locator(`#${id}-answer`).evaluate((answer) => [...answer.querySelectorAll('.ways > li')].map((item) => ({
  head: item.querySelector('.way').textContent,
  facts: [...item.querySelectorAll('dt')].map((term) => [term.textContent, term.nextElementSibling.textContent]),
  lines: [...item.querySelectorAll(':scope > p:not(.way)')].map((line) => line.textContent),
  parts: [...item.querySelectorAll('.parts > li')].map((part) => part.firstChild.textContent),
  drawn: [...item.querySelectorAll('.parts svg')].map((svg) => [...svg.querySelectorAll('text.band-code')].map((text) => text.textContent)),
})));

const divideCases = [
  { hash: '#vin=12&vout=3.3&dseries=E24&dparts=2', words: ['divide', '12', '3.3', '--series', 'E24', '--parts', '2', '--count', '5'] },
  { hash: '#vin=5&vout=3V3&dseries=E96&total=50k..200k&dparts=3&dcount=3', words: ['divide', '5', '3V3', '--series', 'E96', '--total', '50k..200k', '--parts', '3', '--count', '3'] },
  { hash: '#ratio=8:33&dfrom=1k,2k2,3k3,4k7,10k&output=1k..5k&dtolerance=1%25', words: ['divide', '--ratio', '8:33', '--from', '1k,2k2,3k3,4k7,10k', '--output', '1k..5k', '--parts', '2', '--tolerance', '1%', '--count', '5'] },
];

test('Divide a voltage: the dividers divide gives, R1 and R2 with their parts, facts and bands, and the schematic', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  for (const { hash, words } of divideCases) {
    await openWorkbench(page, url, hash);
    await waitForAnswer(page, 'divide', words);
    const facts = json(words);
    assert.ok(facts.dividers.length > 0, hash);
    const items = await itemsOf(page, 'divide');
    assert.equal(items.length, facts.dividers.length, hash);
    facts.dividers.forEach((divider, index) => {
      const item = items[index];
      assert.equal(item.head, `R1 ${about(divider.top.value)}, R2 ${about(divider.bottom.value)}`, hash);
      const fact = Object.fromEntries(item.facts);
      assert.equal(fact['Output'], `${divider.volts ? about(divider.volts) : `ratio ${about(divider.ratio)}`}, error ${about(divider.error)}`, hash);
      assert.equal(fact['R1 + R2'], about(divider.total), hash);
      assert.equal(fact['R1 ‖ R2'], about(divider.output_resistance), hash);
      if (divider.current) assert.equal(fact['Current'], about(divider.current), hash);
      if (divider.power) assert.match(fact['Power in R1'], new RegExp(`rating ${divider.power.top.rating.text}$`), hash);
      const worst = fact[`Worst case at ${facts.tolerance.text}`];
      assert.ok(worst.endsWith(divider.worst_case.holds_target ? 'lies within it' : 'lies outside it'), `${hash}: ${worst}`);
      const parts = [...divider.top.parts, ...divider.bottom.parts];
      assert.deepEqual(item.parts.map((line) => line.replace(/^R[12][ab]?: /, '')),
        parts.map((part) => `${part.value.text}: ${part.colours.join(', ')}`), hash);
      assert.deepEqual(item.drawn, parts.map((part) => part.colours.map((colour) => codeOf[colour])), hash);
    });
    assert.equal(await page.locator('#divide-answer').getAttribute('data-via'), 'worker', hash);
    // The best divider's schematic names R1, R2, VIN, VOUT and ground, with a text alternative.
    const schematic = await page.locator('#divide-schematic').evaluate((svg) => ({
      texts: [...svg.querySelectorAll('text')].map((text) => text.textContent),
      label: document.getElementById(svg.getAttribute('aria-labelledby')).textContent,
    }));
    const best = facts.dividers[0];
    for (const name of ['R1', 'R2', 'ground', about(best.top.value), about(best.bottom.value)]) assert.ok(schematic.texts.includes(name), `${hash}: ${name}`);
    assert.ok(schematic.texts.some((text) => text.startsWith('VIN')) && schematic.texts.some((text) => text.startsWith('VOUT')), hash);
    assert.match(schematic.label, new RegExp(`R1 \\(${about(best.top.value)}\\).*R2 \\(${about(best.bottom.value)}\\).*ground`), hash);
  }
  assert.deepEqual(errors, []);
});

const ledCases = [
  { hash: '#led=5&vf=2.0&current=20mA&leds=1&lseries=E24', words: ['led', '5', '2.0', '20mA', '--leds', '1', '--series', 'E24', '--count', '1'] },
  { hash: '#led=12&vf=3.1&current=15m&leds=3&lseries=E12&lcount=2', words: ['led', '12', '3.1', '15m', '--leds', '3', '--series', 'E12', '--count', '2'] },
  { hash: '#led=9&vf=1.8&current=10mA&leds=2&lfrom=100,220,470,1k', words: ['led', '9', '1.8', '10mA', '--leds', '2', '--from', '100,220,470,1k', '--count', '1'] },
];

test('LED resistor: the exact resistance and the nearest parts below and above, as led gives them', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  for (const { hash, words } of ledCases) {
    await openWorkbench(page, url, hash);
    await waitForAnswer(page, 'led', words);
    const facts = json(words);
    const fact = Object.fromEntries(await page.locator('#led-answer > dl').evaluate((list) => [...list.querySelectorAll('dt')].map((term) => [term.textContent, term.nextElementSibling.textContent])));
    assert.equal(fact['Exact resistance'], `${about(facts.resistance)}, ${about(facts.power)}, ${facts.rating ? `rating ${facts.rating.text}` : 'no standard rating carries it'}`, hash);
    assert.equal(fact['Across the resistor'], facts.drop.text, hash);
    const parts = [...(facts.member ? [facts.member] : []), ...facts.below, ...facts.above];
    const items = await itemsOf(page, 'led');
    assert.deepEqual(items.map((item) => ({ value: item.head.split(': ')[1], line: item.lines[0], drawn: item.drawn[0] })), parts.map((part) => ({
      value: part.value.text,
      line: `${about(part.current)}, ${about(part.power)}, ${part.rating ? `rating ${part.rating.text}` : 'no standard rating carries it'}`,
      drawn: part.colours.map((colour) => codeOf[colour]),
    })), hash);
  }
  assert.deepEqual(errors, []);
});

test('a refusal shows the command line\'s message at the field it is about, announced, and the last answer stays', async (t) => {
  const { page, url } = await openSession(t, browser);
  const cases = [
    { section: 'divide', fill: { 'divide-vout': '13' }, field: 'divide-vout', error: 'divide-volts-error' },
    { section: 'divide', fill: { 'divide-list': '1k, xx' }, pick: 'divide-use-list', field: 'divide-list', error: 'divide-list-error' },
    { section: 'divide', fill: { 'divide-goal': '100M..200M' }, select: ['divide-goal-of', 'total'], field: 'divide-goal', error: 'divide-goal-error' },
    { section: 'led', fill: { 'led-vf': '5' }, field: 'led-supply', error: 'led-error' },
    { section: 'led', fill: { 'led-list': '1k, 2q' }, pick: 'led-use-list', field: 'led-list', error: 'led-list-error' },
  ];
  for (const { section, fill, pick, select, field, error } of cases) {
    await page.goto('about:blank');
    await openWorkbench(page, url, '#vin=12&vout=3.3&led=5');
    const before = await page.locator(`#${section}-answer`).innerHTML();
    for (const [id, value] of Object.entries(fill)) await page.locator(`#${id}`).fill(value);
    if (pick) await page.locator(`#${pick}`).check();
    if (select) await page.locator(`#${select[0]}`).selectOption(select[1]);
    await page.locator(`#${section}-form button[type=submit]`).click();
    await page.waitForFunction((id) => document.getElementById(id).getAttribute('aria-invalid') === 'true', field, { timeout: 20000 });
    const words = JSON.parse(await page.locator(`#${section}-answer`).getAttribute('data-words'));
    const cli = commandLine([...words]);
    assert.equal(cli.status, 2, `${field}: the command line refuses ${words.join(' ')}`);
    assert.equal(await page.locator(`#${error}`).textContent(), cli.error.trim(), field);
    assert.ok((await page.locator(`#${field}`).getAttribute('aria-describedby')).split(' ').includes(error), field);
    assert.equal(await page.locator(`#${section}-answer`).innerHTML(), before, `${field}: the last answer stays`);
  }
});

test('the state lives in the URL: a change is a link that opens the same answers, and Back returns', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  await openWorkbench(page, url);
  await page.locator('#divide-use-ratio').check();
  await page.locator('#divide-ratio').fill('0.5');
  await page.locator('#divide-parts').selectOption('3');
  await page.waitForFunction(() => location.hash.includes('ratio=0.5') && location.hash.includes('dparts=3'));
  await page.locator('#led-leds').fill('2');
  await page.locator('#led-leds').press('Enter');
  await page.waitForFunction(() => location.hash.includes('leds=2'));
  const link = page.url();
  const divideWords = await page.locator('#divide-answer').getAttribute('data-words');
  const ledWords = await page.locator('#led-answer').getAttribute('data-words');
  const other = await browser.newPage();
  t.after(() => other.close());
  await openWorkbench(other, link.split('#')[0], `#${link.split('#')[1]}`);
  assert.equal(await other.locator('#divide-answer').getAttribute('data-words'), divideWords);
  assert.equal(await other.locator('#led-answer').getAttribute('data-words'), ledWords);
  assert.equal(await other.locator('#divide-answer').innerHTML(), await page.locator('#divide-answer').innerHTML());
  await page.goBack();
  await page.waitForFunction(() => !location.hash.includes('leds=2'));
  await waitForAnswer(page, 'led', ['led', '5', '2.0', '20mA', '--leds', '1', '--series', 'E24', '--count', '1']);
  assert.deepEqual(errors, []);
});

test('the keyboard alone finds a divider, and no layout shifts when an answer replaces another', async (t) => {
  const { page, url, errors } = await openSession(t, browser);
  await openWorkbench(page, url);
  await page.locator('#divide-vin').focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.type('5');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'divide-vout');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('1.8');
  await page.evaluate(() => {
    window.shifts = [];
    new PerformanceObserver((list) => window.shifts.push(...list.getEntries().filter((entry) => !entry.hadRecentInput).map((entry) => entry.value))).observe({ type: 'layout-shift' });
  });
  await page.keyboard.press('Enter');
  await waitForAnswer(page, 'divide', ['divide', '5', '1.8', '--series', 'E24', '--parts', '2', '--count', '5']);
  await page.evaluate(() => new Promise(requestAnimationFrame));
  assert.deepEqual(await page.evaluate(() => window.shifts), [], 'no layout shift');
  assert.equal(await page.locator('#divide-answer .ways > li').count(), 5);
  assert.deepEqual(errors, []);
});

for (const width of [1280, 320]) {
  test(`${width} px wide: no axe-core violations with answers and with refusals`, async (t) => {
    const { page, url } = await openSession(t, browser, { viewport: { width, height: 900 } });
    await openWorkbench(page, url, '#vin=12&vout=3.3&dparts=3&led=12&vf=3.1&current=15m&leds=3&combine=4k8&parts=4');
    assert.deepEqual(await axeViolations(page), [], 'answers');
    await page.locator('#divide-vout').fill('13');
    await page.locator('#divide-vout').press('Enter');
    await page.locator('#led-vf').fill('5');
    await page.locator('#led-vf').press('Enter');
    await page.waitForFunction(() => ['divide-vout', 'led-supply'].every((id) => document.getElementById(id).getAttribute('aria-invalid') === 'true'));
    assert.deepEqual(await axeViolations(page), [], 'refusals');
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'no sideways scrolling');
  });
}

test('the searches\' module is not fetched for the first answers: only at idle, or when a search section is first used', async (t) => {
  // A page that never becomes idle: the module comes only with a use.
  const { page, url, requests } = await openSession(t, browser);
  await page.addInitScript(() => { window.requestIdleCallback = () => 0; });
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('read-answer').textContent.includes('Value')
    && document.getElementById('smd-answer').textContent.length > 0);
  await page.waitForTimeout(500);
  const searches = () => requests.filter((address) => /\/ohmsearch\.(js|wasm)$/.test(address));
  assert.deepEqual(searches(), [], 'not fetched before a search section is used');
  assert.equal(await page.locator('#divide-answer').getAttribute('data-words'), null);
  await page.locator('#divide-vin').focus();
  await waitForAnswer(page, 'divide', ['divide', '12', '3.3', '--series', 'E24', '--parts', '2', '--count', '5']);
  assert.ok(searches().length > 0, 'fetched once used');
  assert.equal(await page.locator('#led-answer').getAttribute('data-words'), null, 'the other search sections still wait');
});

test('where the searches\' module cannot be fetched, the search sections say so and the rest answers', async (t) => {
  const { page, context, url } = await openSession(t, browser, {}, { consoleErrors: 'allow' });
  await context.route(/\/ohmsearch\.(js|wasm)$/, (route) => route.abort());
  await openWorkbench(page, url);
  assert.match(await page.locator('#read-answer').innerText(), /Value/);
  for (const error of ['divide-volts-error', 'led-error', 'combine-error']) {
    assert.match(await page.locator(`#${error}`).textContent(), /^The search could not start/, error);
  }
});
