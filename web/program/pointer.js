// The pointer on the canvas, into the input queue: mouse buttons as they are (0 left, 2 right,
// 1 middle); a finger or pen as the left button, or the right one while the right-button switch
// is on; losing the focus or the page being hidden releases what is held. Positions go as they
// are in the canvas box, with the box's size: the program maps them to picture pixels.
//
// A finger's press waits until it is clear that it is no pinch's first finger: it goes to the
// program when the finger lifts, moves away or has stayed down for `pinchWait`, and is dropped
// when a second finger comes first (the browser then zooms the page).

import { bridge } from '../bridge_constants.js';
import { fields } from './queue.js';

// The mouse buttons' bits in PointerEvent.buttons, by button number 0 left, 1 middle, 2 right.
const buttonBits = [1, 4, 2];

// How long a finger waits for a second one before its press is the program's, and how far
// (CSS pixels) it may move meanwhile.
export const pinchWait = 350;
const pinchSlop = 10;

// Returns { reset(), held() }: reset forgets a finger held in an earlier run; held tells whether
// a button or finger is down on the picture (announcements wait for its release).
export function listenPointer({ canvas, queue, rightButton, holding = () => {} }) {
  let touch = null; // the finger or pen held down: { id, button, pending, down, timer }
  let mouseButtons = 0;

  function pointerEvent(kind, event, button) {
    const box = canvas.getBoundingClientRect();
    const units = (cssPixels) => Math.round(cssPixels * bridge.pageUnitsPerCssPixel);
    queue.push({
      kind,
      fields: fields({
        pageFieldX: units(event.clientX - box.left),
        pageFieldY: units(event.clientY - box.top),
        pageFieldBoxWidth: units(box.width),
        pageFieldBoxHeight: units(box.height),
        pageFieldButton: button,
      }),
    });
  }

  // The finger's press, now that it is no pinch; true when it was still waiting.
  function pressTouch() {
    if (!touch || !touch.pending) return false;
    clearTimeout(touch.timer);
    touch.pending = null;
    pointerEvent(bridge.pageEventPress, touch.down, touch.button);
    return true;
  }
  // The finger was a pinch's first: its press never reaches the program.
  function dropTouch() {
    if (touch) clearTimeout(touch.timer);
    const pending = Boolean(touch && touch.pending);
    touch = null;
    holding(mouseButtons !== 0);
    return pending;
  }

  function releaseHeld() {
    dropTouch();
    mouseButtons = 0;
    holding(false);
    queue.push({ kind: bridge.pageEventFocusLost });
  }

  canvas.addEventListener('pointerdown', (event) => {
    canvas.focus({ preventScroll: true });
    if (event.pointerType === 'mouse') {
      if (event.button > 2) return;
      canvas.setPointerCapture(event.pointerId);
      mouseButtons = event.buttons;
      holding(true);
      pointerEvent(bridge.pageEventPress, event, event.button);
      return;
    }
    event.preventDefault();
    if (!event.isPrimary || touch) {
      if (touch && touch.pending) dropTouch(); // a second finger: a pinch
      return;
    }
    const down = { clientX: event.clientX, clientY: event.clientY };
    touch = { id: event.pointerId, button: rightButton.getAttribute('aria-pressed') === 'true' ? 2 : 0, pending: true, down };
    touch.timer = setTimeout(pressTouch, pinchWait);
    holding(true);
    canvas.setPointerCapture(event.pointerId);
  });
  // A second finger that the browser takes for its zoom at once may bring no pointer of its own.
  canvas.addEventListener('touchstart', (event) => {
    if (event.touches.length > 1 && touch && touch.pending) dropTouch();
  }, { passive: true });

  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'mouse') {
      // A second button pressed or released while another is held comes as a move.
      if (event.button >= 0 && event.button <= 2) {
        const held = (event.buttons & buttonBits[event.button]) !== 0;
        mouseButtons = event.buttons;
        pointerEvent(held ? bridge.pageEventPress : bridge.pageEventRelease, event, event.button);
      } else {
        pointerEvent(bridge.pageEventMove, event, -1);
      }
      return;
    }
    if (!touch || event.pointerId !== touch.id) return;
    if (touch.pending) {
      const { down } = touch;
      if (Math.hypot(event.clientX - down.clientX, event.clientY - down.clientY) < pinchSlop) return;
      pressTouch();
    }
    pointerEvent(bridge.pageEventMove, event, -1);
  });

  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerType === 'mouse') {
      mouseButtons = event.buttons;
      if (event.button <= 2 && event.button >= 0) pointerEvent(bridge.pageEventRelease, event, event.button);
      holding(mouseButtons !== 0);
      return;
    }
    if (!touch || event.pointerId !== touch.id) return;
    pressTouch(); // a tap: its press and release come together
    pointerEvent(bridge.pageEventRelease, event, touch.button);
    dropTouch();
  });
  canvas.addEventListener('pointercancel', (event) => {
    if (touch && event.pointerId === touch.id && touch.pending) dropTouch(); // nothing reached the program
    else if (event.pointerType === 'mouse' || (touch && event.pointerId === touch.id)) releaseHeld();
  });

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('wheel', (event) => event.preventDefault(), { passive: false });
  // The middle button would start the browser's autoscroll.
  canvas.addEventListener('mousedown', (event) => { if (event.button === 1) event.preventDefault(); });
  // A touch's start is left to the browser, as cancelling it would cancel a pinch too:
  // touch-action: pinch-zoom keeps a finger from scrolling the page or zooming it by a double
  // tap, and lets two fingers zoom it (the zoom's pointercancel releases what the first finger
  // held). One finger's moves are the program's and are cancelled, when they can be (not while
  // the page scrolls), so that the browser starts no gesture of its own with them.
  canvas.addEventListener('touchmove', (event) => {
    if (event.touches.length === 1 && event.cancelable) event.preventDefault();
  }, { passive: false });

  window.addEventListener('blur', releaseHeld);
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') releaseHeld(); });

  return {
    reset() {
      dropTouch();
      mouseButtons = 0;
      holding(false);
    },
    held: () => touch !== null || mouseButtons !== 0,
  };
}
