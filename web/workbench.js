// The workbench beside the program, its entry point: it wires the modules of workbench/
// together. Each section passes a command's words with --json to the companion module
// (ohmcompanion.js/.wasm, the command line's own code) and shows the facts of the JSON it
// returns, or the command line's one-line refusal; nothing here decides what a code or a value
// means. The module is loaded after the program's first picture.
//
//   workbench/client.js    the companion module: loading it, facts or refusal, the worker
//   workbench/colours.js   what a colour stands for in each band
//   workbench/drawing.js   drawing resistors
//   workbench/dom.js       the page parts the sections make
//   workbench/fragment.js  the state in the URL's fragment
//   workbench/read.js, find.js, series.js, smd.js, combine.js: one section each, in page order

import { ask, companion, workerRunner } from './workbench/client.js';
import { colourBook } from './workbench/colours.js';
import { combineSection } from './workbench/combine.js';
import { byId, element } from './workbench/dom.js';
import { findSection } from './workbench/find.js';
import { fragmentState } from './workbench/fragment.js';
import { readSection } from './workbench/read.js';
import { seriesSection } from './workbench/series.js';
import { smdSection } from './workbench/smd.js';

// Nothing speaks while the page loads: the answers' live regions are off until every section
// has shown its first answer.
const answers = [...document.querySelectorAll('#workbench [aria-live="polite"]')];
for (const answer of answers) answer.setAttribute('aria-live', 'off');
const speak = () => { for (const answer of answers) answer.setAttribute('aria-live', 'polite'); };

function start(runner) {
  let state = null;
  const bench = {
    ask: (words) => ask(runner, words),
    search: workerRunner(runner),
    book: colourBook(runner.colourTable()),
    remember: () => state.remember(),
  };
  const sections = [readSection, findSection, seriesSection, smdSection, combineSection].map((section) => section(bench));
  state = fragmentState(sections);
  window.addEventListener('popstate', state.apply);
  window.addEventListener('hashchange', state.apply);
  return state.apply().then(() => {
    speak();
    document.documentElement.dataset.workbench = 'ready';
  });
}

companion.then(start).catch((error) => {
  const answer = byId('read-answer');
  if (answer) answer.replaceChildren(element('p', { class: 'error' }, `The workbench could not start: ${error}`));
  speak();
  document.documentElement.dataset.workbench = 'failed';
});
