// The workbench's own words in another language: with po/de.po's messages put in use, the
// sections' answers, labels, drawings' names (a plural), a refusal the companion sends as a
// message (a made-up one, and a refused value in Find) and Practice's question line come out
// in German, numbers with a decimal comma.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { launchBrowser, openSession } from './lib/harness.mjs';
import { answerOf, openWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// A .po file's messages as [key, translation] pairs, i18n.js' catalog keys (context, U+0004,
// msgid) and a plural's forms as a list. The files are written unwrapped (msgmerge --no-wrap).
function poMessages(file) {
  const messages = [];
  let entry = {};
  const flush = () => {
    if (entry.msgid) {
      const key = entry.msgctxt === undefined ? entry.msgid : `${entry.msgctxt}\u0004${entry.msgid}`;
      messages.push([key, entry.forms ? entry.forms : entry.msgstr]);
    }
    entry = {};
  };
  for (const line of readFileSync(new URL(`../../po/${file}`, import.meta.url), 'utf8').split('\n')) {
    const found = /^(msgctxt|msgid_plural|msgid|msgstr)(?:\[(\d)\])? (".*")$/.exec(line);
    if (!found) {
      if (line.trim() === '') flush();
      continue;
    }
    const [, field, form, text] = found;
    const value = JSON.parse(text);
    if (field === 'msgstr' && form !== undefined) (entry.forms ??= [])[Number(form)] = value;
    else entry[field] = value;
  }
  flush();
  return messages;
}

// Puts German in use in the page and has every section show the fragment `hash` anew.
async function useGerman(page, hash) {
  await page.evaluate(async ({ messages, hash: wanted }) => {
    const { useLanguage } = await import('./workbench/i18n.js');
    useLanguage('de', { messages: new Map(messages), plural: (n) => (n === 1 ? 0 : 1) });
    location.hash = wanted;
  }, { messages: poMessages('de.po'), hash });
}

const text = (page, selector) => page.locator(selector).evaluate((found) => found.textContent);

test('German in use: answers, labels, a drawing\'s name, a refusal and the practice line', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url, '#seed=5&quiz=read');
  await page.locator('#practice-prompt').filter({ hasText: /^Question 1: / }).waitFor();
  await useGerman(page, '#read=ye-vt-rd-gd&find=4k75&smd=472&seed=5&quiz=read');
  await page.locator('#find-answer').filter({ hasText: 'Die Ringe' }).waitFor();
  assert.deepEqual((await answerOf(page, 'read-answer')).facts, [
    ['Wert', '4,7 kΩ'], ['Toleranz', '±5 %'], ['Bereich', '4,465 kΩ bis 4,935 kΩ'], ['In den Reihen', 'E3, E6, E12, E24, E192'],
  ]);
  const cases = [
    // What read.js, find.js and smd.js write, from decode's, encode's and smd's JSON.
    ['label[for="read-band-3"]', 'Ring 3: Multiplikator'],
    ['#read-band-1 option[value="yellow"]', 'gelb, YE: 4'],
    ['#find-answer ol li:nth-child(4)', 'braun (BN): Multiplikator ×10'],
    ['#smd-answer h4', '3-stellig: 4,7 kΩ'],
    // What Practice writes, from the step's facts (its language listener: the round is the same).
    ['#practice-round', 'Frage 1 von 20 · Startwert 5 · 0 von 0 richtig'],
    ['#practice-prompt', 'Frage 1: der Wert dieses Widerstands mit 4 Ringen?'],
  ];
  for (const [selector, expected] of cases) assert.equal(await text(page, selector), expected, selector);
  // A refused value in Find: the real companion's "said", in German.
  await page.locator('#find-value').fill('zz');
  await page.locator('#find-value').press('Enter');
  assert.equal(await text(page, '#find-error'), "ohmchromatix: encode: 'zz': kein Widerstand; z. B. 4K7, 0R47, 4700, 4.7k oder 4.7 kΩ schreiben (Vorsätze m k M G, Einheiten Ω oder ohm)");
  // tn(): German's plural form for four bands; colourName() for each band.
  assert.equal(await page.locator('#read-drawing').getAttribute('aria-label'), 'Widerstand mit 4 Ringen: gelb, violett, rot, gold');
});

test('a refusal shows the companion\'s message in the language in use, or its English line without one', async (t) => {
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  const message = 'decode: no part starts with a black figure';
  const refusals = [
    // A message with a nested one, as the JSON of --json gives it beside the English text.
    [{ id: 'Note: %s.', arguments: [{ id: 'no part starts with a black figure' }] }, 'ohmchromatix: Hinweis: kein Bauteil beginnt mit einer schwarzen Ziffer.'],
    // A word the user gave stays as given; a value the program wrote takes the decimal comma.
    [{ id: '%s to %s', arguments: ["'4.7k'", { value: '4.935 kΩ' }] }, "ohmchromatix: '4.7k' bis 4,935 kΩ"],
    // One the catalog does not hold: its English words, with the arguments put in.
    [{ id: '%s: not a colour', arguments: ['decode'] }, 'ohmchromatix: decode: not a colour'],
    // None at all: the English line.
    [undefined, `ohmchromatix: ${message}`],
  ];
  await useGerman(page, '#read=ye-vt-rd-gd');
  for (const [said, shown] of refusals) {
    const error = JSON.stringify({ command: 'decode', status: 2, message, option: null, ...(said ? { said } : {}) });
    const answer = await page.evaluate(async (outcome) => (await import('./workbench/client.js')).answerFor(['decode', 'black'], outcome),
      { status: 2, output: '', error });
    assert.deepEqual(answer, { refusal: `ohmchromatix: ${message}`, said: said ?? null, shown, option: null }, shown);
  }
});
