// The pointer on the canvas, into the input queue: mouse buttons as they are (0 left, 2 right,
// 1 middle); a finger or pen as the left button, or the right one while the right-button switch
// is on; losing the focus or the page being hidden releases what is held. Positions go as they
// are in the canvas box, with the box's size: the program maps them to picture pixels.

import { bridge } from '../bridge_constants.js';
import { fields } from './queue.js';

// The mouse buttons' bits in PointerEvent.buttons, by button number 0 left, 1 middle, 2 right.
const buttonBits = [1, 4, 2];

// Returns { reset() }, which forgets a finger held in an earlier run.
export function listenPointer({ canvas, queue, rightButton }) {
  let touch = null; // the finger or pen held down: { id, button }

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

  function releaseHeld() {
    touch = null;
    queue.push({ kind: bridge.pageEventFocusLost });
  }

  canvas.addEventListener('pointerdown', (event) => {
    canvas.focus({ preventScroll: true });
    if (event.pointerType === 'mouse') {
      if (event.button > 2) return;
      canvas.setPointerCapture(event.pointerId);
      pointerEvent(bridge.pageEventPress, event, event.button);
      return;
    }
    event.preventDefault();
    if (!event.isPrimary || touch) return;
    touch = { id: event.pointerId, button: rightButton.getAttribute('aria-pressed') === 'true' ? 2 : 0 };
    canvas.setPointerCapture(event.pointerId);
    pointerEvent(bridge.pageEventPress, event, touch.button);
  });

  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'mouse') {
      // A second button pressed or released while another is held comes as a move.
      if (event.button >= 0 && event.button <= 2) {
        const held = (event.buttons & buttonBits[event.button]) !== 0;
        pointerEvent(held ? bridge.pageEventPress : bridge.pageEventRelease, event, event.button);
      } else {
        pointerEvent(bridge.pageEventMove, event, -1);
      }
      return;
    }
    if (touch && event.pointerId === touch.id) pointerEvent(bridge.pageEventMove, event, -1);
  });

  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerType === 'mouse') {
      if (event.button <= 2 && event.button >= 0) pointerEvent(bridge.pageEventRelease, event, event.button);
      return;
    }
    if (!touch || event.pointerId !== touch.id) return;
    pointerEvent(bridge.pageEventRelease, event, touch.button);
    touch = null;
  });
  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerType === 'mouse' || (touch && event.pointerId === touch.id)) releaseHeld();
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

  return { reset() { touch = null; } };
}
