// Practice: the page's rounds against the command line's own (the same seed, the same
// questions), a missed code back within three questions, the progress in local storage through
// a reload and offline, its export, import and reset, a whole round by keyboard, axe-core at
// 1280 and 320 px, and nothing moving when a question changes.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { launchBrowser, openSession, siteDir, waitRunning } from './lib/harness.mjs';
import { axeViolations, commandLine, openWorkbench, waitWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The command line's listing of a round: what a learner starting afresh meets who answers
// every question right.
function listing(seed, settings = []) {
  const { status, output } = commandLine(['quiz', '--json', '--seed', String(seed), '--count', '20', ...settings]);
  assert.equal(status, 0);
  return JSON.parse(output).questions;
}

// The question on show, as the page gives it in text (the colours once Say the colours is on),
// once the step asked last is shown (each is asked in the section's worker).
async function shown(page) {
  await page.locator('#practice-stage[aria-busy="false"]').waitFor();
  return page.locator('#practice').evaluate((section) => {
    const text = (id) => section.querySelector(`#${id}`).textContent;
    const kind = section.querySelector('#practice-read-form').dataset.shown === 'true' ? 'read' : 'code';
    const colours = text('practice-colours').replace(/^Colours from the left: /, '').replace(/\.$/, '');
    return {
      kind,
      round: text('practice-round'),
      prompt: text('practice-prompt'),
      colours: colours ? colours.split(', ') : [],
      choices: [...section.querySelectorAll('#practice-choices button')].map((button) => button.textContent),
      verdict: text('practice-verdict'),
      over: section.querySelector('#practice-score').dataset.shown === 'true',
    };
  });
}

async function openPractice(t, hash, contextOptions = {}, sessionOptions = {}) {
  const session = await openSession(t, browser, contextOptions, sessionOptions);
  await openWorkbench(session.page, session.url, hash);
  await session.page.locator('#practice-say').click();
  return session;
}

// Answers the question on show with `text` (read: typed; code: the colours chosen) by mouse.
async function answerWith(page, kind, text) {
  if (kind === 'read') {
    await page.locator('#practice-value').fill(text);
    await page.locator('#practice-value').press('Enter');
  } else {
    const colours = text.split(' ');
    for (const [index, colour] of colours.entries()) await page.locator(`#practice-band-${index + 1}`).selectOption(colour);
    await page.locator('#practice-code-form button[type="submit"]').click();
  }
  await page.locator('#practice-verdict').filter({ hasText: /\S/ }).waitFor();
}

// The page's question against the command line's.
function sameQuestion(page, expected) {
  assert.equal(page.kind, expected.kind, `question ${expected.number}: its kind`);
  assert.match(page.prompt, new RegExp(`^Question ${expected.number}: `));
  if (expected.kind === 'read') {
    assert.deepEqual(page.colours, expected.shown, `question ${expected.number}: the colours drawn`);
    assert.deepEqual(page.choices, expected.choices.map((choice, index) => `${'abcd'[index]}: ${choice.text}`));
  } else {
    assert.ok(page.prompt.includes(`: ${expected.value.text} `), `${page.prompt} names ${expected.value.text}`);
  }
}

const rounds = [
  { seed: 12, hash: '', words: [] },
  { seed: 4711, hash: '&qbands=mixed&with=tolerance,other-end', words: ['--bands', 'mixed', '--with', 'tolerance,other-end'] },
];

test('the same seed gives the page the questions the command line lists, each answer right', async (t) => {
  for (const round of rounds) {
    const { page } = await openPractice(t, `#seed=${round.seed}${round.hash}`);
    const expected = listing(round.seed, round.words);
    for (const question of expected.slice(0, 8)) {
      sameQuestion(await shown(page), question);
      await answerWith(page, question.kind, question.answer);
      const after = await shown(page);
      assert.match(after.verdict, /^Right: /, `question ${question.number}`);
      assert.ok(after.verdict.includes(question.worked), after.verdict);
      await page.locator('#practice-next').click();
    }
    // Practice's Copy link puts the round in the address beside the other sections' state.
    await page.locator('#practice .copy-link').click();
    const hash = await page.evaluate(() => location.hash);
    assert.match(hash, new RegExp(`&seed=${round.seed}(&|$)`));
    assert.match(hash, /^#read=ye-vt-rd-gd&/);
    assert.match((await shown(page)).round, new RegExp(`^Question 9 of 20 · seed ${round.seed} · 8 right of 8`));
  }
});

test('a code misread is named with its worked reading, and comes back within three questions', async (t) => {
  const { page } = await openPractice(t, '#seed=99&quiz=read');
  const [first] = listing(99, ['--kind', 'read']);
  const wrong = first.choices.findIndex((choice) => choice.ohms !== first.value.ohms);
  await page.locator(`#practice-choices button[data-choice="${'abcd'[wrong]}"]`).click();
  const missed = await shown(page);
  assert.match(missed.verdict, /^Wrong: you gave .*misread: .*band .*the reading: /);
  assert.ok(missed.verdict.includes(first.worked));
  assert.equal(await page.locator('#practice-next').evaluate((button) => button === document.activeElement), true);
  let back = 0;
  for (let place = 2; place <= 4 && !back; ++place) {
    await page.locator('#practice-next').click();
    const now = await shown(page);
    if (now.colours.join() === first.shown.join()) back = place;
    const reading = JSON.parse(commandLine(['decode', ...now.colours, '--json']).output);
    await answerWith(page, 'read', reading.value.text);
    assert.match((await shown(page)).verdict, /^Right: /);
  }
  assert.ok(back >= 2 && back <= 4, `the code missed at question 1 is asked again by question 4 (${back})`);
});

// Waits until the service worker controls the page and its copy holds every file of the site
// (but the languages' catalogs, copied only once a language is used).
async function waitForCopy(page) {
  const worker = readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const count = (list) => worker.match(new RegExp(`const ${list} = \\[([^\\]]*)\\]`))[1].match(/"[^"]*"/g)?.length ?? 0;
  const wanted = count('files') - count('onDemand');
  for (let tries = 0; tries < 150; ++tries) {
    const held = await page.evaluate(async () => {
      if (!navigator.serviceWorker.controller) return 0;
      const names = await caches.keys();
      return names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
    });
    if (held === wanted) return;
    await sleep(100);
  }
  assert.fail('the service worker\'s copy is not complete');
}

test('progress stays through a reload and offline, and is exported, reset and imported', async (t) => {
  const { page, context, server } = await openPractice(t, '#seed=31', { acceptDownloads: true }, { consoleErrors: 'allow' });
  assert.equal(await page.evaluate(() => localStorage.length), 0, 'nothing stored before an answer');
  const expected = listing(31);
  for (const question of expected.slice(0, 2)) {
    await answerWith(page, question.kind, question.answer);
    await page.locator('#practice-next').click();
  }
  const kept = await page.evaluate(() => JSON.parse(localStorage.getItem('ohmchromatix-practice-progress')));
  assert.equal(kept.answered, 2);
  await waitForCopy(page);
  await page.reload();
  await waitWorkbench(page);
  assert.match((await shown(page)).round, /^Question 3 of 20 · seed 31 · 2 right of 2/);

  await context.setOffline(true);
  await server.close();
  await page.reload();
  await waitRunning(page);
  await waitWorkbench(page);
  await page.locator('#practice-say').click();
  sameQuestion(await shown(page), expected[2]);

  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#practice-export').click()]);
  const exported = JSON.parse(readFileSync(await download.path(), 'utf8'));
  assert.deepEqual(exported, kept);
  assert.equal(download.suggestedFilename(), 'ohmchromatix-progress.json');

  page.once('dialog', (dialog) => dialog.accept());
  await page.locator('#practice-reset').click();
  assert.match((await shown(page)).round, /^Question 1 of 20 · seed 31 · 0 right of 0/);
  assert.equal(await page.evaluate(() => localStorage.length), 0);

  const folder = mkdtempSync(path.join(tmpdir(), 'ohm-progress-'));
  const bad = path.join(folder, 'bad.json');
  writeFileSync(bad, '{"version": 2}');
  await page.locator('#practice-import').setInputFiles(bad);
  await page.locator('#practice-store-message').filter({ hasText: 'Not imported' }).waitFor();
  assert.equal(await page.locator('#practice-store-message').textContent(),
    'Not imported: ohmchromatix: quiz: --progress: not a progress document: "version" is not 1');
  assert.match((await shown(page)).round, /^Question 1 of 20/, 'a refused import changes nothing');

  await page.locator('#practice-import').setInputFiles(await download.path());
  await page.locator('#practice-store-message').filter({ hasText: 'Imported' }).waitFor();
  assert.match((await shown(page)).round, /^Question 3 of 20 · seed 31 · 2 right of 2/);
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('ohmchromatix-practice-progress')).answered), 2);
});

// Whether the focus is on the element of `selector`.
const focused = (page, selector) => page.locator(selector).evaluate((element) => element === document.activeElement);

test('a whole round by keyboard, from the seed to the score, axe-core clean at 320 px', async (t) => {
  const { page } = await openPractice(t, '', { viewport: { width: 320, height: 640 } });
  const expected = listing(2024);
  await page.locator('#practice-seed').focus();
  await page.keyboard.type('2024');
  await page.keyboard.press('Enter');
  for (const question of expected) {
    sameQuestion(await shown(page), question);
    if (question.kind === 'read' && question.number % 3 === 0) {
      // Tab past the Answer button to the choice.
      const index = question.choices.findIndex((choice) => choice.ohms === question.value.ohms);
      assert.equal(await focused(page, '#practice-value'), true);
      for (let tab = 0; tab < 2 + index; ++tab) await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
    } else if (question.kind === 'read') {
      assert.equal(await focused(page, '#practice-value'), true);
      await page.keyboard.type(question.answer);
      await page.keyboard.press('Enter');
    } else {
      assert.equal(await focused(page, '#practice-band-1'), true);
      for (const colour of question.answer.split(' ')) {
        await page.keyboard.type(colour);
        await page.keyboard.press('Tab');
        await sleep(1100); // the select's type-ahead starts afresh
      }
      await page.keyboard.press('Enter');
    }
    const after = await shown(page);
    assert.match(after.verdict, /^Right: /, `question ${question.number}: ${after.verdict}`);
    if (question.number < 20) {
      assert.equal(await focused(page, '#practice-next'), true);
      await page.keyboard.press('Enter');
    }
  }
  const end = await shown(page);
  assert.equal(end.over, true);
  assert.match(await page.locator('#practice-score-text').textContent(), /^You answered 20 of 20 right, in \d+ (s|min \d+ s)\.$/);
  assert.equal(await page.locator('#practice-weak').textContent(), 'Nothing is still weak.');
  assert.equal(await focused(page, '#practice-again'), true);
  assert.deepEqual(await axeViolations(page), [], 'the score');
  await page.keyboard.press('Enter');
  assert.match((await shown(page)).round, /^Question 1 of 20 · seed (?!2024 )\d+ · 0 right of 0/);
});

test('no axe-core violations on a question, a refused answer, a wrong one and a code question, at 1280 and 320 px', async (t) => {
  for (const viewport of [{ width: 1280, height: 900 }, { width: 320, height: 640 }]) {
    const { page } = await openPractice(t, '#seed=5&quiz=read&with=hints,tolerance', { viewport });
    assert.deepEqual(await axeViolations(page), [], `${viewport.width}: a read question`);
    await page.locator('#practice-value').fill('red');
    await page.locator('#practice-value').press('Enter');
    await page.locator('#practice-read-error').waitFor();
    assert.match(await page.locator('#practice-read-error').textContent(), /^ohmchromatix: quiz: --answer 'red': /);
    assert.deepEqual(await axeViolations(page), [], `${viewport.width}: a refused answer`);
    await page.locator('#practice-value').fill('1');
    await page.locator('#practice-value').press('Enter');
    await page.locator('#practice-verdict').filter({ hasText: 'Wrong' }).waitFor();
    assert.deepEqual(await axeViolations(page), [], `${viewport.width}: a wrong answer`);
    await page.locator('#practice-kind').selectOption('code');
    assert.equal((await shown(page)).kind, 'code');
    assert.deepEqual(await axeViolations(page), [], `${viewport.width}: a code question`);
  }
});

// Two animation frames, for the layout-shift entries of a change to be reported.
const frames = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));

test('nothing moves when a question changes, between kinds and band counts, at 1350 and 390 px', async (t) => {
  for (const viewport of [{ width: 1350, height: 940 }, { width: 390, height: 844 }]) {
    const { page } = await openPractice(t, '#seed=77&qbands=mixed&with=tolerance,other-end,hints', { viewport });
    await page.evaluate(() => {
      window.practiceShifts = [];
      new PerformanceObserver((list) => window.practiceShifts.push(...list.getEntries().map((entry) => entry.value)))
        .observe({ type: 'layout-shift' });
    });
    const place = () => page.evaluate(() => ['practice-stage', 'practice-feedback', 'practice-store'].map((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return [Math.round(box.top + scrollY), Math.round(box.height)];
    }));
    const kinds = new Set();
    const counts = new Set();
    // Wrong answers, whose readings are the longest feedback.
    for (let number = 1; number <= 8; ++number) {
      const question = await shown(page);
      kinds.add(question.kind);
      counts.add(question.prompt.match(/(\d)(-band| bands)/)[1]);
      if (question.kind === 'read') {
        await answerWith(page, 'read', '1');
      } else {
        for (const select of await page.locator('#practice-code-form select:enabled').all()) await select.selectOption({ index: 1 });
        await page.locator('#practice-code-form button[type="submit"]').click();
        await page.locator('#practice-verdict').filter({ hasText: /\S/ }).waitFor();
      }
      // An answer's feedback may take more room than any before it; the question after it
      // moves nothing.
      const before = await place();
      await page.evaluate(frames);
      await page.evaluate(() => { window.practiceShifts.length = 0; });
      await page.locator('#practice-next').click();
      await page.evaluate(frames);
      assert.deepEqual(await place(), before, `${viewport.width}: question ${number + 1}`);
      assert.deepEqual(await page.evaluate(() => window.practiceShifts), [], `${viewport.width}: question ${number + 1}: layout shifts`);
    }
    assert.equal(kinds.size, 2, 'both kinds met');
    assert.ok(counts.size >= 2, 'several band counts met');
  }
});
