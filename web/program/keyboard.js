// The keyboard, into the input queue: while no page control has the focus, every key but Tab
// goes to the program and is kept from the browser; Ctrl and Cmd combinations stay the
// browser's and the system's, and so do the browser's own keys while the program is on its
// main screen, which reads none of them (only a screen that waits for any key does). On the
// open pull-down's item keys, Esc and Alt combinations are the program's too. What a key means
// is the program's to decide.

import { bridge } from '../bridge_constants.js';
import { fields } from './queue.js';

// The keys browsers use to navigate and for their tools: help, find, reload, the address bar,
// caret browsing, the developer tools; with Alt, back, forward and home; quick find.
const browserKeys = new Set(['F1', 'F3', 'F5', 'F6', 'F7', 'F12']);
const browserAltKeys = new Set(['ArrowLeft', 'ArrowRight', 'Home']);

function browsersKey(event, alt) {
  if (browserKeys.has(event.key)) return true;
  if (alt) return browserAltKeys.has(event.key);
  return event.key === '/';
}

// Returns { facts(facts) }: which screen is shown decides whether the browser's keys are read.
export function listenKeyboard({ canvas, menuKeys, queue }) {
  let everyKeyRead = false; // a screen that waits for any key is shown
  document.addEventListener('keydown', (event) => {
    if (event.isComposing || !queue.open) return;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const alt = event.altKey && !altGraph;
    if (event.metaKey || (event.ctrlKey && !altGraph)) return; // the browser's and the system's
    const target = event.target instanceof Element ? event.target : null;
    const onControl = target && target !== canvas && target.closest('button, summary, a, input, select, textarea') !== null;
    if (onControl && !(menuKeys.contains(target) && (event.key === 'Escape' || (alt && event.key.length === 1)))) return;
    // Tab moves the keyboard between the picture and the page's buttons, as on any page; the
    // program has no use for it (only "any key" screens would have taken it).
    if (event.key === 'Tab') return;
    if (!everyKeyRead && browsersKey(event, alt)) return;
    event.preventDefault();
    queue.push({
      kind: bridge.pageEventKey,
      fields: fields({ pageFieldAlt: alt ? 1 : 0, pageFieldRepeat: event.repeat ? 1 : 0 }),
      key: event.key,
      code: event.code,
    });
  });
  return {
    facts(facts) { everyKeyRead = facts.shown !== ''; },
    reset() { everyKeyRead = false; },
  };
}
