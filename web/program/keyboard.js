// The keyboard, into the input queue: while no page control has the focus, every key but Tab
// goes to the program and is kept from the browser; Ctrl and Cmd combinations stay the
// browser's and the system's. What a key means is the program's to decide.

import { bridge } from '../bridge_constants.js';
import { fields } from './queue.js';

function onControl(target, canvas) {
  return target instanceof Element && target !== canvas && target.closest('button, summary, a, input, select, textarea') !== null;
}

export function listenKeyboard({ canvas, queue }) {
  document.addEventListener('keydown', (event) => {
    if (event.isComposing || onControl(event.target, canvas) || !queue.open) return;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (event.metaKey || (event.ctrlKey && !altGraph)) return; // the browser's and the system's
    // Tab moves the keyboard between the picture and the page's buttons, as on any page; the
    // program has no use for it (only "any key" screens would have taken it).
    if (event.key === 'Tab') return;
    event.preventDefault();
    queue.push({
      kind: bridge.pageEventKey,
      fields: fields({ pageFieldAlt: event.altKey && !altGraph ? 1 : 0, pageFieldRepeat: event.repeat ? 1 : 0 }),
      key: event.key,
      code: event.code,
    });
  });
}
