// The program's lifecycle: owns `document.documentElement.dataset.state` ("loading",
// "running", "ended"), the compiled program (compiled once, kept for restarts) and each run: a
// fresh instance of the program from start-up to its end, the page object the program calls
// (src/platform/web/page_bridge.js), the ended state with its note and Start again. A run that
// a restart has replaced is ignored whatever it still calls.

import createOhmChromatix from '../ohmchromatix.js';
import { noFirstFrame } from './frames.js';

let wasmModule = null;
function compiledProgram() {
  if (!wasmModule) {
    const fallback = () => fetch('ohmchromatix.wasm').then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
    wasmModule = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch('ohmchromatix.wasm')).catch(fallback) : fallback();
    wasmModule.catch(() => { wasmModule = null; });
  }
  return wasmModule;
}

// The smallest module with a SIMD instruction: the program is built for WebAssembly SIMD.
const simdProbe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);
function notStarted(error) {
  if (!WebAssembly.validate(simdProbe)) return 'OhmChromatix needs a browser with WebAssembly SIMD (Chrome 91, Firefox 89, Safari 16.4 or newer).';
  return `OhmChromatix could not start: ${error}`;
}

// `parts`: the elements (canvas, messages, endedNote, restartButton) and the other modules'
// objects (queue, frames, text, pointer, keyboard, keys, toggleFullscreen). Returns start(),
// which starts a run (the first, or again after the end).
export function createLifecycle(parts) {
  const { canvas, messages, endedNote, restartButton, queue, frames, text, pointer, keyboard, keys, toggleFullscreen } = parts;
  const root = document.documentElement;
  let run = 0;

  function ended(note) {
    root.dataset.state = 'ended';
    queue.close();
    noFirstFrame();
    endedNote.textContent = note || 'OhmChromatix has ended.';
    endedNote.hidden = false;
    restartButton.hidden = false;
    keys.enable(false);
    text.ended();
    keyboard.reset();
    canvas.style.cursor = 'default';
    if (document.activeElement === canvas || document.activeElement === document.body) restartButton.focus({ preventScroll: true });
  }

  function start() {
    const thisRun = ++run;
    const current = () => thisRun === run;
    root.dataset.state = 'loading';
    messages.textContent = '';
    endedNote.hidden = true;
    restartButton.hidden = true;
    keys.enable(true);
    queue.reset();
    pointer.reset();
    frames.reset();
    text.reset();
    keyboard.reset();

    // What the program calls through page_bridge.js, as Module.page.
    const page = {
      hasPointer: () => !window.matchMedia('(any-pointer: none)').matches,
      startVideo: () => frames.startVideo(),
      openScreen: () => frames.openScreen(),
      closeScreen: () => frames.closeScreen(),
      present: (heap, address, pointerVisible) => frames.present(heap, address, pointerVisible),
      toggleFullscreen,
      pending: () => (current() ? queue.length : 0),
      nextEvent: () => (current() ? queue.take() : undefined),
      wait: (milliseconds, resume) => {
        if (!current()) return;
        if (root.dataset.state === 'loading') root.dataset.state = 'running';
        queue.wait(milliseconds, resume);
      },
      text: (screen) => { if (current()) text.show(screen); },
      facts: (facts) => {
        if (!current()) return;
        text.facts(facts);
        keyboard.facts(facts);
        keys.facts(facts);
      },
      write: (written) => { if (current()) messages.textContent += written; },
      clearText: () => { if (current()) messages.textContent = ''; },
      ended: () => { if (current()) ended(); },
    };

    compiledProgram()
      .then(() => createOhmChromatix({
        page,
        instantiateWasm: (imports, receive) => {
          compiledProgram()
            .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
            .catch((error) => { if (current()) ended(notStarted(error)); });
          return {};
        },
        print: (line) => console.log(line),
        printErr: (line) => console.warn(line),
        onAbort: (what) => { if (current()) ended(`OhmChromatix stopped: ${what}`); },
      }))
      .catch((error) => { if (current()) ended(notStarted(error)); });
    canvas.focus({ preventScroll: true });
  }

  restartButton.addEventListener('click', start);
  return start;
}
