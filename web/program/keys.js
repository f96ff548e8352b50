// The on-screen keys and switches under the picture: Esc, Y, N, any key, and Desk and Options
// (Alt+D, Alt+O: the menus without dragging), which take the keyboard's way into the input
// queue; the band keys, each a mouse click at its band (the left button for the next colour,
// the right for the previous); the open pull-down's items as keys, each a click on its item;
// the right-button switch for touch (its aria-pressed is read by pointer.js). A click on any of
// them with the mouse leaves the keyboard with the picture. Where the bands and the items are,
// and what the items say, the program tells (its screen facts).

import { bridge } from '../bridge_constants.js';
import { clickAt, fields } from './queue.js';

// data-key: [key, code, alt]
const screenKeys = {
  escape: ['Escape', 'Escape'],
  y: ['y', 'KeyY'],
  n: ['n', 'KeyN'],
  any: [' ', 'Space'],
  desk: ['d', 'KeyD', 1],
  options: ['o', 'KeyO', 1],
};

// data-step: the mouse button of a step.
const stepButtons = { next: 0, previous: 2 };

// Returns { enable(on), facts(facts) }: the keys are disabled while the program has ended; the
// screen's facts place the band keys' clicks and show the open pull-down's items.
export function startKeys({ controls, menuKeys, rightButton, queue, canvas, pointerHeld }) {
  const keyButtons = [...controls.querySelectorAll('button[data-key], button[data-band]')];
  const pushKey = (key, code, alt = 0) => queue.push({ kind: bridge.pageEventKey, fields: fields({ pageFieldAlt: alt }), key, code });
  for (const button of controls.querySelectorAll('button[data-key]')) {
    const [key, code, alt] = screenKeys[button.dataset.key];
    button.addEventListener('click', () => pushKey(key, code, alt));
  }
  let bands = [];
  for (const button of controls.querySelectorAll('button[data-band]')) {
    button.addEventListener('click', () => {
      const band = bands[Number(button.dataset.band)];
      if (band) clickAt(queue, band, stepButtons[button.dataset.step]);
    });
  }
  const keepFocus = (event) => event.preventDefault();
  for (const button of controls.querySelectorAll('button')) button.addEventListener('mousedown', keepFocus);
  rightButton.addEventListener('click', () => {
    rightButton.setAttribute('aria-pressed', rightButton.getAttribute('aria-pressed') === 'true' ? 'false' : 'true');
  });

  // The open pull-down's items: shown while it is open, the first focused when it opens (unless
  // a button is held on the picture: a drag through the menu keeps its way). Esc on them is the
  // program's Esc (keyboard.js); once the pull-down closes the focus goes back where it was.
  const itemList = menuKeys.querySelector('.items');
  const idleNote = menuKeys.querySelector('.idle');
  let openMenu = '';
  let returnFocus = null;
  function showItems(menu, items) {
    if (menu === openMenu) return;
    const hadFocus = menuKeys.contains(document.activeElement);
    openMenu = menu;
    itemList.replaceChildren(...items.map((item) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = item.text;
      button.addEventListener('mousedown', keepFocus);
      button.addEventListener('click', () => clickAt(queue, item));
      return button;
    }));
    menuKeys.setAttribute('aria-label', menu ? `${menu} menu items` : 'Menu items');
    idleNote.hidden = Boolean(menu);
    if (menu && !pointerHeld()) {
      if (!hadFocus) returnFocus = document.activeElement;
      itemList.firstElementChild?.focus({ preventScroll: true });
    } else if (!menu && hadFocus) {
      const back = returnFocus && returnFocus.isConnected && !returnFocus.disabled ? returnFocus : canvas;
      back.focus({ preventScroll: true });
      returnFocus = null;
    }
  }

  return {
    enable(on) {
      for (const button of keyButtons) button.disabled = !on;
      if (!on) showItems('', []);
    },
    facts(facts) {
      bands = facts.bands;
      showItems(facts.menu, facts.items);
    },
  };
}
