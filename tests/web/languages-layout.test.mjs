// Every language of the page at the sizes that matter: axe-core finds nothing at 1280 and 320 px,
// nothing scrolls sideways at 320 px or at 200 % zoom (a 640 px window at twice the pixels, as
// workbench-layout.test.mjs zooms) or on a phone on its side, where the keys beside the picture
// stay on the screen; the page's static text is its catalog's, <html lang> is the language and
// the program's block says it is English. One page load a language and size.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { launchBrowser, openSession, waitRunning } from './lib/harness.mjs';
import { axeViolations, openWorkbench } from './lib/workbench.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const languages = readFileSync(new URL('../../po/LINGUAS', import.meta.url), 'utf8').split('\n').filter((line) => line && !line.startsWith('#'));
const tagOf = (code) => code.replace('_', '-');

// What the page says of its language: <html lang>, the control's value, the static texts that
// differ from their catalog's words, and the elements of the program's block not marked English.
function languageState(page) {
  return page.evaluate(async () => {
    const { tc } = await import('./workbench/i18n.js');
    const { staticTexts } = await import('./workbench/language.js');
    const words = (text) => text.replace(/\s+/g, ' ').trim();
    const wrong = staticTexts().filter(({ context, english, shown }) => shown !== words(tc(context, english)));
    const player = ['#stage', '#screen', '#screen-text', '#screen-news', '#messages', '#ended-note', '#keys', '#band-keys', '#menu-keys', '#fullscreen']
      .filter((selector) => document.querySelector(selector).closest('[lang]').getAttribute('lang') !== 'en');
    return {
      lang: document.documentElement.lang,
      control: document.getElementById('language').value,
      wrong: wrong.map(({ english, shown }) => `${english} -> ${shown}`),
      translated: staticTexts().filter(({ english, shown }) => english !== shown).length,
      player,
    };
  });
}

const overflow = (page) => page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);

const sizes = [
  { name: '1280 px', options: { viewport: { width: 1280, height: 900 } }, axe: true },
  { name: '320 px', options: { viewport: { width: 320, height: 640 } }, axe: true },
  { name: '200 % zoom', options: { viewport: { width: 640, height: 470 }, deviceScaleFactor: 2 }, axe: false },
  // The header and the keys beside the picture, all of them on the screen.
  { name: 'a phone on its side', options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true }, axe: false, beside: true },
];

for (const language of languages) {
  test(`${language}: its words, <html lang>, the program in English, axe-core clean at 1280 and 320 px, nothing sideways at 320 px, 200 % and on a phone on its side`, async (t) => {
    for (const size of sizes) {
      const { page, url } = await openSession(t, browser, size.options);
      await openWorkbench(page, url, `#lang=${language}`);
      await waitRunning(page);
      // The instructions open too, their long lines among what must fit (beside the picture
      // they scroll, and the keys are measured with them closed).
      if (!size.beside) await page.locator('#help').evaluate((details) => { details.open = true; });
      const state = await languageState(page);
      assert.equal(state.lang, tagOf(language), size.name);
      assert.equal(state.control, language, size.name);
      assert.deepEqual(state.wrong, [], `${size.name}: static texts not as the catalog says`);
      assert.ok(state.translated > 60, `${size.name}: only ${state.translated} static texts in the language`);
      assert.deepEqual(state.player, [], `${size.name}: parts of the program not marked English`);
      const [scrollWidth, width] = await overflow(page);
      assert.ok(scrollWidth <= width, `${size.name}: ${scrollWidth} px of content in ${width}`);
      if (size.axe) assert.deepEqual(await axeViolations(page), [], size.name);
      if (size.beside) {
        const bottom = await page.locator('#menu-keys').evaluate((keys) => keys.getBoundingClientRect().bottom);
        assert.ok(bottom <= size.options.viewport.height + 0.5, `${size.name}: the keys end at ${bottom} px`);
      }
      await page.context().close();
    }
  });
}
