// The page's half of OhmChromatix, the program's entry point: it wires the modules of
// program/ together. The page sizes the canvas, queues the user's input for the program and
// shows what the program draws and writes; all decisions about keys and positions are made by
// the program (the browser backend in C++, src/platform/web/).
//
//   program/layout.js      layout and scaling of the canvas
//   program/queue.js       the input queue and the program's wait
//   program/pointer.js     mouse, touch and pen on the canvas; focus loss
//   program/keyboard.js    the keyboard
//   program/keys.js        the on-screen keys, band keys, menu item keys, right-button switch
//   program/fullscreen.js  full screen
//   program/frames.js      frames and the canvas; the first frame
//   program/text.js        the text mirror and announcements
//   program/lifecycle.js   start, end and restart of the program

import { createFrames } from './program/frames.js';
import { startFullscreen } from './program/fullscreen.js';
import { listenKeyboard } from './program/keyboard.js';
import { startKeys } from './program/keys.js';
import { startLayout } from './program/layout.js';
import { createLifecycle } from './program/lifecycle.js';
import { listenPointer } from './program/pointer.js';
import { createQueue } from './program/queue.js';
import { createTextMirror } from './program/text.js';

const byId = (id) => document.getElementById(id);
const canvas = byId('screen');
const rightButton = byId('right-button');

const menuKeys = byId('menu-keys');

const frames = createFrames(canvas);
const layout = startLayout({ stage: byId('stage'), canvas, repaint: frames.paint });
const queue = createQueue();
const pointer = listenPointer({ canvas, queue, rightButton, holding: (on) => { if (!on) text.released(); } });
const text = createTextMirror({ screenText: byId('screen-text'), screenNews: byId('screen-news'), held: pointer.held });
const keyboard = listenKeyboard({ canvas, menuKeys, queue });
const keys = startKeys({ controls: byId('controls'), menuKeys, rightButton, queue, canvas, pointerHeld: pointer.held });
const toggleFullscreen = startFullscreen({ player: byId('player'), button: byId('fullscreen'), changed: layout });

const start = createLifecycle({
  canvas, messages: byId('messages'), endedNote: byId('ended-note'), restartButton: byId('restart'),
  queue, frames, text, pointer, keyboard, keys, toggleFullscreen,
});

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('./sw.js').catch(() => {});
  });
}

start();
