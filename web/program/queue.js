// The input queue and the program's wait: owns what happened and has not been taken yet. The
// page's listeners only queue (pointer.js, keyboard.js, keys.js); the program takes the events
// when it waits (page_wait in src/platform/web/page_bridge.js), so nothing runs the program
// while it is suspended. Once the program has ended the queue takes nothing until a restart.

import { bridge } from '../bridge_constants.js';
import { screenHeight, screenWidth } from './layout.js';

// An event's fields, each value at the place the program reads it from (PageBridge.h), by the
// field's C++ name: fields({ pageFieldAlt: 1 }).
export function fields(values) {
  const placed = new Array(bridge.pageEventFields).fill(0);
  for (const [name, value] of Object.entries(values)) {
    if (!Number.isInteger(bridge[name])) throw new Error(`no field ${name} in PageBridge.h`);
    placed[bridge[name]] = value;
  }
  return placed;
}

export function createQueue() {
  const events = [];
  let open = true;
  let waiter = null; // resumes the program's wait
  let waitTimer = 0;

  function wake() {
    if (!waiter) return;
    const resume = waiter;
    waiter = null;
    clearTimeout(waitTimer);
    resume();
  }

  return {
    // False once the program has ended: nobody would take an event.
    get open() { return open; },
    // Queues { kind, fields, key, code }; a move after a move replaces it.
    push(event) {
      if (!open) return;
      const last = events[events.length - 1];
      if (event.kind === bridge.pageEventMove && last && last.kind === bridge.pageEventMove) events[events.length - 1] = event;
      else events.push(event);
      // The program resumes after this listener has returned, never inside it.
      if (waiter) queueMicrotask(wake);
    },
    get length() { return events.length; },
    take: () => events.shift(),
    // Resumes the program once input is queued, or after `milliseconds` (< 0: only on input).
    wait(milliseconds, resume) {
      if (events.length > 0) return resume();
      waiter = resume;
      if (milliseconds >= 0) waitTimer = setTimeout(wake, milliseconds);
    },
    // A new run: empty, open, nobody waiting.
    reset() {
      events.length = 0;
      waiter = null;
      clearTimeout(waitTimer);
      open = true;
    },
    close() { open = false; },
  };
}

// The picture as the box of a click: positions in it are picture pixels.
const pictureBox = fields({
  pageFieldBoxWidth: screenWidth * bridge.pageUnitsPerCssPixel, pageFieldBoxHeight: screenHeight * bridge.pageUnitsPerCssPixel,
});

// Queues what a mouse click at picture pixel (x, y) gives: a press and a release there, of
// `button` (0 left, 2 right), as if the picture were shown at its own size.
export function clickAt(queue, { x, y }, button = 0) {
  const placed = [...pictureBox];
  placed[bridge.pageFieldX] = Math.round((x + 0.5) * bridge.pageUnitsPerCssPixel);
  placed[bridge.pageFieldY] = Math.round((y + 0.5) * bridge.pageUnitsPerCssPixel);
  placed[bridge.pageFieldButton] = button;
  queue.push({ kind: bridge.pageEventPress, fields: placed });
  queue.push({ kind: bridge.pageEventRelease, fields: placed });
}
