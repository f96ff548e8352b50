// The workbench beside the program, its entry point: it wires the modules of workbench/
// together. Each section passes a command's words with --json to the companion module
// (ohmcompanion.js/.wasm, the command line's own code) and shows the facts of the JSON it
// returns, or the command line's one-line refusal; nothing here decides what a code or a value
// means. The first module is loaded after the program's first picture; the searches' module at
// idle, or when a search section is first used (workbench/client.js).
//
//   workbench/client.js    the companion module: loading it, facts or refusal, the worker
//   workbench/colours.js   what a colour stands for in each band
//   workbench/drawing.js   drawing resistors
//   workbench/dom.js       the page parts the sections make
//   workbench/fragment.js  the state in the URL's fragment
//   workbench/i18n.js      the words in the reader's language
//   workbench/language.js  which language, its control and catalog, the page's static text
//   workbench/read.js, find.js, series.js, smd.js, combine.js, divide.js, led.js, practice.js:
//   one section each, in page order (practice-store.js keeps practice's progress)

import { ask, companion, pageIdle, wanted, workerRunner } from './workbench/client.js';
import { colourBook } from './workbench/colours.js';
import { combineSection } from './workbench/combine.js';
import { byId, element } from './workbench/dom.js';
import { divideSection } from './workbench/divide.js';
import { findSection } from './workbench/find.js';
import { fragmentState } from './workbench/fragment.js';
import { language, onLanguage, t } from './workbench/i18n.js';
import { fragmentLanguage, startLanguage, switchLanguage } from './workbench/language.js';
import { ledSection } from './workbench/led.js';
import { practiceSection } from './workbench/practice.js';
import { readSection } from './workbench/read.js';
import { seriesSection } from './workbench/series.js';
import { smdSection } from './workbench/smd.js';

// Nothing speaks while the page loads: the answers' live regions are off until every section
// has shown its first answer.
const answers = [...document.querySelectorAll('#workbench [aria-live="polite"]')];
for (const answer of answers) answer.setAttribute('aria-live', 'off');
const speak = () => { for (const answer of answers) answer.setAttribute('aria-live', 'polite'); };

// The reader's language, its catalog loading beside the companion module.
const languageReady = startLanguage();

// A "Copy link" button: the link to the answers shown goes to the clipboard, and the button's
// status says so (emptied first, so that a second copy is announced again); where the
// clipboard is not at hand, the status shows the link to copy.
async function copyLink(button, link) {
  const said = button.parentElement.querySelector('.copied');
  said.textContent = '';
  try {
    await navigator.clipboard.writeText(link);
    said.textContent = t('Link copied.');
  } catch {
    said.replaceChildren(t('Copy this link:'), ' ', element('a', { href: link }, link));
  }
}

function start(runner) {
  let state = null;
  const bench = {
    ask: (words) => ask(runner, words),
    book: colourBook(runner.colourTable()),
    remember: () => state.remember(),
    wanted,
  };
  // Each section its own search, so that one never stops another's.
  const sections = [readSection, findSection, seriesSection, smdSection, combineSection, divideSection, ledSection, practiceSection]
    .map((section) => section({ ...bench, search: workerRunner() }));
  state = fragmentState(sections);
  for (const button of document.querySelectorAll('#workbench .copy-link')) button.addEventListener('click', () => copyLink(button, state.link()));
  // Another language: the sections show their answers again in its words.
  onLanguage(() => state.relabel());
  // Back, Forward or an edited address: a lang= of the fragment's is followed too.
  const follow = () => {
    const wanted = fragmentLanguage();
    if (wanted && wanted !== language()) switchLanguage(wanted);
    state.apply();
  };
  window.addEventListener('popstate', follow);
  window.addEventListener('hashchange', follow);
  const answered = state.apply();
  // The sections on this thread have answered: the later modules may come once the page is idle.
  pageIdle();
  return answered.then(() => {
    speak();
    document.documentElement.dataset.workbench = 'ready';
  });
}

// The header's links to the workbench and its sections: the fragment holds the sections'
// state, so a link scrolls to its section and moves the focus to its heading without touching
// the fragment. (Before this module runs, a link goes to its section as any in-page link.)
byId('workbench-links')?.addEventListener('click', (event) => {
  const link = event.target.closest('a[href^="#"]');
  const target = link && byId(link.hash.slice(1));
  if (!target) return;
  event.preventDefault();
  const heading = target.querySelector('h2, h3');
  heading.tabIndex = -1;
  heading.focus({ preventScroll: true });
  target.scrollIntoView({ block: 'start' });
});

Promise.all([companion, languageReady]).then(([runner]) => start(runner)).catch((error) => {
  const answer = byId('read-answer');
  if (answer) answer.replaceChildren(element('p', { class: 'error' }, t('The workbench could not start: %s', error)));
  speak();
  document.documentElement.dataset.workbench = 'failed';
});
