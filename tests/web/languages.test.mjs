// The page's language: the control in the header, the browser's language as the default, the
// reader's choice remembered, lang= in the fragment (a link's wins), <html lang>, a catalog
// fetched only for the language in use and kept for offline use, and the static text the page
// translates being the text tools/i18n/html_messages.mjs extracts for the .po files.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { after, before, test } from 'node:test';

import { htmlMessages } from '../../tools/i18n/html_messages.mjs';
import { launchBrowser, openSession, siteDir, waitRunning } from './lib/harness.mjs';
import { openWorkbench, waitWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const languages = readFileSync(new URL('../../po/LINGUAS', import.meta.url), 'utf8').split('\n').filter((line) => line && !line.startsWith('#'));

const state = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  control: document.getElementById('language').value,
  hash: location.hash,
  stored: localStorage.getItem('ohmchromatix-language'),
  heading: document.getElementById('read-title').textContent,
}));
// The catalogs asked for (by the page, and by its service worker revalidating its copy).
const catalogsAsked = (requests) => [...new Set(requests.map((request) => new URL(request).pathname).filter((name) => name.startsWith('/locale/')))];

test('the control: labelled, near the top, every language by its own name with its lang, and the page\'s texts those the .po files hold', async (t) => {
  const { page, url, requests } = await openSession(t, browser, { locale: 'en-US' });
  await openWorkbench(page, url);
  const control = await page.evaluate(() => {
    const select = document.getElementById('language');
    const focusable = [...document.querySelectorAll('a[href], button, select, input, textarea, [tabindex]')].filter((element) => !element.hidden);
    return {
      label: select.labels[0].innerText.trim(),
      options: [...select.options].map((option) => [option.value, option.lang, option.textContent]),
      place: focusable.indexOf(select),
      inHeader: Boolean(select.closest('#player > header')),
    };
  });
  const known = await page.evaluate(async () => (await import('./workbench/language.js')).languages);
  assert.equal(control.label, 'Language', 'the label, its English hidden beside English');
  assert.deepEqual(control.options.map(([value]) => value).sort(), ['en', ...languages].sort());
  assert.deepEqual(known, control.options.map(([value]) => value), 'language.js knows the control\'s languages');
  assert.deepEqual(control.options, [
    ['de', 'de', 'Deutsch'], ['en', 'en', 'English'], ['es', 'es', 'Español'], ['fr', 'fr', 'Français'],
    ['it', 'it', 'Italiano'], ['pl', 'pl', 'Polski'], ['pt_BR', 'pt-BR', 'Português (Brasil)'], ['ru', 'ru', 'Русский'],
    ['ja', 'ja', '日本語'], ['zh_CN', 'zh-CN', '简体中文'],
  ]);
  assert.ok(control.inHeader && control.place === 0, `the first control of the page (at ${control.place})`);
  assert.deepEqual(catalogsAsked(requests), [], 'English fetches no catalog');
  // What the page translates is what the extraction put into the .po files.
  const extracted = htmlMessages(readFileSync(`${siteDir}/index.html`, 'utf8')).map(({ context, id }) => `${context ?? ''}|${id}`);
  const read = await page.evaluate(async () => (await import('./workbench/language.js')).staticMessages().map(([context, id]) => `${context}|${id}`));
  assert.deepEqual([...new Set(read)].sort(), extracted.sort());
});

test('the default is the browser\'s preferred language the page has, else English', async (t) => {
  const cases = [['de-AT', 'de', 'de'], ['pt-BR', 'pt_BR', 'pt-BR'], ['zh-CN', 'zh_CN', 'zh-CN'], ['ja', 'ja', 'ja'], ['en-GB', 'en', 'en'], ['nl-NL', 'en', 'en']];
  for (const [locale, code, lang] of cases) {
    const { page, url, requests } = await openSession(t, browser, { locale });
    await openWorkbench(page, url);
    const shown = await state(page);
    assert.equal(shown.control, code, locale);
    assert.equal(shown.lang, lang, locale);
    assert.equal(shown.stored, null, `${locale}: nothing stored before the reader chooses`);
    assert.deepEqual(catalogsAsked(requests), code === 'en' ? [] : [`/locale/${code}.js`], `${locale}: only its own catalog`);
    await page.context().close();
  }
  // The whole list, in order, by the page's own matching.
  const { page, url } = await openSession(t, browser);
  await openWorkbench(page, url);
  const matched = await page.evaluate(async () => {
    const { preferredOf } = await import('./workbench/language.js');
    return [
      ['zh-TW', 'fr-CA'], ['zh-Hant', 'ja-JP'], ['zh-Hans-CN'], ['zh-SG'], ['pt-PT'], ['nl', 'it-CH', 'de'], ['ru_RU'], ['PL'], ['xx', 'yy'], [],
    ].map((tags) => preferredOf(tags));
  });
  assert.deepEqual(matched, ['fr', 'ja', 'zh_CN', 'zh_CN', 'pt_BR', 'it', 'ru', 'pl', 'en', 'en']);
});

test('a language chosen: the page in it at once, in the fragment beside the answers, remembered, and a link\'s lang= winning', async (t) => {
  const session = await openSession(t, browser, { locale: 'de-DE' });
  const { page, url } = session;
  await openWorkbench(page, url, '#find=2k2&bands=5');
  assert.equal((await state(page)).heading, 'Einen Widerstand ablesen');
  await page.locator('#language').selectOption('fr');
  await page.waitForFunction(() => document.documentElement.lang === 'fr');
  let shown = await state(page);
  assert.equal(shown.heading, 'Lire une résistance');
  assert.equal(shown.hash, '#find=2k2&bands=5&lang=fr', 'the other parameters as they were');
  assert.equal(shown.stored, 'fr');
  assert.equal(await page.locator('#language-field label').innerText(), 'Langue (Language)');
  // The sections show their answers again, the fragment's.
  await page.waitForFunction(() => document.getElementById('find-value').value === '2k2');
  // A new answer keeps the language in the fragment.
  await page.locator('#find-value').fill('4k7');
  await page.locator('#find-value').press('Enter');
  await page.waitForFunction(() => location.hash.includes('find=4k7'));
  assert.match((await state(page)).hash, /&lang=fr$/);

  // Remembered: the address without a fragment opens in French, not the browser's German.
  await openWorkbench(page, url);
  shown = await state(page);
  assert.deepEqual([shown.lang, shown.control, shown.heading], ['fr', 'fr', 'Lire une résistance']);
  // A link's language wins, and is not stored as the reader's choice.
  const linked = await session.context.newPage();
  await openWorkbench(linked, `${url}#lang=it`);
  shown = await state(linked);
  assert.deepEqual([shown.lang, shown.stored, shown.heading], ['it', 'fr', 'Leggere un resistore']);
  // An edited address's lang= is followed; one that is no language of the page is not.
  await linked.evaluate(() => { location.hash = '#lang=ru'; });
  await linked.waitForFunction(() => document.documentElement.lang === 'ru');
  await linked.evaluate(() => { location.hash = '#lang=xx'; });
  await sleep(300);
  assert.equal((await state(linked)).lang, 'ru');
  // Back to English: no lang= in the fragment, and English stored.
  await linked.locator('#language').selectOption('en');
  await linked.waitForFunction(() => document.documentElement.lang === 'en');
  shown = await state(linked);
  assert.deepEqual([shown.hash.includes('lang='), shown.stored, shown.heading], [false, 'en', 'Read a resistor']);
});

test('the program\'s block stays English, marked so, in a page in another language', async (t) => {
  const { page, url } = await openSession(t, browser, { locale: 'ru-RU' });
  await openWorkbench(page, url);
  await waitRunning(page);
  await page.waitForFunction(() => document.getElementById('screen-text').textContent.includes('290.00 Ω'));
  const program = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    marked: ['#screen', '#screen-text', '#screen-news', '#messages', '#keys button', '#band-keys button', '#menu-keys', '#restart']
      .map((selector) => [selector, document.querySelector(selector).closest('[lang]').getAttribute('lang')]),
    canvas: document.getElementById('screen').getAttribute('aria-label'),
    key: document.querySelector('#keys button').getAttribute('aria-label'),
  }));
  assert.equal(program.lang, 'ru');
  assert.deepEqual(program.marked.filter(([, lang]) => lang !== 'en'), []);
  assert.deepEqual([program.canvas, program.key], ['The OhmChromatix screen', 'Esc key']);
});

test('a language used once online is there offline, from the service worker\'s copy', async (t) => {
  const { page, url, context, server } = await openSession(t, browser, { locale: 'pl-PL' }, { consoleErrors: 'allow' });
  await openWorkbench(page, url);
  await waitRunning(page);
  // The copy holds the catalog of the language in use, and no other.
  const deadline = Date.now() + 15000;
  let held = [];
  while (Date.now() < deadline) {
    held = await page.evaluate(async () => {
      const names = await caches.keys();
      if (!navigator.serviceWorker.controller || names.length !== 1) return [];
      return (await (await caches.open(names[0])).keys()).map((request) => new URL(request.url).pathname).filter((name) => name.startsWith('/locale/'));
    });
    if (held.length) break;
    await sleep(100);
  }
  assert.deepEqual(held, ['/locale/pl.js']);
  await context.setOffline(true);
  await server.close();
  await page.reload();
  await waitWorkbench(page);
  const shown = await state(page);
  assert.deepEqual([shown.lang, shown.heading], ['pl', 'Odczytaj rezystor']);
});

test('nothing moves while a page in another language loads, the scripts arriving late', async (t) => {
  for (const [width, height] of [[390, 844], [1350, 940]]) {
    const { page, context, url } = await openSession(t, browser, { locale: 'de-DE', viewport: { width, height } });
    await context.route(/\.(js|wasm)$/, async (route) => {
      await sleep(400);
      await route.continue();
    });
    await page.addInitScript(() => {
      window.ohmShifts = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.ohmShifts.push([entry.value, Math.round(entry.startTime), entry.sources.map((source) => [source.node?.nodeName ?? '?', JSON.stringify(source.previousRect), JSON.stringify(source.currentRect)])]);
      }).observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto(url);
    await waitWorkbench(page);
    await sleep(300);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.deepEqual(await page.evaluate(() => window.ohmShifts), [], `${width} x ${height}`);
    await context.close();
  }
});
