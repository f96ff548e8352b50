// The on-screen keys and switches under the picture: Esc, Y, N, any key, and Desk and Options
// (Alt+D, Alt+O: the menus without dragging), which take the keyboard's way into the input
// queue; the right-button switch for touch (its aria-pressed is read by pointer.js). A click on
// any of them leaves the keyboard with the picture.

import { bridge } from '../bridge_constants.js';
import { fields } from './queue.js';

// data-key: [key, code, alt]
const screenKeys = {
  escape: ['Escape', 'Escape'],
  y: ['y', 'KeyY'],
  n: ['n', 'KeyN'],
  any: [' ', 'Space'],
  desk: ['d', 'KeyD', 1],
  options: ['o', 'KeyO', 1],
};

// Returns { enable(on) }: the keys are disabled while the program has ended.
export function startKeys({ controls, rightButton, queue }) {
  const keyButtons = controls.querySelectorAll('button[data-key]');
  for (const button of keyButtons) {
    const [key, code, alt = 0] = screenKeys[button.dataset.key];
    button.addEventListener('click', () => queue.push({ kind: bridge.pageEventKey, fields: fields({ pageFieldAlt: alt }), key, code }));
  }
  for (const button of controls.querySelectorAll('button')) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }
  rightButton.addEventListener('click', () => {
    rightButton.setAttribute('aria-pressed', rightButton.getAttribute('aria-pressed') === 'true' ? 'false' : 'true');
  });
  return {
    enable(on) {
      for (const button of keyButtons) button.disabled = !on;
    },
  };
}
